#pragma once
// The boot scene's component: waits a moment, then loads the scene of the stored level.
#include <memory>

#include "core/LevelsInfo.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {

class GameStarter : public Engine::Component {
public:
    bool isDebug = false;
    std::shared_ptr<LevelsInfo> levelsInfo;
    float _delay = 2.0f;

    void Awake() override;
    void LoadingScreen();
};

}  // namespace Orvane::Maplewick
