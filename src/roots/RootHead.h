#pragma once
// The tip of a root. It rides on the newest segment of its root every frame until the root is
// disabled. What its trigger meets decides what happens, each thing by its own TipContact: water
// feeds the tree, poison and rocks lose the level, finishing water wins it, seeds, coins and
// worms are collected.
#include <memory>

#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Engine {
class CircleCollider;
class Collider;
}  // namespace Engine

namespace Orvane::Maplewick {
class RootCreator;
}

namespace Orvane::Maplewick::Digging {

class RootHead : public Engine::Component {
public:
    explicit RootHead(CoreFramework::LevelContext& level) : _level(level) {}

    /// The tip's root and its trigger.
    struct Settings {
        /// The root this tip belongs to. Required.
        RootCreator* root = nullptr;
        /// The trigger that meets pools, seeds, coins and hazards.
        Engine::CircleCollider* collider = nullptr;
    };
    /// Takes the tip's root and trigger; call once, before the first frame. A missing root is
    /// logged as an error (and stops a debug build).
    void Configure(const Settings& settings);

    /// The root this tip belongs to.
    RootCreator* GetRootCreator() const { return rootCreator; }
    Engine::CircleCollider* SphereCollider() const { return sphereCollider; }

    /// Subscribes to the root's Disabled event.
    void Initialize();
    /// The root has finished: stop following it.
    void OnRootDisabled();
    /// Stops the root and enters the lose state.
    void MakeLose(float camDelay, float uiDelay, const char* reason);
    /// The level this tip digs in.
    CoreFramework::LevelContext& Level() const { return _level; }

    bool IsDisabled() const { return _isDisabled; }
    /// This tip has lost; pools are ignored from now on.
    bool IsTriggered() const { return _isTriggered; }
    /// This tip has lost, or the level is already lost or finished (by any root).
    bool OutcomeDecided() const;

    void Start() override { Initialize(); }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    CoreFramework::LevelContext& _level;
    RootCreator* rootCreator = nullptr;
    Engine::CircleCollider* sphereCollider = nullptr;

    bool _isTriggered = false;
    bool _isDisabled = false;
    bool _subscribed = false;
    std::weak_ptr<const char> _creatorLife;
};

}  // namespace Orvane::Maplewick::Digging
