/*
 * Gives the text name of a feedback type by using its numeric value as an index into a fixed
 * table.
 */
#include "core/FeedbackType.h"

namespace CoreFramework {

const char* FeedbackTypeName(FeedbackType type) {
    // Entries stand in the order of the enum's values, so a new or moved enumerator needs the same
    // change here.
    static const char* kNames[] = {"None",
                                   "VeryGood",
                                   "Good",
                                   "Fine",
                                   "Bad",
                                   "Success",
                                   "Warning",
                                   "Fail",
                                   "Accomplishment1",
                                   "Accomplishment2",
                                   "Accomplishment3",
                                   "Win",
                                   "Lose",
                                   "PlayerLowHealth",
                                   "EnemyLowHealth",
                                   "Fever",
                                   "PlayerLoseHealth",
                                   "EnemyLoseHealth"};
    const int i = static_cast<int>(type);
    // 17 gives "EnemyLoseHealth"; 18 or -1 gives an empty string, never null. The bound must grow
    // with the table.
    return i >= 0 && i < 18 ? kNames[i] : "";
}

}  // namespace CoreFramework
