#pragma once
// Pops a UI element in when its object is enabled: its scale starts at 0.7 at once and eases to
// full size. Enabling it again plays the pop again from 0.7.
#include "platform/Component.h"
#include "platform/Easing.h"
#include "platform/Tween.h"

namespace Orvane::Maplewick::UI {

class Scale : public Engine::Component {
public:
    static constexpr float kStartScale = 0.7f;

    float duration = 1.5f;
    Engine::Ease _ease = Engine::Ease::OutCubic;
    /// Pop on real time: for panels that stop the game's clock while they are open.
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;
    /// Tweens the uniform scale from 0.7 (applied at once) to `value`.
    void SetScale(float value);

private:
    Engine::Tween _tween;
};

}  // namespace Orvane::Maplewick::UI
