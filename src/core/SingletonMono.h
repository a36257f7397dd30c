#pragma once
// The one single-instance template, for what lives for the whole process (the delayed calls
// host, the scene fader, the analytics events, the main-thread dispatcher); what belongs to a
// level is in its LevelContext instead. A component of which at most one instance lives at a
// time, reached through T::Instance().
// A second component created while an instance lives removes its whole object. An instance
// counts as absent once its object is destroyed.
#include <memory>

#include "core/StaticRegistry.h"
#include "core/TypeName.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace CoreFramework {

template <class T>
class SingletonMono : public Engine::Component {
public:
    /// Survive scene loads (the content may turn it off for singletons that belong to one level).
    bool dontDestroyOnLoad = true;

    /// The live instance, created on a new object named after T if there is none.
    static T* Instance() {
        if (Exists()) return _instance;
        Engine::GameObject* obj = Engine::Runtime::CreateObject(SimpleTypeName(typeid(T)));
        T* created = obj->AddComponent<T>();
        // Inside a creation batch Awake runs later: claim the slot now so the accessor answers.
        if (!Exists()) Claim(created);
        return _instance;
    }
    static bool Exists() { return _instance && !_life.expired(); }
    /// The instance if it exists, without creating one.
    static T* Current() { return Exists() ? _instance : nullptr; }

    void Awake() override {
        if (Exists() && _instance != static_cast<T*>(this)) {
            Engine::Log::Info("Destroying Object");
            Engine::Runtime::Destroy(&GetGameObject());
            return;
        }
        bool claimedEarly = _instance == static_cast<T*>(this) && _initDone;
        if (!claimedEarly) Claim(static_cast<T*>(this));
    }

protected:
    virtual void InstanceInit() = 0;

private:
    static void Claim(T* self) {
        static const bool registered = StaticRegistry::Register(typeid(T).name(), StaticScope::Process, [] {
            _instance = nullptr;
            _life.reset();
        });
        (void)registered;
        _instance = self;
        _life = self->LifeToken();
        auto* base = static_cast<SingletonMono<T>*>(self);
        base->_initDone = true;
        base->InstanceInit();
        if (base->dontDestroyOnLoad) Engine::Runtime::DontDestroyOnLoad(&base->GetGameObject());
    }
    bool _initDone = false;
    static inline T* _instance = nullptr;
    static inline std::weak_ptr<const char> _life;
};

}  // namespace CoreFramework
