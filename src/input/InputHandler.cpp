/*
 * Ties a component to the input manager's touch events until either is destroyed. The first call
 * of InputManager, from Start or earlier from a derived class, fetches the manager and connects
 * the handlers, so InstanceStart runs already connected.
 */
#include "input/InputHandler.h"

namespace Orvane::Maplewick::Input {

Input::InputManager& InputHandler::InputManager() {
    // The check also keeps the handlers from being subscribed twice. The pointer is stored before
    // ConnectInputs runs because that method dereferences it.
    if (!_inputManager) {
        _inputManager = &*_level.input;
        _managerLife = _inputManager->LifeToken();
        ConnectInputs();
    }
    return *_inputManager;
}

void InputHandler::Start() {
    InputManager();
    InstanceStart();
}

void InputHandler::OnDestroy() {
    DeConnectInputs();
    InstanceDestroy();
}

void InputHandler::ConnectInputs() {
    Input::InputManager& m = *_inputManager;
    m.OnTap.Add(this, &InputHandler::OnTap);
    m.OnUp.Add(this, &InputHandler::OnTapUp);
    m.OnHold.Add(this, &InputHandler::OnTapHold);
    m.SwipeHappened.Add(this, &InputHandler::OnSwipeHappened);
}

void InputHandler::DeConnectInputs() {
    // The manager may have gone first when the whole scene is torn down.
    if (!_inputManager || _managerLife.expired()) return;
    Input::InputManager& m = *_inputManager;
    m.OnTap.Remove(this, &InputHandler::OnTap);
    m.OnUp.Remove(this, &InputHandler::OnTapUp);
    m.OnHold.Remove(this, &InputHandler::OnTapHold);
    m.SwipeHappened.Remove(this, &InputHandler::OnSwipeHappened);
}

}  // namespace Orvane::Maplewick::Input
