#include "input/InputManager.h"

#include "platform/InputState.h"

namespace Orvane::Maplewick::Input {

void InputManager::Update() {
    using Engine::InputState;
    if (InputState::TouchCount() > 0) {
        const auto& t = InputState::GetTouch(0);
        if (t.phase == Engine::TouchPhase::Began) OnTap.Invoke({t.position, 0});
        return;
    }
    if (InputState::GetMouseButtonDown(0)) OnTap.Invoke({InputState::MousePosition(), 0});
}

}  // namespace Orvane::Maplewick::Input
