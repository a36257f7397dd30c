#pragma once
// Opens and closes the shop panel with its tweens, and opens the upgrade panel.
#include "platform/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

class UIButtonHandler : public Engine::Component {
public:
    /// The panels it opens and closes, and their buttons.
    struct Settings {
        Engine::Button* _storeCloseButton = nullptr;
        Engine::Button* _upgradeButton = nullptr;
        /// Carries a UI group alpha.
        Engine::GameObject* _storePanelTransform = nullptr;
        Engine::GameObject* _upgradePanelTransform = nullptr;
    };
    Engine::Button* CloseButton() const { return _storeCloseButton; }
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        _storeCloseButton = settings._storeCloseButton;
        _upgradeButton = settings._upgradeButton;
        _storePanelTransform = settings._storePanelTransform;
        _upgradePanelTransform = settings._upgradePanelTransform;
    }
    static constexpr float STORE_OPEN_DURATION = 0.3f;
    static constexpr float STORE_CLOSE_DURATION = 0.2f;

    /// The shop's open button, which another step makes (greyed out while the shop is open).
    void SetOpenButton(Engine::Button* button) { _storeOpenButton = button; }
    Engine::Button* OpenButton() const { return _storeOpenButton; }

    void Start() override;
    void ListenButtonEvents();
    void OnClickStoreOpenButton();
    void OnClickStoreCloseButton();
    void OnClickUpgradeButton();

private:
    Engine::Button* _storeOpenButton = nullptr;
    Engine::Button* _storeCloseButton = nullptr;
    Engine::Button* _upgradeButton = nullptr;
    Engine::GameObject* _storePanelTransform = nullptr;
    Engine::GameObject* _upgradePanelTransform = nullptr;
};
