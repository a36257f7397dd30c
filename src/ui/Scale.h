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

    /// How a pop runs.
    struct Settings {
        float duration = 1.5f;
        Engine::Ease ease = Engine::Ease::OutCubic;
        /// Pop on real time: for panels that stop the game's clock while they are open.
        bool unscaledTime = false;
    };
    Scale() = default;
    /// Given here, the settings are in place for the first enable.
    explicit Scale(const Settings& settings)
        : duration(settings.duration), _ease(settings.ease), unscaledTime(settings.unscaledTime) {}

    void OnEnable() override;
    void OnDisable() override;
    /// Tweens the uniform scale from 0.7 (applied at once) to `value`.
    void SetScale(float value);

private:
    float duration = 1.5f;
    Engine::Ease _ease = Engine::Ease::OutCubic;
    bool unscaledTime = false;
    Engine::Tween _tween;
};

}  // namespace Orvane::Maplewick::UI
