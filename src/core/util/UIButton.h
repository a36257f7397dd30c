#pragma once
// Base of the game's buttons: binds DoAction to the click of the UI button on the same object
// when created, and lets go of it when destroyed.
#include "platform/Component.h"

namespace Engine {
class Button;
}

namespace Orvane::Core::UI {

class UIButton : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    Engine::Button* GetButton() const { return _button; }

protected:
    /// Takes the UI button of the same object; throws NullReferenceError without one.
    virtual void InitializeDependencies();
    virtual void DestroySafely();
    virtual void ListenEvents();
    virtual void UnsubscribeFromEvents();
    /// What a click does.
    virtual void DoAction() = 0;

    Engine::Button* _button = nullptr;
};

}  // namespace Orvane::Core::UI
