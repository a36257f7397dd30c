#pragma once
// A floating feedback word of one kind: fades in, holds, fades out, in real time.
#include <limits>
#include <string>

#include "platform/Component.h"
#include "ui/Feedback.h"

namespace Engine {
class Text;
}

namespace CoreFramework {

class FeedBackText : public Engine::Component {
public:
    static constexpr float kDebounce = 0.1f;
    static constexpr float kFadeRate = 4;
    static constexpr float kHold = 0.4f;

    /// The text shown for feedback of `kind`.
    explicit FeedBackText(FeedbackType kind = FeedbackType::None) : feedBackType(kind) {}
    FeedbackType FeedBackType() const { return feedBackType; }

    Feedback feedback;

    void ShowAndHideText(float speedRatio, const std::string& additionalString);
    std::string GetRandomFromPool() const;
    /// The fade is running.
    bool IsShowing() const { return _phase != Phase::Idle; }

    void Start() override;
    void Update() override;

private:
    FeedbackType feedBackType = FeedbackType::None;
    enum class Phase { Idle, FadeIn, Hold, FadeOut };
    void SetAlpha(float a);
    float Alpha() const;

    Engine::Text* _text = nullptr;
    double _lastTime = -std::numeric_limits<double>::infinity();
    Phase _phase = Phase::Idle;
    float _speed = 1;  // speed ratio over the time scale at the start of the fade
    float _held = 0;
};

}  // namespace CoreFramework
