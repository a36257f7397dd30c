#pragma once
// The object pool of root-segment copies: ready-made inactive copies handed out by template name
// and taken back, instead of creating and destroying them. One pooler lives for the whole run
// (the first one created wins, later ones remove themselves); it fills its pools once, when it
// first becomes active, and every copy made at start goes back to its pool when a level ends or
// restarts.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "roots/PoolList.h"
#include "roots/PooledObject.h"

namespace Engine {
class GameObject;
}

class Pooler : public Engine::Component {
public:
    /// The pools to fill and where their copies live.
    struct Settings {
        PoolList list;
        /// Parent of the per-template group objects made at start.
        Engine::GameObject* container = nullptr;
        /// Parent of the copies made later, when a pool runs dry.
        Engine::GameObject* expansions = nullptr;
    };
    /// Takes the pool list and the two parents; call once, before the pooler's first frame
    /// (the pools are filled when it starts).
    void Configure(Settings settings) {
        poolList = std::move(settings.list);
        poolContainer = settings.container;
        PoolExpansions = settings.expansions;
    }

    std::map<std::string, std::deque<PooledObject>> poolDictionary;
    /// Parent of the copies made when a pool runs dry.
    Engine::GameObject* Expansions() const { return PoolExpansions; }

    /// The live pooler, or nullptr.
    static Pooler* Instance();
    /// PushAll2 on the live pooler, if there is one (level end and restart).
    static void HandBackAll();

    /// The head of the template's queue, made first if the queue is empty; nullopt when there
    /// is no queue under the name. Returned inactive: the caller activates it.
    std::optional<PooledObject> Pull(const std::string& templateName);
    /// Queues the object again and deactivates it; nothing happens for an unknown name.
    void Push(const std::string& templateName, const PooledObject& pooledObject);
    /// One more copy of the named template, under PoolExpansions, at the back of its queue.
    void ExpandQue(const std::string& name);
    /// The template names of the list, in order.
    std::vector<std::string> GetQueNames() const;
    /// Pushes every copy made at start back into its pool, pulled or not.
    void PushAll2();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    PoolList poolList;
    Engine::GameObject* poolContainer = nullptr;
    Engine::GameObject* PoolExpansions = nullptr;

    PooledObject MakeCopy(const Pool& pool, Engine::GameObject& parent);

    std::vector<PooledObject> _listOfAllPooledObjects;
    static inline Pooler* _instance = nullptr;
    static inline std::weak_ptr<const char> _life;
};
