#pragma once
// The one list of the game's per-process statics and how to put each back to its first-use
// value. Each static registers its own reset next to its declaration:
//
//   static inline const bool _registered =
//       CoreFramework::StaticRegistry::Register("TouchUtility::Enabled", StaticScope::Process, [] { Enabled = true; });
//
// Level statics (those that describe the loaded level) are put back at every scene load, before
// the new scene is built; every registered static is put back by ResetAll, which the test
// harness runs before each test. So a new static needs no list kept anywhere else.
#include <string>
#include <vector>

namespace CoreFramework {

enum class StaticScope {
    /// Lives for the process (flags, settings, the current state): survives scene loads.
    Process,
    /// Describes the loaded level: put back whenever a scene loads.
    Level,
};

class StaticRegistry {
public:
    using ResetFn = void (*)();

    /// Records how to put a static back; returns true so that it can initialise a constant.
    static bool Register(const char* name, StaticScope scope, ResetFn reset);
    /// Puts back every level static (runs at each scene load).
    static void ResetLevel();
    /// Puts back every registered static, level and process alike.
    static void ResetAll();
    /// The names registered with a scope, in registration order.
    static std::vector<std::string> Names(StaticScope scope);
};

}  // namespace CoreFramework
