#pragma once
// The chapter's levels as a path of numbered stops: won ones marked and replayable, the one the
// run stands at open, later ones locked. Past the last listed level it says more are coming.
#include <vector>

#include "core/LevelManager.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

enum class StopState { Locked, Reached, Won };

class LevelMap : public Engine::Component {
public:
    struct Stop {
        int level = 0;
        Engine::Button* button = nullptr;
        Engine::Image* back = nullptr;
        Engine::GameObject* wonMark = nullptr;
        /// Shown instead of the won mark on a level won only after a hint.
        Engine::GameObject* hintMark = nullptr;
    };
    LevelManager* levels = nullptr;
    std::vector<Stop> stops;
    Engine::Text* title = nullptr;
    /// "More levels are coming", shown once every listed level is won.
    Engine::GameObject* moreComing = nullptr;

    static StopState StateOf(int level);
    /// A won level whose wins all needed a hint.
    static bool WonWithHint(int level);
    /// What a tap on the stop of `level` does; false when it cannot be played.
    bool Tap(int level);
    void OnEnable() override;
    void Refresh();
};

}  // namespace Orvane::Maplewick::UI
