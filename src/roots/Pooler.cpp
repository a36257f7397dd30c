/*
 * Keeps one queue of inactive copies per template name. Awake settles which pooler is the live
 * one, Start fills the queues from the configured list, and from then on Pull takes from the front
 * and Push returns to the back, so the copy that has waited longest is reused first. Level
 * restarts reach PushAll2, which files the copies by their object names; those names must
 * therefore stay equal to the keys.
 */
#include "roots/Pooler.h"

#include "core/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Transform.h"
#include "roots/RootPart.h"

// The static pointer is not cleared when the pooler dies; the expired token is what tells that it
// must not be used.
Pooler* Pooler::Instance() {
    return _life.expired() ? nullptr : _instance;
}

void Pooler::HandBackAll() {
    if (Pooler* pooler = Instance()) pooler->PushAll2();
}

void Pooler::Awake() {
    if (Instance() && Instance() != this) {
        Engine::Runtime::Destroy(&GetGameObject());
        return;
    }
    _instance = this;
    _life = LifeToken();
    Engine::Runtime::DontDestroyOnLoad(&GetGameObject());
    // Every way of restarting a level goes through the level manager.
    Orvane::Maplewick::LevelManager::Restarting.Add(this, &Pooler::PushAll2);
}

void Pooler::OnDestroy() {
    // A duplicate that removed itself in Awake never subscribed, so only the live pooler
    // unsubscribes.
    if (Instance() == this) Orvane::Maplewick::LevelManager::Restarting.Remove(this, &Pooler::PushAll2);
}

namespace {
// Objects are made in the loaded level's scene; the pool's must outlive it like the pooler.
void Adopt(Engine::GameObject& child, Engine::GameObject* parent) {
    Engine::Runtime::DontDestroyOnLoad(&child);
    if (parent) child.GetTransform().SetParent(&parent->GetTransform(), true);
}
}  // namespace

PooledObject Pooler::MakeCopy(const Pool& pool, Engine::GameObject& parent) {
    Engine::GameObject* copy = Engine::Runtime::Instantiate(pool.poolTemplate);
    // The name is the pool's key, so the copy carries exactly the template's name.
    copy->SetName(pool.poolTemplate.name);
    copy->SetActive(false);
    Adopt(*copy, &parent);
    return PooledObject{copy, copy->GetComponent<Orvane::Maplewick::RootPart>()};
}

void Pooler::Start() {
    poolDictionary.clear();
    for (const Pool& pool : poolList.pools) {
        std::deque<PooledObject> queue;
        Engine::GameObject* group = Engine::Runtime::CreateObject(pool.poolTemplate.name);
        Adopt(*group, poolContainer);
        for (int i = 0; i < pool.poolSize; ++i) {
            PooledObject pooled = MakeCopy(pool, *group);
            if (pooled.theComponent) pooled.theComponent->GrowthRatio = 0.5f;
            queue.push_back(pooled);
            // PushAll2 hands back only the copies recorded here; those added by ExpandQue return
            // through a direct Push.
            _listOfAllPooledObjects.push_back(pooled);
        }
        poolDictionary[pool.poolTemplate.name] = std::move(queue);
    }
}

std::optional<PooledObject> Pooler::Pull(const std::string& templateName) {
    auto it = poolDictionary.find(templateName);
    if (it == poolDictionary.end()) return std::nullopt;
    // ExpandQue appends to this same queue, and `it` stays valid because the key already exists in
    // the map. With a pool of 2, the third Pull without a Push makes a new copy here.
    if (it->second.empty()) ExpandQue(templateName);
    // Still empty if poolDictionary holds a name that the list does not.
    if (it->second.empty()) return std::nullopt;
    PooledObject head = it->second.front();
    it->second.pop_front();
    return head;
}

void Pooler::Push(const std::string& templateName, const PooledObject& pooledObject) {
    auto it = poolDictionary.find(templateName);
    // An unknown name returns before the deactivation below, so such an object stays as it was.
    if (it == poolDictionary.end()) return;
    // An object already waiting in its queue is not queued twice: two entries would let two
    // callers pull the same object.
    for (const PooledObject& queued : it->second)
        if (queued.theSceneObject == pooledObject.theSceneObject) return;
    it->second.push_back(pooledObject);
    if (pooledObject.theSceneObject) pooledObject.theSceneObject->SetActive(false);
}

void Pooler::ExpandQue(const std::string& name) {
    for (const Pool& pool : poolList.pools) {
        if (pool.poolTemplate.name != name) continue;
        Engine::GameObject* parent = PoolExpansions ? PoolExpansions : &GetGameObject();
        poolDictionary[name].push_back(MakeCopy(pool, *parent));
        return;
    }
}

std::vector<std::string> Pooler::GetQueNames() const {
    std::vector<std::string> names;
    for (const Pool& pool : poolList.pools) names.push_back(pool.poolTemplate.name);
    return names;
}

void Pooler::PushAll2() {
    for (const PooledObject& entry : _listOfAllPooledObjects) {
        if (!entry.theSceneObject) continue;
        Push(entry.theSceneObject->Name(), entry);
    }
}
