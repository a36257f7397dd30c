#include "levels/AutoPlayer.h"

#include <gtest/gtest.h>

#include <map>

#include <glm/geometric.hpp>

#include "GameHarness.h"
#include "core/HorizontalStageUI.h"
#include "core/UIManager.h"
#include "LevelFixtures.h"
#include "game/LevelLoseState.h"
#include "roots/InputController.h"
#include "input/InputFollower.h"
#include "levels/LevelChecker.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "levels/StageStep.h"
#include "platform/Image.h"
#include "platform/Button.h"
#include "roots/RootWaterHandler.h"
#include "roots/RootHead.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {

class LevelAutoPlayTest : public Testing::GameTest {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    // Registers every shipped level's scene; returns the scene numbers in list order.
    std::vector<int> RegisterChapter() {
        const auto dir = LevelChecker::DefaultLevelDir();
        auto list = LevelList::FromFile(dir / LevelList::FileName, LevelList::FileName);
        EXPECT_TRUE(list.list);
        if (!list.list) return {};
        info = std::make_shared<LevelsInfo>();
        const auto nums = list.list->SceneNums();
        for (int n : nums) info->levels.push_back({n});
        for (const auto& c : list.list->Chapters()) info->chapters.push_back({c.title, c.firstLevel, c.levelCount});
        for (int n : nums) {
            auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(n), LevelList::SceneFileName(n));
            EXPECT_TRUE(loaded.Ok()) << n;
            if (loaded.Ok()) Register("Scene" + std::to_string(n), *loaded.level);
        }
        return nums;
    }

    void Register(const std::string& scene, const LevelDefinition& level) {
        levels[scene] = level;
        Runtime::RegisterScene(scene, [this, scene](Scene& s) {
            ++builds[scene];
            LevelSceneBuilder::BuildLevel(s, levels[scene], info);
        });
    }

    void Play(std::shared_ptr<AutoPlayer> p) {
        player = std::move(p);
        Runtime::SetInputSource(player);
    }

    // Steps until `done` holds or `seconds` have passed (of real time: a panel over the level
    // holds the game's clock); true when it held. While
    // the finger drags, records how far it got from the input follower (the steering input
    // ends a drag whose finger runs more than 1.5 perception radii away).
    template <class F>
    bool RunUntil(F done, double seconds) {
        const double end = RealNow() + seconds;
        while (RealNow() < end) {
            Runtime::Step(kFrame);
            if (player->CurrentPhase() == AutoPlayer::Phase::Dragging && !player->FingerTrail().empty()) {
                if (auto* input = Testing::PlayedLevel().steering.Get(); input && input->inputFollower) {
                    const Vec3 f = input->inputFollower->Position();
                    maxLead = std::max(maxLead, glm::length(player->FingerTrail().back() - Vec2(f.x, f.y)));
                    perception = input->PerceptionRadius();
                }
            }
            if (done()) return true;
        }
        return false;
    }

    std::shared_ptr<LevelsInfo> info;
    std::map<std::string, LevelDefinition> levels;
    std::map<std::string, int> builds;
    std::shared_ptr<AutoPlayer> player;
    float maxLead = 0;
    float perception = 1;
};

}  // namespace

// Each shipped level is won by dragging along the planned route through the player's pointer,
// with the pot's marker green before the finish, and the win screen's button leads on to the
// next level's scene.
TEST_F(LevelAutoPlayTest, EveryShippedLevelIsWonThroughThePointer) {
    const auto nums = RegisterChapter();
    ASSERT_FALSE(nums.empty());
    Play(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir())));
    for (size_t i = 0; i < nums.size(); ++i) {
        const std::string scene = "Scene" + std::to_string(nums[i]);
        SCOPED_TRACE(scene);
        PreferenceStore::SetInt("currentLevel", static_cast<int>(i) + 1);
        const int wonBefore = player->LevelsWon();
        ASSERT_TRUE(Runtime::LoadSceneNow(scene));
        maxLead = 0;
        bool green = false;
        const bool won = RunUntil(
            [&] {
                for (auto* water : Runtime::FindObjectsOfType<RootWaterHandler>())
                    if (water->WaterCount() > 0 && water->MinimumWaterRequirement() <= 0) green = true;
                return player->LevelsWon() > wonBefore || player->LevelsLost() > 0;
            },
            90.0);
        ASSERT_TRUE(won) << "phase " << static_cast<int>(player->CurrentPhase()) << ", " << player->Problem();
        EXPECT_EQ(player->LevelsLost(), 0);
        EXPECT_TRUE(green) << "the pot's marker never turned green";
        // One tap per fruit: each tap takes exactly one.
        EXPECT_EQ(player->MiniGameTaps(), static_cast<int>(levels[scene].tree.fruit.size()));
        EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), static_cast<int>(i) + 2);
        EXPECT_LT(maxLead, perception * 1.5f);
        EXPECT_EQ(log.Count("came loose", LogLevel::Warning), 0);
        // A human drag: the finger never jumps.
        const auto& trail = player->FingerTrail();
        ASSERT_GT(trail.size(), 10u);
        float fastest = 0;
        for (size_t k = 1; k < trail.size(); ++k)
            fastest = std::max(fastest, glm::length(trail[k] - trail[k - 1]) / kFrame);
        EXPECT_LE(fastest, player->GetSettings().dragSpeed * 2.0f + 1e-3f);
        // The win screen's button loads the next level; a chapter's last level shows the
        // chapter-complete screen first, whose continue button goes on into the next chapter or,
        // after the last one, to the map that says more levels are coming.
        const int level = static_cast<int>(i) + 1;
        if (info->IsLastOfChapter(level)) {
            EXPECT_TRUE(RunUntil([] { return ShownPanel() == "ChapterComplete"; }, 10.0));
        }
        if (i + 1 < nums.size()) {
            const std::string next = "Scene" + std::to_string(nums[i + 1]);
            EXPECT_TRUE(
                RunUntil([&] { return Runtime::ActiveScene().Name() == next && player->SceneName() == next; }, 10.0));
        } else {
            EXPECT_TRUE(RunUntil([] { return ShownPanel() == "LevelMap"; }, 10.0));
            RunUntil([] { return false; }, 3.0);
            EXPECT_EQ(Runtime::ActiveScene().Name(), scene) << "the list must not start over";
            EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), level + 1);
        }
        EXPECT_EQ(player->ManagerFallbacks(), 0);
    }
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// On the first shipped level with poison, the first attempt drags straight into the poison and
// loses; the fail screen's button reloads the level, and the next attempt plays it to a win.
TEST_F(LevelAutoPlayTest, APathThroughPoisonLosesAndRestartPlaysTheLevelAgain) {
    const auto nums = RegisterChapter();
    std::string scene;
    size_t index = 0;
    for (size_t i = 0; i < nums.size() && scene.empty(); ++i) {
        const std::string name = "Scene" + std::to_string(nums[i]);
        for (const auto& pool : levels[name].pools)
            if (pool.kind == LiquidKind::Poison) {
                scene = name;
                index = i;
            }
    }
    ASSERT_FALSE(scene.empty()) << "no shipped level has poison";
    const LevelDefinition& level = levels[scene];
    PreferenceStore::SetInt("currentLevel", static_cast<int>(index) + 1);
    Play(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir(), true)));
    ASSERT_TRUE(Runtime::LoadSceneNow(scene));
    ASSERT_TRUE(RunUntil([&] { return player->LevelsLost() == 1; }, 30.0));
    EXPECT_EQ(player->LevelsWon(), 0);
    // It was the poison: the tip stopped in the pool the route aimed at.
    const int poison = player->CurrentPlan().poolOrder.back();
    ASSERT_EQ(level.pools[static_cast<size_t>(poison)].kind, LiquidKind::Poison);
    auto* tip = Runtime::FindObjectOfType<Digging::RootHead>();
    ASSERT_NE(tip, nullptr);
    const Vec3 t = tip->GetTransform().Position();
    EXPECT_LT(LevelGeometry::Distance(level.pools[static_cast<size_t>(poison)].shape, {t.x, t.y}), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return player->Attempt() == 1; }, 15.0));
    EXPECT_EQ(Runtime::ActiveScene().Name(), scene);
    EXPECT_EQ(builds[scene], 2);  // the same level was built again
    ASSERT_TRUE(RunUntil([&] { return player->LevelsWon() == 1; }, 90.0));
    EXPECT_EQ(player->LevelsLost(), 1);
    EXPECT_EQ(player->ManagerFallbacks(), 0);  // both end screens were left through their buttons
}

// With a follower that lags far behind the finger, the finger waits for it instead of running
// away (which would end the drag), and the level is still won.
TEST_F(LevelAutoPlayTest, TheFingerWaitsForASlowFollower) {
    const auto nums = RegisterChapter();
    ASSERT_FALSE(nums.empty());
    PreferenceStore::SetInt("currentLevel", 1);
    Play(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir())));
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(nums[0])));
    Step();
    auto* input = Testing::PlayedLevel().steering.Get();
    ASSERT_TRUE(input && input->inputFollower);
    // At the drag speed this follower would trail about 1.75 behind, past the 1.5 perception
    // radii at which the steering input lets go.
    input->inputFollower->moveSpeed = 2.0f;
    ASSERT_TRUE(RunUntil([&] { return player->LevelsWon() == 1; }, 120.0)) << player->Problem();
    EXPECT_LT(maxLead, perception * 1.5f);
    EXPECT_EQ(log.Count("came loose", LogLevel::Warning), 0);
}

// A win screen without a usable next-level button still leads on, through the level manager.
TEST_F(LevelAutoPlayTest, AWinScreenWithoutItsButtonGoesOnThroughTheLevelManager) {
    const auto nums = RegisterChapter();
    ASSERT_GE(nums.size(), 2u);
    PreferenceStore::SetInt("currentLevel", 1);
    Play(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir())));
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(nums[0])));
    Button* next = nullptr;
    for (Button* b : Runtime::FindObjectsOfType<Button>(true))
        if (b->GetGameObject().Name() == "NextLevelButton") next = b;
    ASSERT_NE(next, nullptr);
    next->SetInteractable(false);
    const std::string second = "Scene" + std::to_string(nums[1]);
    ASSERT_TRUE(RunUntil([&] { return player->SceneName() == second; }, 60.0));
    EXPECT_EQ(player->LevelsWon(), 1);
    EXPECT_EQ(player->ManagerFallbacks(), 1);
    EXPECT_EQ(player->ButtonPresses(), 0);
}

// A level that cannot be won is left alone, with the reason at hand.
TEST_F(LevelAutoPlayTest, AnUnwinnableLevelIsNotDragged) {
    nlohmann::json j = LevelFixtures::MinimalLevel();
    j["pools"].push_back(
        nlohmann::json::parse(R"({"kind": "Poison", "outline": [[-4.5, -7], [4.5, -7], [4.5, -6.8], [-4.5, -6.8]]})"));
    auto loaded = LevelLoader::FromJson(j, "walled.json");
    ASSERT_TRUE(loaded.Ok());
    info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Register("Scene1", *loaded.level);
    const LevelDefinition level = *loaded.level;
    Play(std::make_shared<AutoPlayer>([&](const std::string&, int) { return RoutePlanner::PlanBest(level); }));
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    RunUntil([] { return false; }, 5.0);
    EXPECT_NE(player->Problem().find("finishing water"), std::string::npos) << player->Problem();
    EXPECT_TRUE(player->FingerTrail().empty());
    EXPECT_EQ(player->LevelsWon() + player->LevelsLost(), 0);
    EXPECT_EQ(log.Count("Autoplay: no route for Scene1", LogLevel::Warning), 1);
}

namespace {

// Marks on the stage bar's cells, between the two level numbers.
std::vector<std::string> StageMarks() {
    std::vector<std::string> marks;
    auto* bar = Runtime::FindObjectOfType<Orvane::Core::UI::HorizontalStageUI>();
    if (!bar) return marks;
    const Transform& row = bar->GetTransform();
    for (int i = 1; i + 1 < row.ChildCount(); ++i)
        marks.push_back(row.GetChild(i)->GetGameObject().GetComponent<Image>()->SpritePath());
    return marks;
}

}  // namespace

// The bar has a cell per pool the marker needs: a losing run leaves failed cells after the ones
// it drank, and the winning run fills every cell.
TEST_F(LevelAutoPlayTest, TheStageBarFailsWhatALossLeftOpenAndTheWinFillsIt) {
    const auto nums = RegisterChapter();
    std::string scene;
    for (size_t i = 0; i < nums.size() && scene.empty(); ++i) {
        const std::string name = "Scene" + std::to_string(nums[i]);
        for (const auto& pool : levels[name].pools)
            if (pool.kind == LiquidKind::Poison && scene.empty()) {
                scene = name;
                PreferenceStore::SetInt("currentLevel", static_cast<int>(i) + 1);
            }
    }
    ASSERT_FALSE(scene.empty()) << "no shipped level has poison";
    const int cells = StageStep::StageCount(levels[scene]);
    ASSERT_GT(cells, 0);
    Play(std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir(), true)));
    ASSERT_TRUE(Runtime::LoadSceneNow(scene));
    Step(1);
    EXPECT_EQ(StageMarks(), std::vector<std::string>(static_cast<size_t>(cells), StageStep::kEmptySprite));

    ASSERT_TRUE(RunUntil([&] { return player->LevelsLost() == 1; }, 30.0));
    auto* water = Runtime::FindObjectOfType<RootWaterHandler>();
    ASSERT_NE(water, nullptr);
    const int drunk = water->WaterCount() - water->MinimumWaterRequirement();
    ASSERT_LT(drunk, cells);
    ASSERT_TRUE(RunUntil([] { return Testing::PlayedLevel().ui->CurrentScreen() == ScreenCode::LevelEndFail; }, 2.0));
    std::vector<std::string> lost(static_cast<size_t>(cells), StageStep::kFailSprite);
    std::fill_n(lost.begin(), drunk, StageStep::kSuccessSprite);
    EXPECT_EQ(StageMarks(), lost);

    ASSERT_TRUE(RunUntil([&] { return player->LevelsWon() == 1; }, 90.0));
    EXPECT_EQ(StageMarks(), std::vector<std::string>(static_cast<size_t>(cells), StageStep::kSuccessSprite));
}
