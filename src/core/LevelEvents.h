#pragma once
// Process-wide hooks around leaving a level, so facilities (tweens) can be stopped without the
// level code knowing them.
#include "platform/Event.h"

namespace Orvane::Maplewick {

class LevelEvents {
public:
    /// Raised when the player leaves a level for the next one or a restart, after the current
    /// state has been ended and before the scene is loaded. The tween facility kills every
    /// running tween here, without completing them.
    static void LevelLeaving() { Leaving().Invoke(); }
    static Engine::Event<>& Leaving() {
        static Engine::Event<> e;
        return e;
    }
};

}  // namespace Orvane::Maplewick
