#pragma once
// Opens and closes the shop panel with its tweens, and opens the upgrade panel.
#include "platform/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

class UIButtonHandler : public Engine::Component {
public:
    static constexpr float STORE_OPEN_DURATION = 0.3f;
    static constexpr float STORE_CLOSE_DURATION = 0.2f;

    Engine::Button* _storeOpenButton = nullptr;
    Engine::Button* _storeCloseButton = nullptr;
    Engine::Button* _upgradeButton = nullptr;
    /// Carries a UI group alpha.
    Engine::GameObject* _storePanelTransform = nullptr;
    Engine::GameObject* _upgradePanelTransform = nullptr;

    void Start() override;
    void ListenButtonEvents();
    void OnClickStoreOpenButton();
    void OnClickStoreCloseButton();
    void OnClickUpgradeButton();
};
