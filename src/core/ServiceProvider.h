#pragma once
// The service registry: every Service of the loaded scenes by class name, handed out by type.
#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/StaticRegistry.h"
#include "core/Service.h"
#include "platform/EngineError.h"

namespace CoreFramework {

class ServiceProvider {
public:
    /// The current registry, built from the scene first if there is none.
    static ServiceProvider& Singleton();
    /// Discards the current registry and builds a fresh one from the scene's current contents.
    static ServiceProvider& Initialize();
    /// Drops the registry without building a new one (tests).
    static void Clear() { _instance.reset(); }

    /// The service registered under T's simple class name. Throws KeyNotFoundError when none is
    /// registered, InvalidCastError when the registered object is not exactly a T.
    template <class T>
    static T& GetService() {
        std::string name = SimpleTypeName(typeid(T));
        auto& map = Singleton()._services;
        auto it = map.find(name);
        if (it == map.end() || !it->second.ptr || it->second.life.expired())
            throw Engine::KeyNotFoundError(fmt::format("The service {} is not registered in this scene", name));
        Service* s = it->second.ptr;
        if (typeid(*s) != typeid(T))
            throw Engine::InvalidCastError(fmt::format("The service {} is a {}, not a {}", name,
                                                       FullTypeName(typeid(*s)), FullTypeName(typeid(T))));
        return static_cast<T&>(*s);
    }

    size_t Count() const { return _services.size(); }

private:
    ServiceProvider();
    struct Entry {
        Service* ptr;
        std::weak_ptr<const char> life;
    };
    std::map<std::string, Entry> _services;
    static inline std::unique_ptr<ServiceProvider> _instance;
    static inline const bool _registered =
        StaticRegistry::Register("ServiceProvider::_instance", StaticScope::Process, &ServiceProvider::Clear);
};

}  // namespace CoreFramework
