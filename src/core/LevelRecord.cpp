/*
 * Keeps each level's failures, hints and wins as separate integers in the preference store, under
 * keys made of the level number and a field name. Reads pass through ReadCount, which clamps them,
 * and changes through Write, which skips needless saves. A win restarts the failures and the
 * helped mark, while the hint total and the best kind of win stay.
 */
#include "core/LevelRecord.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick {

namespace {
constexpr const char* kFails = "Fails";
constexpr const char* kHints = "Hints";
constexpr const char* kHelped = "Helped";
constexpr const char* kWon = "Won";

std::set<std::string>& Warned() {
    static std::set<std::string> warned;
    return warned;
}
const bool kWarnedRegistered = CoreFramework::StaticRegistry::Register(
    "LevelRecord warned keys", CoreFramework::StaticScope::Process, [] { Warned().clear(); });
}  // namespace

std::string LevelRecord::Key(int level, const char* field) {
    return fmt::format("Level{}{}", level, field);
}

bool LevelRecord::Valid(int level) {
    return level >= 1 && level <= LevelManager::kMaxLevel;
}

int LevelRecord::ReadCount(int level, const char* field, int max) {
    if (!Valid(level)) return 0;
    const std::string key = Key(level, field);
    const int stored = Engine::PreferenceStore::GetInt(key, 0);
    const int value = std::clamp(stored, 0, max);
    // The insert succeeds only for a key not yet in the set, so repeated reads of a bad value log
    // one warning.
    if (value != stored && Warned().insert(key).second)
        Engine::Log::Warning(
            fmt::format("Preference \"{}\" holds {}, expected 0 to {}; reading it as {}", key, stored, max, value));
    return value;
}

void LevelRecord::Write(int level, const char* field, int value) {
    const std::string key = Key(level, field);
    // Every write goes to disk: leave a value that is already stored alone.
    if (Engine::PreferenceStore::HasKey(key) && Engine::PreferenceStore::GetInt(key, 0) == value) return;
    // A missing key already reads as 0, so no entry is created for it.
    if (value == 0 && !Engine::PreferenceStore::HasKey(key)) return;
    Engine::PreferenceStore::SetInt(key, value);
}

int LevelRecord::Failures(int level) {
    return ReadCount(level, kFails, kMaxCount);
}

int LevelRecord::Hints(int level) {
    return ReadCount(level, kHints, kMaxCount);
}

bool LevelRecord::Helped(int level) {
    return ReadCount(level, kHelped, 1) == 1;
}

LevelRecord::Win LevelRecord::WinOf(int level) {
    // The upper bound is the last enumerator, so the cast cannot give an unnamed value: a stored 7
    // reads as 2, Alone.
    return static_cast<Win>(ReadCount(level, kWon, static_cast<int>(Win::Alone)));
}

int LevelRecord::CountFailure(int level) {
    if (!Valid(level)) return 0;
    // The count stops at 9999. A stored 12000 reads as 9999, and Write replaces it because it
    // compares with the raw value.
    const int failures = std::min(Failures(level) + 1, kMaxCount);
    Write(level, kFails, failures);
    return failures;
}

int LevelRecord::CountHint(int level) {
    if (!Valid(level)) return 0;
    const int hints = std::min(Hints(level) + 1, kMaxCount);
    Write(level, kHints, hints);
    Write(level, kHelped, 1);
    return hints;
}

LevelRecord::Win LevelRecord::RecordWin(int level) {
    if (!Valid(level)) return Win::None;
    // Read before the mark is cleared below, since the result describes this win. After an earlier
    // win alone, a win with a hint keeps Alone stored but returns WithHint.
    const bool helped = Helped(level);
    // A level won alone once keeps that mark, even when a later replay needed help.
    const Win kept = WinOf(level) == Win::Alone || !helped ? Win::Alone : Win::WithHint;
    Write(level, kWon, static_cast<int>(kept));
    Write(level, kFails, 0);
    Write(level, kHelped, 0);
    return helped ? Win::WithHint : Win::Alone;
}

}  // namespace Orvane::Maplewick
