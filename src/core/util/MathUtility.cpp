/*
 * Linear interpolation by step or ratio, and a tolerance comparison.
 */
#include "core/util/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace CoreFramework {

float MathUtility::Map(float min, float max, int stepCount, float degree) {
    const float v = (max - min) / static_cast<float>(stepCount) * degree + min;
    // std::clamp needs its lower bound first; ordering the two lets a descending range such as 10
    // to 0 work.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float MathUtility::Map(float min, float max, float ratio) {
    return (max - min) * ratio + min;
}

bool MathUtility::IsEqual(float a, float b, float error) {
    return std::abs(a - b) < error;
}

}  // namespace CoreFramework
