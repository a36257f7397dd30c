/*
 * Reports an absent setting; the log call comes before the abort, so a debug build still names it.
 */
#include "platform/RequiredSetting.h"

#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace Engine {

bool RequireSetting(bool present, std::string_view component, std::string_view setting) {
    if (present) return true;
    Log::Error(std::string(component) + " needs " + std::string(setting));
#ifndef NDEBUG
    std::abort();
#else
    return false;
#endif
}

}  // namespace Engine
