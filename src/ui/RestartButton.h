#pragma once
// The restart button's action: hands every pooled object back, then reloads the level.
#include "platform/Component.h"

namespace Orvane::Maplewick {
class LevelManager;
}

class RestartButton : public Engine::Component {
public:
    void SendRestartEvent();

private:
    Orvane::Maplewick::LevelManager* _levelManager = nullptr;
};
