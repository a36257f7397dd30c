/*
 * Keeps flower progress as integers in the preference store and reads them afresh on each query,
 * so the object caches no progress of its own. Start displays the stored flower, while
 * AdvanceOnWin chooses which of the writing methods runs. A change to the store does not touch a
 * flower already on display.
 */
#include "economy/FlowerUnlockData.h"

#include <fmt/format.h>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick {
namespace {
constexpr const char* kTypeKey = "FlowerTypeCount";
constexpr const char* kCountKey = "FlowerCount";
// SeedManager reads this same key to hide the seed, so the two must stay equal.
constexpr const char* kRandomKey = "RandomLevel";
}  // namespace

int FlowerUnlockData::FlowerTypeCount() {
    return Engine::PreferenceStore::GetInt(kTypeKey, 0);
}
int FlowerUnlockData::FlowerCount() {
    return Engine::PreferenceStore::GetInt(kCountKey, 0);
}
bool FlowerUnlockData::IsRandomLevel() {
    return Engine::PreferenceStore::GetInt(kRandomKey, 0) != 0;
}

void FlowerUnlockData::Awake() {
    // Zero is written only for a missing key, so progress from earlier levels survives.
    if (!Engine::PreferenceStore::HasKey(kTypeKey)) Engine::PreferenceStore::SetInt(kTypeKey, 0);
    if (!Engine::PreferenceStore::HasKey(kCountKey)) Engine::PreferenceStore::SetInt(kCountKey, 0);
}

void FlowerUnlockData::Start() {
    // A bonus level is about coins; it shows no flower.
    if (!_level.flags.isBonusLevel) GetFlowerType();
}

void FlowerUnlockData::GetFlowerType() {
    const int type = FlowerTypeCount();
    const int stage = FlowerCount();
    // A type outside the list or an empty template shows nothing and leaves _shown as it was.
    if (type < 0 || static_cast<size_t>(type) >= flowerList.size() || !flowerList[static_cast<size_t>(type)]) return;
    Engine::GameObject* copy =
        Engine::Runtime::Instantiate(flowerList[static_cast<size_t>(type)], &GetGameObject().GetTransform());
    _shown = copy;
    const auto children = copy->GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        Engine::Log::Debug(fmt::format("Flower pot: stage {} of {} looked at", i, children.size()));
        // Only the matching child is switched on; the others keep the state the template gave
        // them, and a stage with no child at that index activates nothing.
        if (static_cast<int>(i) == stage) {
            Engine::Log::Debug(fmt::format("Flower pot: stage {} shown (Flower increasingg)", i));
            children[i]->GetGameObject().SetActive(true);
            break;
        }
    }
}

void FlowerUnlockData::IncreaseFlowerType() {
    Engine::PreferenceStore::AddInt(kTypeKey, 1);
    // The stage belonged to the previous type, so the new one starts again from 0.
    Engine::PreferenceStore::SetInt(kCountKey, 0);
}

void FlowerUnlockData::IncreaseFlowerCount() {
    Engine::PreferenceStore::AddInt(kCountKey, 1);
    if (FlowerTypeCount() == kLastType) {
        Engine::Log::Debug("Flowers: the last kind is growing (Flower Count Stacked Max.)");
        // With flowerCount 4 this holds from stage 2: a win that takes the last type from 1 to 2
        // turns random levels on and jumps the stage to 4.
        if (FlowerCount() >= flowerCount - 2) {
            Engine::Log::Debug("Flowers: every kind grown, random flowers from now on (RandomLevelUnlocked)");
            Engine::PreferenceStore::SetInt(kCountKey, kLastStage);
            Engine::PreferenceStore::SetInt(kRandomKey, 1);
        }
    }
    // Caps the stage for the other types too: with flowerCount 4, a count of 4 or more is stored
    // as 4.
    if (FlowerCount() >= flowerCount) Engine::PreferenceStore::SetInt(kCountKey, kLastStage);
}

void FlowerUnlockData::SetRandomFlowerTypeAndCount() {
    const int a = Engine::Random::Range(0, kLastType + 1);
    Engine::Log::Debug(fmt::format("Flowers: Random FlowerType {}", a));
    const int b = Engine::Random::Range(0, kLastStage + 1);
    Engine::Log::Debug(fmt::format("Flowers: Random Flower Count{}", b));
    // Both values are overwritten, so a random level carries no growth over from the one before.
    Engine::PreferenceStore::SetInt(kTypeKey, a);
    Engine::PreferenceStore::SetInt(kCountKey, b);
}

void FlowerUnlockData::AdvanceOnWin(bool thirdSeedCollected) {
    // The random case is tested first, so a completed seed set no longer matters there. Otherwise
    // a win that completes a set changes the type without also growing the old flower.
    if (IsRandomLevel()) {
        SetRandomFlowerTypeAndCount();
        Engine::Log::Debug("Flowers: Random flower and count set");
    } else if (!thirdSeedCollected) {
        IncreaseFlowerCount();
    } else if (FlowerTypeCount() <= kLastType - 1) {
        // Reached only up to type 6, so this call stores 7 at most; at type 7 a completed set
        // changes nothing.
        IncreaseFlowerType();
    }
}

}  // namespace Orvane::Maplewick
