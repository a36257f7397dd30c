#pragma once
// Number mapping: a value between min and max picked by a step of a step count, or by a ratio.

namespace CoreFramework {

class MathUtility {
public:
    /// (max - min) / stepCount x degree + min, clamped to min..max.
    static float Map(float min, float max, int stepCount, float degree);
    /// (max - min) x ratio + min, not clamped.
    static float Map(float min, float max, float ratio);
    /// True when a and b differ by strictly less than `error`.
    static bool IsEqual(float a, float b, float error);
};

}  // namespace CoreFramework
