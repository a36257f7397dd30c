/*
 * Checks that a poisoned or crashed branch is released to gravity and that its colour changes only
 * after a pause. Each test adds a branch, steps one frame so that it joins the tree, triggers it,
 * then advances simulated time and reads position and colour. Poison darkens _BaseColor on a tree
 * branch and _Color on a bush branch, while a crash reddens a bush branch.
 */
#include <gtest/gtest.h>

#include "TreeFixture.h"

using namespace Engine;
using namespace Orvane::Maplewick::TreeComponent;

namespace {
class BranchTest : public Testing::TreeTest {};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
}  // namespace

TEST_F(BranchTest, APoisonedBranchIsLetGoFallsAndDarkensAfterAPause) {
    auto* branch = AddHeldBranch("Branch");
    Step();
    EXPECT_EQ(tree->branchList, (std::vector<Branch*>{branch}));
    float startY = branch->GetTransform().Position().y;
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(branch->GetTransform().Position().y, startY);  // held while kinematic
    branch->Poison(branch->GetTransform());
    EXPECT_EQ(branch->_body->Constraints(), ConstraintsNone);
    EXPECT_FALSE(branch->_body->IsKinematic());
    // The colour checks at 1.4 s and 2.6 s bracket the change: the pause outlasts the first and
    // the darkening is over by the second.
    StepSeconds(1.4);
    EXPECT_LT(branch->GetTransform().Position().y, startY - 1.0f);  // real fall under gravity
    EXPECT_EQ(ColorOf(branch, "_BaseColor"), kWhite);
    StepSeconds(1.2);
    EXPECT_EQ(ColorOf(branch, "_BaseColor"), kBlack);
    EXPECT_EQ(ColorOf(branch, "_Color"), kWhite);
}

TEST_F(BranchTest, PoisonAndCrashColourTheRightPropertyForBushesAndTrees) {
    struct Case {
        const char* name;
        bool bush;
        bool crash;
        const char* property;
        Color end;
    };
    // An empty property means that no end colour is checked for that case; the other property must
    // stay white in every case.
    const Case cases[] = {
        {"tree poisoned", false, false, "_BaseColor", kBlack},
        {"bush poisoned", true, false, "_Color", kBlack},
        {"tree crashed", false, true, "", kWhite},
        {"bush crashed", true, true, "_Color", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* branch = AddPart<Branch>(c.name);  // no physics body: colour still changes
        branch->isBush = c.bush;
        Step();
        if (c.crash)
            branch->Crash(branch->GetTransform());
        else
            branch->Poison(branch->GetTransform());
        // Long enough for the slowest case, the bush crash: a 1.5 s pause plus a 3 s change ends
        // at 4.5 s.
        StepSeconds(4.6);
        if (*c.property) {
            EXPECT_EQ(ColorOf(branch, c.property), c.end);
        }
        EXPECT_EQ(ColorOf(branch, c.bush ? "_BaseColor" : "_Color"), kWhite);
    }
}

TEST_F(BranchTest, ACrashedBranchFallsAndABushOneReddensOnlyAfterOneAndAHalfSeconds) {
    auto* branch = AddHeldBranch("Bush", true);
    Step();
    float startY = branch->GetTransform().Position().y;
    branch->Crash(branch->GetTransform());
    StepSeconds(1.45);
    EXPECT_LT(branch->GetTransform().Position().y, startY - 1.0f);
    EXPECT_EQ(ColorOf(branch, "_Color"), kWhite);
    StepSeconds(1.55);  // halfway through the 3 s change
    // Only green is tested for being partway, because red is 1 in both white and the final red.
    // The wide bounds leave the shape of the curve open.
    Color mid = ColorOf(branch, "_Color");
    EXPECT_FLOAT_EQ(mid.r, 1.0f);
    EXPECT_GT(mid.g, 0.05f);
    EXPECT_LT(mid.g, 0.95f);
}
