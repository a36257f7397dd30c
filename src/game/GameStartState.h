#pragma once
// The first state of a level: shows the level and waits for a tap (or, after the first win,
// half a second) before digging starts.
#include "game/LevelState.h"
#include "platform/Types.h"

namespace Orvane::Maplewick {
class LevelManager;
namespace Input {
class InputManager;
}
}  // namespace Orvane::Maplewick

namespace Orvane::Maplewick::GameManagement {

class GameStartState : public LevelState {
public:
    using LevelState::LevelState;
    void OnEnter() override;
    void OnExit() override;
    void ConnectSignals() override;
    void DeConnectSignals() override;
    void OnTap(Engine::Vec3 position);
    void SetDiggingState();

private:
    Input::InputManager* _inputManager = nullptr;
    LevelManager* _levelManager = nullptr;
};

}  // namespace Orvane::Maplewick::GameManagement
