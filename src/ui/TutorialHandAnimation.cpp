/*
 * Plays the hand's gesture as a pure function of the loop time. Start records the rest position
 * and size, and each Update advances the time and lets Apply derive size, position and alpha from
 * those recorded values, so nothing drifts from loop to loop.
 */
#include "ui/TutorialHandAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/Easing.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace Orvane::Maplewick::UI {

void TutorialHandAnimation::Start() {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    _home = rect->AnchoredPosition();
    _size = rect->sizeDelta;
    _captured = true;
}

void TutorialHandAnimation::Update() {
    // Real time: the intro is read while the game may be slowed.
    _time = std::fmod(_time + Engine::GameTime::UnscaledDeltaTime(), kPeriod);
    Apply();
}

void TutorialHandAnimation::Apply() {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    // Without the captured rest size, the hand would be set to zero size at the origin.
    if (!rect || !_captured) return;
    float scale = 1;
    float down = 0;
    float alpha = 1;
    float t = _time;
    // Each failed test takes its phase off t. At 1.3 s, 1.3 - 0.3 = 1.0 is past the drag and 1.0 -
    // 0.9 = 0.1 falls in the lift.
    if (t < kPress) {
        scale = 1 - (1 - pressScale) * Engine::Easing::Evaluate(Engine::Ease::OutQuad, t / kPress);
    } else if ((t -= kPress) < kDrag) {
        scale = pressScale;
        down = dragDistance * Engine::Easing::Evaluate(Engine::Ease::InOutSine, t / kDrag);
    } else if ((t -= kDrag) < kLift) {
        const float f = t / kLift;
        scale = pressScale + (1 - pressScale) * f;
        down = dragDistance;
        alpha = 1 - f;
    } else {
        alpha = 0;
    }
    rect->sizeDelta = _size * scale;
    rect->SetAnchoredPosition({_home.x, _home.y - down});
    if (auto* image = GetGameObject().GetComponent<Engine::Image>()) image->color.a = alpha;
}

}  // namespace Orvane::Maplewick::UI
