/*
 * Fills the registry by scanning the loaded scenes once, on first use or on Initialize(); a
 * service created later is not found until the next Initialize().
 */
#include "core/ServiceProvider.h"

#include "platform/Runtime.h"

namespace CoreFramework {

ServiceProvider::ServiceProvider() {
    for (Service* s : Engine::Runtime::FindObjectsOfType<Service>()) {
        std::string name = s->GetServiceName();
        if (_services.count(name))
            throw Engine::DuplicateKeyError(fmt::format("Two services named {} in one scene", name));
        // The life token lets GetService notice a destroyed service before it touches the pointer.
        _services.emplace(name, Entry{s, s->LifeToken()});
    }
}

ServiceProvider& ServiceProvider::Singleton() {
    if (!_instance) _instance.reset(new ServiceProvider());
    return *_instance;
}

ServiceProvider& ServiceProvider::Initialize() {
    Singleton()._services.clear();
    _instance.reset();
    _instance.reset(new ServiceProvider());
    return *_instance;
}

}  // namespace CoreFramework
