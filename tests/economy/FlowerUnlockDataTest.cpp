/*
 * Checks how the stored flower progress, a type and a stage kept in the preference store, moves on
 * when a level is won, and which flower a level then shows. The tests put the keys into a known
 * state, let a component made by Make() act on them and read the keys back, so the store is the
 * state they share with the component. One test builds templates and steps the scene to see the
 * shown object, and the last one swaps the in-memory store for a file on disk and has to swap it
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "GameHarness.h"
#include "core/StoredSettings.h"
#include "ScratchDir.h"
#include "economy/FlowerUnlockData.h"
#include "platform/RectTransform.h"

using namespace Engine;
using Orvane::Maplewick::FlowerUnlockData;

namespace {
class FlowerUnlockDataTest : public Testing::GameTest {
protected:
    CoreFramework::LevelContext* _level = nullptr;
    // Fetched on first use and cached, so flags set through Level() land in the same context that
    // Make() hands to the component.
    CoreFramework::LevelContext& Level() {
        if (!_level) _level = &Testing::PlayedLevel();
        return *_level;
    }
    // The component gets its level when it is added and is then registered in the level's flowers
    // slot. Making it on an empty store already writes type 0 and stage 0.
    FlowerUnlockData* Make() {
        auto* flowers = Runtime::CreateObject("Flowers")->AddComponent<FlowerUnlockData>(Level());
        Testing::PlayedLevel().flowers.Set(flowers);
        return flowers;
    }
    // Random levels are off unless asked for. Without writing that key each time, the table row
    // that turns random levels on would leak into the rows after it.
    static void Store(int type, int stage, int random = 0) {
        PreferenceStore::SetInt("FlowerTypeCount", type);
        PreferenceStore::SetInt("FlowerCount", stage);
        PreferenceStore::SetInt("RandomLevel", random);
    }
    // A missing key reads as -1, which is neither a type nor a stage, so it can't pass for a
    // stored 0.
    static int Type() { return PreferenceStore::GetInt("FlowerTypeCount", -1); }
    static int Stage() { return PreferenceStore::GetInt("FlowerCount", -1); }
};
}  // namespace

// One seed per won level: the set's third seed moves on to the next type at stage 0.
TEST_F(FlowerUnlockDataTest, OneSeedPerWonLevelFollowsTheProgressTable) {
    auto* flowers = Make();
    EXPECT_EQ(Type(), 0);  // written at creation
    EXPECT_EQ(Stage(), 0);
    struct Row {
        bool third;
        int type, stage;
    };
    // The rows build on each other, as nothing is reset between them: (0,0) goes to (0,1), (0,2),
    // then the third seed gives (1,0), and the next win (1,1).
    const Row rows[] = {{false, 0, 1}, {false, 0, 2}, {true, 1, 0}, {false, 1, 1}};
    int won = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(++won);
        flowers->AdvanceOnWin(r.third);
        EXPECT_EQ(Type(), r.type);
        EXPECT_EQ(Stage(), r.stage);
    }
    // No seeds: the stage stops at the last one.
    for (int i = 0; i < 6; ++i) flowers->AdvanceOnWin(false);
    // Starting from (1,1), the six wins give stages 2, 3 and 4 and then three wins with no effect.
    // The type stays 1 because no win completed a set.
    EXPECT_EQ(Type(), 1);
    EXPECT_EQ(Stage(), 4);
}

TEST_F(FlowerUnlockDataTest, TheLastTypeTurnsOnRandomLevelsAtItsSecondStageAndIgnoresSeedSets) {
    struct Case {
        const char* name;
        int type, stage;
        bool third;
        int wantType, wantStage, wantRandom;
    };
    // Each row is stored afresh. At type 7 the second increase jumps from stage 1 to 4, not to 2,
    // because it also turns random levels on. A completed set has no next type to go to there, so
    // even the stage stays at 1.
    const Case cases[] = {
        {"type 7, first stage increase", 7, 0, false, 7, 1, 0},
        {"type 7, second increase unlocks random levels", 7, 1, false, 7, 4, 1},
        {"type 7, a completed set changes nothing", 7, 1, true, 7, 1, 0},
        {"type 6, a completed set moves on to type 7", 6, 3, true, 7, 0, 0},
        {"stage past the limit is held at 4", 2, 4, false, 2, 4, 0},
    };
    auto* flowers = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.type, c.stage);
        flowers->AdvanceOnWin(c.third);
        EXPECT_EQ(Type(), c.wantType);
        EXPECT_EQ(Stage(), c.wantStage);
        EXPECT_EQ(PreferenceStore::GetInt("RandomLevel", 0), c.wantRandom);
    }
}

TEST_F(FlowerUnlockDataTest, RandomLevelsStoreARandomTypeAndStageWhateverTheSeeds) {
    auto* flowers = Make();
    std::set<int> types;
    std::set<int> stages;
    // Each win starts from the same stored state, and every other one completes a set, so both
    // branches of the argument are drawn. With even odds, 200 draws miss one of eight types about
    // twice in 10^11 runs.
    for (int i = 0; i < 200; ++i) {
        Store(7, 4, 1);
        flowers->AdvanceOnWin(i % 2 == 0);
        ASSERT_GE(Type(), 0);
        ASSERT_LE(Type(), 7);
        ASSERT_GE(Stage(), 0);
        ASSERT_LE(Stage(), 4);
        types.insert(Type());
        stages.insert(Stage());
    }
    // The bounds above only limit the values; the set sizes show that all of 0..7 and 0..4 turn
    // up, both ends included.
    EXPECT_EQ(types.size(), 8u);
    EXPECT_EQ(stages.size(), 5u);
    EXPECT_GT(log.Count("Random flower and count set"), 0);
}

// The level shows the stored type's template with only the stored stage active; a bonus level
// shows none.
TEST_F(FlowerUnlockDataTest, TheStoredTypeAndStageAreShownAndABonusLevelShowsNone) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus" : "normal");
        Store(1, 3);
        Level().flags.isBonusLevel = bonus;
        auto* flowers = Make();
        for (int type = 0; type < 3; ++type) {
            // The template makes its five stages inactive, so a stage found active later was
            // switched on by the component.
            flowers->flowerList.push_back(Template{"Kind", [](GameObject& root) {
                                                       for (int s = 0; s < 5; ++s) {
                                                           GameObject* c = Runtime::CreateObject("Stage");
                                                           c->GetTransform().SetParent(&root.GetTransform(), false);
                                                           c->SetActive(false);
                                                       }
                                                   }});
        }
        // The stored values, the bonus flag and the template list all have to be in place before
        // this step, after which the shown flower is read.
        Step();
        GameObject* shown = flowers->ShownFlower();
        if (bonus) {
            EXPECT_EQ(shown, nullptr);
        } else {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->Name(), "Kind");
            const auto& stages = shown->GetTransform().Children();
            for (size_t s = 0; s < stages.size(); ++s) EXPECT_EQ(stages[s]->GetGameObject().ActiveSelf(), s == 3) << s;
        }
        // The first round's object has to be gone before the bonus round makes its own.
        Runtime::Destroy(&flowers->GetGameObject());
        Step();
    }
}

// Counters at the end of int in a saved file (hand-edited, damaged) must not overflow on the
// next win: the sanitizer build aborted, the release build stored -2147483648.
TEST_F(FlowerUnlockDataTest, CountersSavedAtTheEndOfIntStayInRangeThroughAWin) {
    Testing::ScratchDir dir{"mw_flower_limits"};
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Open reads it.
    std::ofstream(dir / "prefs.json") << R"({"FlowerCount": 2147483647, "FlowerTypeCount": 2147483647,
        "WithoutBonusLevelIndex": 2147483647})";
    PreferenceStore::Open(dir.Path().string());
    auto* flowers = Make();
    // The stage increase runs on the largest int, and the type increase then replaces its result
    // with 0. The order matters for the stage checked below.
    flowers->IncreaseFlowerCount();
    flowers->IncreaseFlowerType();
    CoreFramework::StoredSettings::CountWithoutBonusLevel();
    EXPECT_EQ(Stage(), 0);  // a new type starts at its first stage
    EXPECT_EQ(Type(), FlowerUnlockData::kLastType);
    EXPECT_EQ(CoreFramework::StoredSettings::WithoutBonusLevelIndex(), 9999);
    PreferenceStore::Open(dir.Path().string());  // and so on disk
    EXPECT_EQ(Type(), FlowerUnlockData::kLastType);
    EXPECT_EQ(CoreFramework::StoredSettings::WithoutBonusLevelIndex(), 9999);
    // Leaves the scratch folder before it goes out of scope. The checks above are EXPECT, so this
    // is reached even if one of them fails.
    PreferenceStore::OpenInMemory();
}
