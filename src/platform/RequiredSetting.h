#pragma once
// A component built from its settings checks the ones it cannot work without. A missing one is a
// wiring mistake in whoever built the level, so it is logged as an error naming the component and
// the setting, and a debug build stops right there instead of failing frames later.
#include <string_view>

namespace Engine {

/// Logs "<component> needs <setting>" as an error when `present` is false, and aborts in a
/// debug build. Returns `present`, so a release build can skip what needs the setting.
bool RequireSetting(bool present, std::string_view component, std::string_view setting);

}  // namespace Engine
