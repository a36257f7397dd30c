// The level's decorative roots: laid along their points, handed to their root's effect handler
// so the waves run out along them, and the finishing water sprouting the root's side branches.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "GameHarness.h"
#include "LevelFixtures.h"
#include "game/MiniGameState.h"
#include "levels/AutoPlayer.h"
#include "levels/FakeRootStep.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "levels/RoutePlanner.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootPart.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

class FakeRootStepTest : public Testing::GameTest {
protected:
    // The small level with one strand running 2 units left from beside the root's start.
    void Load(const json& fakeRoots) {
        json j = LevelFixtures::MinimalLevel();
        j["fakeRoots"] = fakeRoots;
        auto loaded = LevelLoader::FromJson(j, "fake.json");
        ASSERT_TRUE(loaded.Ok()) << loaded.problems[0].ToString();
        level = *loaded.level;
        info = std::make_shared<LevelsInfo>();
        info->levels.push_back({1});
        Runtime::RegisterScene("Scene1", [this](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    }

    // Only the roots and the decorative roots, with the step's handles.
    FakeRootHandles BuildStepOnly(RootsHandles& roots) {
        FakeRootHandles handles;
        Runtime::RegisterScene("Steps", [&](Scene& s) {
            roots = RootsStep::Build(s, Testing::PlayedLevel(), level);
            handles = FakeRootStep::Build(s, level, roots);
        });
        EXPECT_TRUE(Runtime::LoadSceneNow("Steps"));
        return handles;
    }

    LevelDefinition level;
    std::shared_ptr<LevelsInfo> info;
};

std::vector<RootPart*> BranchesShown(const std::vector<RootPart*>& parts) {
    std::vector<RootPart*> shown;
    for (RootPart* p : parts) {
        if (!p->rootPartBranchHandler) continue;
        for (GameObject* b : p->rootPartBranchHandler->branches)
            if (b->ActiveSelf() && b->GetTransform().LocalScale().x > 0.05f) shown.push_back(p);
    }
    return shown;
}

}  // namespace

TEST_F(FakeRootStepTest, SegmentsLieAlongTheStrandAndTheWaveListsThemFarthestFirst) {
    Load(json::parse(R"([{"points": [[-0.6, -0.6], [-2.6, -0.6]], "thickness": 1}])"));
    RootsHandles roots;
    const auto handles = BuildStepOnly(roots);
    ASSERT_EQ(handles.strands.size(), 1u);
    const auto& strand = handles.strands[0];
    // 2 units at the root's segment spacing of 0.11: one segment every 0.11 from the start.
    ASSERT_EQ(strand.size(), 19u);
    for (size_t k = 0; k < strand.size(); ++k) {
        const Vec3 p = strand[k]->GetTransform().Position();
        EXPECT_NEAR(p.x, -0.6f - 0.11f * static_cast<float>(k), 1e-3f);
        EXPECT_NEAR(p.y, -0.6f, 1e-4f);
        // Two hidden side branches on each, ready to sprout.
        ASSERT_NE(strand[k]->rootPartBranchHandler, nullptr);
        EXPECT_EQ(strand[k]->rootPartBranchHandler->branches.size(), 2u);
        for (GameObject* b : strand[k]->rootPartBranchHandler->branches) EXPECT_FALSE(b->ActiveSelf());
    }
    // Thick where it starts, thinner outward.
    EXPECT_GT(strand.front()->GetTransform().LocalScale().x, strand.back()->GetTransform().LocalScale().x * 1.5f);
    // The wave takes the list from the back: the start of the strand reacts first.
    const auto& listed = roots.effects[0]->FakeRootParts();
    ASSERT_EQ(listed.size(), strand.size());
    EXPECT_EQ(listed.back(), strand.front());
    EXPECT_EQ(listed.front(), strand.back());
}

TEST_F(FakeRootStepTest, TwoStrandsOfOneRootAreReachedAtOnce) {
    Load(json::parse(R"([{"points": [[-0.6, -0.6], [-1.6, -0.6]]}, {"points": [[0.6, -0.6], [1.6, -0.6]]}])"));
    RootsHandles roots;
    const auto handles = BuildStepOnly(roots);
    const auto& listed = roots.effects[0]->FakeRootParts();
    ASSERT_EQ(listed.size(), handles.strands[0].size() + handles.strands[1].size());
    // The last two listed are both strands' first segments.
    const std::vector<RootPart*> lastTwo(listed.end() - 2, listed.end());
    EXPECT_NE(std::find(lastTwo.begin(), lastTwo.end(), handles.strands[0].front()), lastTwo.end());
    EXPECT_NE(std::find(lastTwo.begin(), lastTwo.end(), handles.strands[1].front()), lastTwo.end());
}

// Played to the win: the finishing water's waves flash the decorative segments (which keep
// their placed size otherwise) and sprout side branches along the root.
TEST_F(FakeRootStepTest, TheFinishingWaterFlashesTheDecorativeRootAndSproutsTheRootsBranches) {
    Load(json::parse(R"([{"points": [[-0.6, -0.6], [-2.6, -1.6]]}])"));
    auto player =
        std::make_shared<AutoPlayer>([this](const std::string&, int) { return RoutePlanner::PlanBest(level); });
    Runtime::SetInputSource(player);
    PreferenceStore::SetInt("currentLevel", 1);  // the level starts by itself
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step();
    auto* effects = Runtime::FindObjectOfType<RootEffectHandler>();
    ASSERT_NE(effects, nullptr);
    ASSERT_FALSE(effects->FakeRootParts().empty());
    RootPart* fake = effects->FakeRootParts().front();
    const Vec3 placed = fake->GetTransform().LocalScale();
    bool flashed = false;
    double finishedAt = -1;
    const double end = Now() + 40;
    // Branches show up to 2 s after the finishing water is reached and grow for up to 2 more.
    while (Now() < end && (finishedAt < 0 || Now() < finishedAt + 4.5)) {
        Runtime::Step(1.0f / 30.0f);
        for (RootPart* p : effects->FakeRootParts()) flashed |= p->CurrentColor() != p->DefaultColor();
        if (!flashed) {
            EXPECT_EQ(fake->GetTransform().LocalScale(), placed);  // placed, never grown
        }
        if (finishedAt < 0 &&
            dynamic_cast<MiniGameState*>(Orvane::Core::StateModule::Core::GameStateManagerBase::CurrentState()))
            finishedAt = Now();
    }
    ASSERT_GE(finishedAt, 0) << player->Problem();
    EXPECT_TRUE(flashed);
    const auto& real = effects->GetRootCreator()->RootParts();
    const auto shown = BranchesShown(real);
    // ceil(0.2 x segments) picks, some of which may fall on the same branch.
    EXPECT_GE(shown.size(), 1u);
    EXPECT_LE(shown.size(), static_cast<size_t>(std::ceil(0.2 * static_cast<double>(real.size()))));
    // The decorative root is not picked for branches.
    EXPECT_TRUE(BranchesShown(effects->FakeRootParts()).empty());
}
