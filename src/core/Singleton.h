#pragma once
// A single-instance component that registers itself only through Instance(): it finds one in
// the loaded scenes or makes one, and keeps it across scene loads.
#include <memory>

#include "core/StaticRegistry.h"
#include "core/TypeName.h"
#include "platform/Runtime.h"

namespace Orvane::Core::Patterns::Creational {

template <class T>
class Singleton : public Engine::Component {
public:
    static T* Instance() {
        if (Exists()) return _instance;
        T* found = Engine::Runtime::FindObjectOfType<T>();
        if (!found) {
            Engine::GameObject* obj = Engine::Runtime::CreateObject(CoreFramework::FullTypeName(typeid(T)));
            found = obj->AddComponent<T>();
        }
        Engine::Runtime::DontDestroyOnLoad(&found->GetGameObject());
        static const bool registered =
            CoreFramework::StaticRegistry::Register(typeid(T).name(), CoreFramework::StaticScope::Process, [] {
                _instance = nullptr;
                _life.reset();
            });
        (void)registered;
        _instance = found;
        _life = found->LifeToken();
        return _instance;
    }
    static bool Exists() { return _instance && !_life.expired(); }

    void Awake() override {
        if (Exists() && _instance != static_cast<T*>(this)) Engine::Runtime::Destroy(this);
    }

private:
    static inline T* _instance = nullptr;
    static inline std::weak_ptr<const char> _life;
};

}  // namespace Orvane::Core::Patterns::Creational
