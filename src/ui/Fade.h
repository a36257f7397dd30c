#pragma once
// Fades a UI group in when its object is enabled: the group is invisible for at least one frame,
// then rises to full alpha. Placed on a card or panel that carries a CanvasGroup.
#include "platform/Component.h"
#include "platform/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvane::Maplewick::UI {

class Fade : public Engine::Component {
public:
    /// How a fade runs.
    struct Settings {
        float duration = 1.5f;
        /// Seconds after enabling before the fade starts (a delayed call, so never in the same frame).
        float setFadeActionDelay = 0;
        /// Fade on real time: for panels that stop the game's clock while they are open.
        bool unscaledTime = false;
    };
    Fade() = default;
    /// Given here, the settings are in place for the first enable.
    explicit Fade(const Settings& settings)
        : duration(settings.duration),
          setFadeActionDelay(settings.setFadeActionDelay),
          unscaledTime(settings.unscaledTime) {}

    /// The UI group on this object, looked up at each use (null without one).
    Engine::CanvasGroup* CanvasGroup() const;

    void OnEnable() override;
    void OnDisable() override;
    /// Tweens the group's alpha to 1. The enable step passes `duration`; the field is what sets
    /// the length, so content that calls this directly gets the same fade.
    void SetFade(float value);

private:
    float duration = 1.5f;
    float setFadeActionDelay = 0;
    bool unscaledTime = false;
    Engine::Tween _tween;
};

}  // namespace Orvane::Maplewick::UI
