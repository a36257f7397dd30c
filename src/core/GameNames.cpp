/*
 * Keeps one table of preference keys with the lowest and highest value of each, and passes it on
 * in two forms. StoredKeys returns a view of the table itself, while TellEngine copies it into a
 * map by name for the preference store. TellEngine then sets the startup layers and the draw style
 * through static engine calls, so no scene object is needed.
 */
#include "core/GameNames.h"

#include <map>
#include <string>

#include "platform/PhysicsLayers.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneDrawCollector.h"

namespace Orvane::Maplewick::GameNames {

namespace {
// Counters are bounded far above what play reaches; switches and "seen" marks are 0 or 1.
constexpr StoredKey kStoredKeys[] = {
    {"currentLevel", 1, 9999},   {"coins", 0, 999999},       {"WithoutBonusLevelIndex", 0, 9999},
    {"FlowerTypeCount", 0, 7},   {"FlowerCount", 0, 4},      {"RandomLevel", 0, 1},
    {"FirstSeedUnlock", 0, 1},   {"SecondSeedUnlock", 0, 1}, {"ThirdSeedUnlock", 0, 1},
    {"AppleUnlock", 0, 1},       {"OrangeUnlock", 0, 1},     {"PearUnlock", 0, 1},
    {"CherryUnlock", 0, 1},      {"ShopTree", -1, 3},        {"HapticOpen", 0, 1},
    {"SoundOpen", 0, 1},         {"MusicOpen", 0, 1},        {"FirstSeed", 0, 1},
    {"FirstPoison", 0, 1},       {"FirstWorm", 0, 1},        {"SecondRoot", 0, 1},
    {"FirstRock", 0, 1},         {"FirstPlantTrap", 0, 1},   {"FirstWaterMarker", 0, 1},
    {"Language", 0, 2147483647}, {"SeenStageLabel", 0, 1},   {"SeenSeedLabel", 0, 1},
    {"WindowWidth", 0, 16384},   {"WindowHeight", 0, 16384}, {"DailyWon", 0, 99991231},
};
}  // namespace

std::span<const StoredKey> StoredKeys() {
    // The view points at an array with static storage, so it stays valid for the whole run.
    return kStoredKeys;
}

void TellEngine() {
    std::map<std::string, Engine::PreferenceStore::KeyRange> ranges;
    // Assignment by name means a key listed twice would keep only its last range; the coins row
    // becomes an entry "coins" with {0, 999999}.
    for (const StoredKey& k : kStoredKeys) ranges[k.name] = {k.min, k.max};
    Engine::PreferenceStore::SetRanges(std::move(ranges));
    using namespace Layers;
    Engine::PhysicsLayers::SetStartupLayers({DigArea, Rock, Root, Ground, UI});
    Engine::SceneDrawCollector::Style style;
    style.skyTop = Engine::Color::FromHex(0xBFE6F5);
    style.skyHorizon = Engine::Color::FromHex(0xE8F6FB);
    style.liquidLevelProperty = MaterialProperties::Height;
    Engine::SceneDrawCollector::SetStyle(style);
}

}  // namespace Orvane::Maplewick::GameNames
