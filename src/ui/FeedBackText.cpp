/*
 * Fades a text in, holds it and fades it out by stepping its alpha from Update. Start subscribes
 * to the manager, which fills in the feedback entry; ShowAndHideText takes colour and phrase from
 * that entry and starts the phases.
 */
#include "ui/FeedBackText.h"

#include <cmath>

#include "core/Texts.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/FeedBackManager.h"

namespace CoreFramework {

void FeedBackText::Start() {
    _text = GetGameObject().GetComponent<Engine::Text>();
    SetAlpha(0);
    if (auto* manager = Engine::Runtime::FindObjectOfType<FeedBackManager>()) manager->Subscribe(this);
}

std::string FeedBackText::GetRandomFromPool() const {
    if (feedback.feedBackPool.empty()) return "";
    return CoreFramework::Texts::Get(feedback.feedBackPool[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(feedback.feedBackPool.size())))]);
}

float FeedBackText::Alpha() const {
    return _text ? _text->color.a : 0;
}

void FeedBackText::SetAlpha(float a) {
    if (_text) _text->color.a = a;
}

void FeedBackText::ShowAndHideText(float speedRatio, const std::string& additionalString) {
    const double now = Engine::GameTime::Time();
    // _lastTime starts at minus infinity, so the first call passes; a dropped call leaves it
    // unchanged.
    if (std::abs(now - _lastTime) < kDebounce) return;
    _lastTime = now;
    if (!_text) _text = GetGameObject().GetComponent<Engine::Text>();
    if (_text) {
        _text->color = {feedback.color.r, feedback.color.g, feedback.color.b, 0};
        _text->SetText(GetRandomFromPool() + additionalString);
    }
    if (_phase != Phase::Idle) return;  // the running fade goes on from alpha 0
    const float scale = Engine::GameTime::TimeScale();
    // Dividing by the time scale cancels the scaling of the frame time: at scale 0.5 and ratio 1
    // the speed is 2. At scale 0 the ratio is used as it is, to avoid dividing by zero.
    _speed = scale > 0 ? speedRatio / scale : speedRatio;
    _phase = Phase::FadeIn;
    _held = 0;
}

void FeedBackText::Update() {
    const float dt = Engine::GameTime::DeltaTime();
    switch (_phase) {
        case Phase::Idle:
            return;
        case Phase::FadeIn:
            if (Alpha() < 1) {
                // At _speed 1, alpha goes from 0 to 1 in 0.25 seconds.
                SetAlpha(Alpha() + dt * kFadeRate * _speed);
                return;
            }
            _phase = Phase::Hold;
            return;
        case Phase::Hold:
            _held += dt;
            // The hold shrinks with speed too: at _speed 2 it ends after 0.2.
            if (_held >= kHold / _speed) _phase = Phase::FadeOut;
            return;
        case Phase::FadeOut:
            if (Alpha() >= 0) {
                SetAlpha(Alpha() - dt * kFadeRate * _speed);
                return;
            }
            _phase = Phase::Idle;
            // The fade ends only once alpha has dropped below 0, so it is put back to exactly 0.
            SetAlpha(0);
            return;
    }
}

}  // namespace CoreFramework
