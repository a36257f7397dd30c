/*
 * Enabling hides the group and schedules SetFade, which tweens alpha up to 1. Disabling stops a
 * running tween.
 */
#include "ui/Fade.h"

#include "core/FunctionDelayUtility.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::UI {

using Orvane::Core::Utility::FunctionDelayUtility;

Engine::CanvasGroup* Fade::CanvasGroup() const {
    return GetGameObject().GetComponent<Engine::CanvasGroup>();
}

void Fade::OnEnable() {
    _tween.Kill();
    if (auto* group = CanvasGroup()) group->alpha = 0;
    FunctionDelayUtility::CallDelayedFor(
        this, [this] { SetFade(duration); }, setFadeActionDelay);
}

void Fade::OnDisable() {
    _tween.Kill();
}

void Fade::SetFade(float /*value*/) {
    Engine::CanvasGroup* group = CanvasGroup();
    // The delayed call may arrive after the object was switched off, and then must not start a
    // fade.
    if (!group || !GetGameObject().ActiveInHierarchy()) return;
    // Ends the previous fade so that two tweens never write the same alpha.
    _tween.Kill();
    _tween = Engine::Tweens::Float(&group->alpha, 1.0f, duration, group->LifeToken()).SetUpdate(unscaledTime);
}

}  // namespace Orvane::Maplewick::UI
