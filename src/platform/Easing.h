#pragma once
// Penner easing functions: map linear progress 0..1 to eased progress. Back and elastic
// overshoot the 0..1 range on purpose.

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    /// Overshoot of the back easings.
    static constexpr float kBackOvershoot = 1.70158f;

    /// Eased progress for linear progress t. t is clamped to 0..1, and the ends map exactly to
    /// 0 and 1 so a finished tween lands on its end value.
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
};

}  // namespace Engine
