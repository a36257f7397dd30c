#include "core/StaticRegistry.h"

#include "platform/Runtime.h"

namespace CoreFramework {

namespace {
struct Entry {
    const char* name;
    StaticScope scope;
    StaticRegistry::ResetFn reset;
};
// Registrations run during static initialisation, in any order: the list is made on first use
// and never destroyed, so a registration or reset at exit never finds it gone.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}
}  // namespace

bool StaticRegistry::Register(const char* name, StaticScope scope, ResetFn reset) {
    static const bool hooked = (Engine::Runtime::AddSceneLoadHook(&StaticRegistry::ResetLevel), true);
    (void)hooked;
    Entries().push_back({name, scope, reset});
    return true;
}

void StaticRegistry::ResetLevel() {
    for (const Entry& e : Entries())
        if (e.scope == StaticScope::Level) e.reset();
}

void StaticRegistry::ResetAll() {
    for (const Entry& e : Entries()) e.reset();
}

std::vector<std::string> StaticRegistry::Names(StaticScope scope) {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
        if (e.scope == scope) out.emplace_back(e.name);
    return out;
}

}  // namespace CoreFramework
