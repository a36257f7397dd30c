#pragma once
// The tutorial hand's loop: press (the hand shrinks a little round the fingertip), drag down,
// lift (it grows back and fades), then start again from the top. Drives the hand's rectangle
// and colour; while the component is disabled the hand stands still.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::UI {

class TutorialHandAnimation : public Engine::Component {
public:
    static constexpr float kPress = 0.3f;
    static constexpr float kDrag = 0.9f;
    static constexpr float kLift = 0.35f;
    static constexpr float kPause = 0.25f;
    static constexpr float kPeriod = kPress + kDrag + kLift + kPause;

    /// Canvas units the hand travels down while dragging.
    float dragDistance = 220;
    /// How small the hand gets while pressing.
    float pressScale = 0.85f;

    /// Where in the loop the hand is, seconds from the loop's start.
    float Phase() const { return _time; }

    void Start() override;
    void Update() override;

private:
    void Apply();

    float _time = 0;
    bool _captured = false;
    Engine::Vec2 _home{0, 0};
    Engine::Vec2 _size{0, 0};
};

}  // namespace Orvane::Maplewick::UI
