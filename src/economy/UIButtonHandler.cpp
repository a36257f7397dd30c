/*
 * Connects three buttons to their click handlers and runs the tweens that show and hide two
 * panels. Start does the wiring once, and from then on clicks drive everything. The open button is
 * disabled while the store is up and enabled again as soon as closing begins.
 */
#include "economy/UIButtonHandler.h"

#include <array>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

namespace {

// Fades the panel's CanvasGroup, which the panel must carry. The lambdas hold a bare pointer to
// the group, so its life token goes along with the tween.
Engine::Tween GroupAlpha(Engine::GameObject* panel, float to, float duration) {
    auto* group = panel->GetComponent<Engine::CanvasGroup>();
    return Engine::Tweens::Alpha([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration,
                                 group->LifeToken())
        .SetEase(Engine::Ease::OutCubic);
}

}  // namespace

void UIButtonHandler::Start() {
    ListenButtonEvents();
}

void UIButtonHandler::ListenButtonEvents() {
    const std::array<std::pair<Engine::Button*, void (UIButtonHandler::*)()>, 3> wiring{{
        {_storeOpenButton, &UIButtonHandler::OnClickStoreOpenButton},
        {_storeCloseButton, &UIButtonHandler::OnClickStoreCloseButton},
        {_upgradeButton, &UIButtonHandler::OnClickUpgradeButton},
    }};
    for (const auto& [button, handler] : wiring) {
        // A button left unset is skipped, so a scene may lack some of them.
        if (!button) continue;
        // Clearing first keeps one call per click if the wiring runs twice; it also drops
        // listeners added elsewhere.
        button->onClick.Clear();
        button->onClick.Add(this, handler);
    }
}

void UIButtonHandler::OnClickStoreOpenButton() {
    // A closed store is put away so that its empty rectangle takes no taps.
    _storePanelTransform->SetActive(true);
    Engine::Transform& panel = _storePanelTransform->GetTransform();
    Engine::Tweens::Scale(panel, 1.0f, STORE_OPEN_DURATION)
        .From(Engine::Vec3{0.7f, 0.7f, 0.7f})
        .SetEase(Engine::Ease::OutCubic);
    // The panel slides from local y 100 to its resting place at 0 while it grows and fades in.
    Engine::Tweens::MoveLocalY(panel, 0.0f, STORE_OPEN_DURATION).From(100.0f);
    GroupAlpha(_storePanelTransform, 1, STORE_OPEN_DURATION);
    // One open at a time: the button comes back when the store closes.
    if (_storeOpenButton) _storeOpenButton->SetEnabled(false);
}

void UIButtonHandler::OnClickStoreCloseButton() {
    Engine::Transform& panel = _storePanelTransform->GetTransform();
    Engine::Tweens::Scale(panel, 0.0f, STORE_CLOSE_DURATION).SetEase(Engine::Ease::OutCubic);
    Engine::GameObject* store = _storePanelTransform;
    // The store is deactivated only when the fade ends, otherwise the closing tweens would not be
    // seen.
    GroupAlpha(store, 0, STORE_CLOSE_DURATION).OnComplete([store] { store->SetActive(false); });
    if (_storeOpenButton) _storeOpenButton->SetEnabled(true);
}

void UIButtonHandler::OnClickUpgradeButton() {
    if (_upgradePanelTransform)
        Engine::Tweens::Scale(_upgradePanelTransform->GetTransform(), 1.0f, STORE_OPEN_DURATION)
            .SetEase(Engine::Ease::OutBack);
    if (_upgradeButton) _upgradeButton->SetEnabled(false);
}
