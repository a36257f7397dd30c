/*
 * Exercises the tree manager's group actions: growing the tree and its fruit, playing the grow
 * effect, poisoning, crashing and stopping tweens on unload. Parts register with the manager
 * during Step, while stable and growing leaves are put into their lists by the test. Most checks
 * sample just before and just after a delay ends. Inactive parts are mixed in to show which
 * actions pass over them and which don't.
 */
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "platform/ParticleEffect.h"
#include "platform/Tweens.h"
#include "tree/Fruit.h"

using namespace Engine;
using namespace Orvane::Maplewick::TreeComponent;

namespace {
class TreeManagerTest : public Testing::TreeTest {};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
}  // namespace

TEST_F(TreeManagerTest, ScaleWaitsThenGrowsTheTreeToItsTargetWithoutFruit) {
    tree->GetTransform().SetLocalScale(Vec3(0.5f));
    tree->_targetScale = Vec3(2, 3, 2);
    Step();
    tree->Scale(1.0f);
    // The delay is 1 s, so nothing may have changed at 0.95 s. By 1.45 s the growth has to be
    // complete.
    StepSeconds(0.95);
    EXPECT_FLOAT_EQ(tree->GetTransform().LocalScale().y, 0.5f);
    EXPECT_FALSE(tree->_isParticlePlayed);
    StepSeconds(0.5);
    EXPECT_EQ(tree->GetTransform().LocalScale(), Vec3(2, 3, 2));
    EXPECT_TRUE(tree->_isParticlePlayed);
    EXPECT_FLOAT_EQ(tree->scaleSize, 1.0f);  // no fruit: keeps its value
}

TEST_F(TreeManagerTest, ScaleHidesEveryFruitAtOnceAndGrowsEachToItsOwnSize) {
    auto* first = AddPart<Fruit>("First");
    auto* hidden = AddPart<Fruit>("Hidden", false);
    first->scaleSize = 3;
    hidden->scaleSize = 5;
    tree->animationCurve = KeyedCurve::Linear(0, 0, 1, 1);
    Step();
    EXPECT_EQ(tree->fruitList, (std::vector<Fruit*>{first}));  // an inactive fruit never registers
    // Added by hand at the end of the list, which makes its size of 5 the one that tree->scaleSize
    // finishes with. Unlike ScaleFruits, Scale also works on inactive fruit.
    tree->fruitList.push_back(hidden);
    tree->Scale(0.5f);
    EXPECT_FLOAT_EQ(Scale(first), 0.0f);
    EXPECT_FLOAT_EQ(Scale(hidden), 0.0f);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(Scale(first), 0.0f);
    StepSeconds(0.35);  // 0.3 s into the 0.6 s growth on a linear curve
    // Halfway through, a fruit of size 3 is at 1.5. It grows by 5 a second here, so the tolerance
    // of 0.15 allows for about 0.03 s of frame timing.
    EXPECT_NEAR(Scale(first), 1.5f, 0.15f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Scale(first), 3.0f);
    EXPECT_FLOAT_EQ(Scale(hidden), 5.0f);
    EXPECT_FLOAT_EQ(tree->scaleSize, 5.0f);  // the last fruit's size
}

TEST_F(TreeManagerTest, TheGrowEffectPlaysOnceWhenTheTreeGrowsAndNeverAgain) {
    auto* effect = Runtime::CreateObject("GrowEffect")->AddComponent<ParticleEffect>();
    tree->_treeGrowEffect = effect;
    Step();
    tree->Scale(0.2f);
    StepSeconds(0.15);
    EXPECT_EQ(effect->PlayCount(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(effect->PlayCount(), 1);
    // Both ways to the effect are tried again, directly and through Scale, and neither may raise
    // the count.
    tree->PlayTreeGrowEffect();
    tree->Scale(0.0f);
    StepSeconds(0.1);
    EXPECT_EQ(effect->PlayCount(), 1);
}

TEST_F(TreeManagerTest, WithoutAGrowEffectTheTreeStillGrowsAndLogsOnce) {
    tree->PlayTreeGrowEffect();
    tree->PlayTreeGrowEffect();
    EXPECT_TRUE(tree->_isParticlePlayed);
    EXPECT_EQ(log.Count("grow effect"), 1);
}

TEST_F(TreeManagerTest, PoisonDarkensActiveStableLeavesAtOnceAndDropsBranchesWithinAQuarterSecond) {
    auto* stable = AddPart<Leaf>("Stable");
    auto* asleep = AddPart<Leaf>("Asleep", false);
    auto* growing = AddPart<Leaf>("Growing");
    auto* branch = AddHeldBranch("Branch");
    tree->stableLeaves = {stable, asleep};
    // A leaf in leafList is still growing and is not touched by Poison, so it must stay white
    // although it is active.
    tree->leafList = {growing};
    Step();
    ASSERT_EQ(tree->branchList.size(), 1u);
    tree->Poison();
    EXPECT_TRUE(branch->_body->IsKinematic());  // each branch waits for its own delay
    StepSeconds(0.3);
    EXPECT_FALSE(branch->_body->IsKinematic());
    StepSeconds(1.0);
    EXPECT_EQ(ColorOf(stable, "_BaseColor"), kBlack);
    EXPECT_EQ(ColorOf(asleep, "_BaseColor"), kWhite);
    EXPECT_EQ(ColorOf(growing, "_BaseColor"), kWhite);
}

TEST_F(TreeManagerTest, CrashSkipsInactiveBranchesAndTurnsActiveBushLeavesRed) {
    auto* bushLeaf = AddPart<Leaf>("BushLeaf");
    bushLeaf->isBush = true;
    auto* active = AddHeldBranch("Active");
    auto* inactive = AddHeldBranch("Inactive");
    tree->stableLeaves = {bushLeaf};
    Step();
    // Switched off only after the Step, so that the branch could register first. Crash then has to
    // skip it itself.
    inactive->GetGameObject().SetActive(false);
    tree->Crash();
    StepSeconds(0.3);
    EXPECT_FALSE(active->_body->IsKinematic());
    EXPECT_TRUE(inactive->_body->IsKinematic());
    StepSeconds(4.3);
    // Bush leaves are checked through _Color, while the poison test reads _BaseColor. By now 4.6 s
    // have passed since the crash.
    EXPECT_EQ(ColorOf(bushLeaf, "_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(TreeManagerTest, ScaleFruitsGrowsActiveFruitAndGrowingLeavesOnly) {
    auto* fruit = AddPart<Fruit>("Fruit");
    auto* leaf = AddPart<Leaf>("Leaf");
    auto* hiddenLeaf = AddPart<Leaf>("HiddenLeaf");
    // All parts start at size 1, so a result of 4 means grown and 1 means skipped.
    for (Component* c : std::initializer_list<Component*>{fruit, leaf, hiddenLeaf})
        c->GetTransform().SetLocalScale(Vec3(1));
    tree->leafList = {leaf, hiddenLeaf};
    Step();
    hiddenLeaf->GetGameObject().SetActive(false);
    auto* hiddenFruit = AddPart<Fruit>("HiddenFruit", false);
    tree->fruitList.push_back(hiddenFruit);
    tree->ScaleFruits();
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(Scale(fruit), 4.0f);
    EXPECT_FLOAT_EQ(Scale(leaf), 4.0f);
    EXPECT_FLOAT_EQ(Scale(hiddenLeaf), 1.0f);
    EXPECT_FLOAT_EQ(Scale(hiddenFruit), 1.0f);
}

TEST_F(TreeManagerTest, UnloadingTheTreeStopsEveryTweenButARejectedDuplicateDoesNot) {
    GameObject* keeper = Runtime::CreateObject("Keeper");
    Runtime::DontDestroyOnLoad(keeper);
    // The keeper is not part of the tree and survives loads, so only a global stop can halt its
    // movement. It covers 10 units in 1 s, about 2 in the first 0.2 s.
    Tweens::MoveX(keeper->GetTransform(), 10, 1.0f).SetEase(Ease::Linear);
    Step();
    Runtime::CreateObject("SecondTree")->AddComponent<TreeManager>();  // removes itself
    StepSeconds(0.2);
    float x = keeper->GetTransform().Position().x;
    EXPECT_GT(x, 0.0f);
    Runtime::Destroy(&tree->GetGameObject());
    Step();
    x = keeper->GetTransform().Position().x;
    // A running tween would move about 5 units in this time. Less than 1 s has passed in total, so
    // it can't simply have finished.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(keeper->GetTransform().Position().x, x);
}
