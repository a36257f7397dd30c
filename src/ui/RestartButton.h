#pragma once
// The restart button's action: hands every pooled object back, then reloads the level.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {
class LevelManager;
}

class RestartButton : public Engine::Component {
public:
    explicit RestartButton(CoreFramework::LevelContext& level) : _level(level) {}

    void SendRestartEvent();

private:
    CoreFramework::LevelContext& _level;
    Orvane::Maplewick::LevelManager* _levelManager = nullptr;
};
