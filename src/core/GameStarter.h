#pragma once
// The boot scene's component: waits a moment, then loads the scene of the stored level.
#include <memory>

#include "core/LevelsInfo.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {

class GameStarter : public Engine::Component {
public:
    /// Loads the stored level of `levels` after a moment; `debug` starts from level 1.
    GameStarter(std::shared_ptr<LevelsInfo> levels, bool debug) : isDebug(debug), levelsInfo(std::move(levels)) {}

    void Awake() override;
    /// Loads the scene of the stored level now (the last one, as a replay, once all are won).
    void LoadingScreen();

private:
    bool isDebug = false;
    std::shared_ptr<LevelsInfo> levelsInfo;
    float _delay = 2.0f;
};

}  // namespace Orvane::Maplewick
