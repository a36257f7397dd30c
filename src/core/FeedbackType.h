#pragma once
// The kinds of floating feedback words.
namespace CoreFramework {

enum class FeedbackType {
    None = 0,
    VeryGood = 1,
    Good = 2,
    Fine = 3,
    Bad = 4,
    Success = 5,
    Warning = 6,
    Fail = 7,
    Accomplishment1 = 8,
    Accomplishment2 = 9,
    Accomplishment3 = 10,
    Win = 11,
    Lose = 12,
    PlayerLowHealth = 13,
    EnemyLowHealth = 14,
    Fever = 15,
    PlayerLoseHealth = 16,
    EnemyLoseHealth = 17,
};

/// The kind's name as the content file writes it; "" for a number outside the list.
const char* FeedbackTypeName(FeedbackType type);

}  // namespace CoreFramework
