#pragma once
// The utility namespace's name for the number mapping; the formulas are MathUtility's.
#include "core/util/MathUtility.h"

namespace Orvane::Core::Utility {

class UtilityMath {
public:
    static float Map(float min, float max, int stepCount, float degree) {
        return CoreFramework::MathUtility::Map(min, max, stepCount, degree);
    }
    static float Map(float min, float max, float ratio) { return CoreFramework::MathUtility::Map(min, max, ratio); }
};

}  // namespace Orvane::Core::Utility
