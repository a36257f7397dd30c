#include "levels/AutoPlayer.h"

#include <gtest/gtest.h>

#include <map>

#include <glm/geometric.hpp>

#include "AutoPlayScene.h"
#include "GameHarness.h"
#include "LevelFixtures.h"
#include "game/LevelWinState.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;
using Testing::AutoPlayScene::Record;

namespace {

class AutoPlayerTest : public Testing::GameTest {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    // Registers every shipped level as a playable scene; returns the scene numbers in order.
    std::vector<int> RegisterChapter() {
        const auto dir = LevelChecker::DefaultLevelDir();
        auto list = LevelList::FromFile(dir / LevelList::FileName, LevelList::FileName);
        EXPECT_TRUE(list.list);
        if (!list.list) return {};
        info = std::make_shared<LevelsInfo>();
        const auto nums = list.list->SceneNums();
        for (int n : nums) info->levels.push_back({n});
        for (int n : nums) {
            auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(n), LevelList::SceneFileName(n));
            EXPECT_TRUE(loaded.Ok()) << n;
            if (!loaded.Ok()) continue;
            Register("Scene" + std::to_string(n), *loaded.level);
        }
        return nums;
    }

    void Register(const std::string& scene, const LevelDefinition& level) {
        levels[scene] = level;
        Runtime::RegisterScene(scene, [this, scene](Scene& s) {
            records[scene].push_back(std::make_shared<Record>());
            Testing::AutoPlayScene::Build(s, levels[scene], info, records[scene].back());
        });
    }

    void Play(std::shared_ptr<AutoPlayer> player) {
        this->player = player;
        Runtime::SetInputSource(player);
    }

    // Steps until `done` holds or `seconds` of game time have passed; true when it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            Runtime::Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    std::shared_ptr<LevelsInfo> info;
    std::map<std::string, LevelDefinition> levels;
    std::map<std::string, std::vector<std::shared_ptr<Record>>> records;
    std::shared_ptr<AutoPlayer> player;
};

}  // namespace

// Each shipped level is won by dragging along the planned route, and the win leads on to the
// next level's scene.
TEST_F(AutoPlayerTest, EveryShippedLevelIsWonThroughThePointer) {
    const auto nums = RegisterChapter();
    ASSERT_FALSE(nums.empty());
    Play(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir())));
    for (size_t i = 0; i < nums.size(); ++i) {
        const std::string scene = "Scene" + std::to_string(nums[i]);
        SCOPED_TRACE(scene);
        PreferenceStore::SetInt("currentLevel", static_cast<int>(i) + 1);
        const int wonBefore = player->LevelsWon();
        ASSERT_TRUE(Runtime::LoadSceneNow(scene));
        const bool won = RunUntil([&] { return player->LevelsWon() > wonBefore || player->LevelsLost() > 0; }, 90.0);
        ASSERT_FALSE(records[scene].empty());
        const Record& r = *records[scene].back();
        ASSERT_TRUE(won) << "phase " << static_cast<int>(player->CurrentPhase()) << ", " << player->Problem()
                         << ", outcome '" << r.outcome << "', water " << r.waterDrunk;
        EXPECT_EQ(player->LevelsLost(), 0) << r.outcome;
        EXPECT_EQ(r.outcome, "finish");
        const LevelDefinition& level = levels[scene];
        EXPECT_GE(r.waterDrunk, LevelRouteCheck::RequiredWater(level, level.roots[static_cast<size_t>(player->CurrentPlan().rootIndex)]));
        EXPECT_EQ(r.runaways, 0);
        EXPECT_LT(r.maxLead, 1.5f);
        EXPECT_EQ(log.Count("came loose", LogLevel::Warning), 0);
        // A human drag: the finger never jumps.
        const auto& trail = player->FingerTrail();
        ASSERT_GT(trail.size(), 10u);
        float fastest = 0;
        for (size_t k = 1; k < trail.size(); ++k) fastest = std::max(fastest, glm::length(trail[k] - trail[k - 1]) / kFrame);
        EXPECT_LE(fastest, player->GetSettings().dragSpeed * 2.0f + 1e-3f);
        EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), static_cast<int>(i) + 2);
        // The win screen's way on loads the next level.
        const std::string next = "Scene" + std::to_string(nums[(i + 1) % nums.size()]);
        EXPECT_TRUE(RunUntil([&] { return Runtime::ActiveScene().Name() == next && player->SceneName() == next; }, 10.0));
        EXPECT_EQ(player->ManagerFallbacks(), 0);
    }
    EXPECT_EQ(log.Count("", LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().back().text);
}

// A drag straight into poison loses; the restart button's way reloads the level, and the next
// attempt plays it to a win.
TEST_F(AutoPlayerTest, APathThroughPoisonLosesAndRestartPlaysTheLevelAgain) {
    nlohmann::json j = LevelFixtures::MinimalLevel();
    j["pools"].push_back(nlohmann::json::parse(R"({"kind": "Poison", "ellipse": {"center": [-2.5, -3], "radii": [0.7, 0.5]}})"));
    auto loaded = LevelLoader::FromJson(j, "poison.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Register("Scene1", level);
    Play(std::make_shared<AutoPlayer>([&](const std::string&, int attempt) {
        return attempt == 0 ? RoutePlanner::PlanIntoPoison(level, 0) : RoutePlanner::PlanBest(level);
    }));
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    ASSERT_TRUE(RunUntil([&] { return player->LevelsLost() == 1; }, 30.0));
    EXPECT_EQ(records["Scene1"].back()->outcome, "poison");
    EXPECT_EQ(player->LevelsWon(), 0);
    ASSERT_TRUE(RunUntil([&] { return player->Attempt() == 1; }, 15.0));
    EXPECT_EQ(records["Scene1"].size(), 2u);  // the scene was built again
    ASSERT_TRUE(RunUntil([&] { return player->LevelsWon() == 1; }, 60.0));
    EXPECT_EQ(records["Scene1"].back()->outcome, "finish");
    EXPECT_EQ(player->LevelsLost(), 1);
    EXPECT_EQ(player->ManagerFallbacks(), 0);  // the fail screen's button was pressed
}
