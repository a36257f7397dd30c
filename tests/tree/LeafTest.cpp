/*
 * Checks that a leaf darkens when poisoned, grows when scaled and reddens on a crash only if it
 * belongs to a bush. Each test adds leaves, steps one frame, triggers them and reads the result
 * after simulated time.
 */
#include <gtest/gtest.h>

#include "TreeFixture.h"

using namespace Engine;
using namespace Orvane::Maplewick::TreeComponent;

namespace {
class LeafTest : public Testing::TreeTest {};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
}  // namespace

TEST_F(LeafTest, PoisonDarkensOverTheLeafsOwnTimeOnItsOwnMaterial) {
    auto* leaf = AddPart<Leaf>("Leaf");
    auto* neighbour = AddPart<Leaf>("Neighbour");
    auto shared = std::make_shared<Material>("Shared");
    shared->SetColor("_BaseColor", kWhite);
    // Both leaves start on one material, so a change written to the shared object would darken the
    // neighbour too.
    leaf->GetGameObject().GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    neighbour->GetGameObject().GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    leaf->_colorChangeTime = 2;
    Step();
    leaf->Poison(leaf->GetTransform());
    // Halfway through the 2 s set above; the check at 2.1 s then needs the darkening to start
    // without a pause.
    StepSeconds(1.0);
    Color mid = ColorOf(leaf, "_BaseColor");
    EXPECT_GT(mid.r, 0.05f);
    EXPECT_LT(mid.r, 0.95f);
    StepSeconds(1.1);
    EXPECT_EQ(ColorOf(leaf, "_BaseColor"), kBlack);
    EXPECT_EQ(shared->GetColor("_BaseColor"), kWhite);
    EXPECT_EQ(ColorOf(neighbour, "_BaseColor"), kWhite);
    EXPECT_TRUE(leaf->GetGameObject().ActiveSelf());  // a leaf keeps its size and stays
    EXPECT_FLOAT_EQ(Scale(leaf), 1.0f);
}

TEST_F(LeafTest, ScaleGrowsWithoutShaking) {
    auto* leaf = AddPart<Leaf>("Leaf");
    Step();
    leaf->Scale(leaf->GetTransform());
    StepSeconds(1.5);
    // An exact identity rotation is required, so even a slight shake at this moment would fail.
    EXPECT_EQ(leaf->GetTransform().LocalRotation(), Quat(1, 0, 0, 0));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Scale(leaf), 4.0f);
}

TEST_F(LeafTest, OnlyABushLeafChangesColourOnACrash) {
    auto* treeLeaf = AddPart<Leaf>("TreeLeaf");
    auto* bushLeaf = AddPart<Leaf>("BushLeaf");
    bushLeaf->isBush = true;
    Step();
    treeLeaf->Crash(treeLeaf->GetTransform());
    bushLeaf->Crash(bushLeaf->GetTransform());
    // The wait covers a delayed change, so the tree leaf is white because nothing happened, not
    // because it was read early.
    StepSeconds(4.6);
    EXPECT_EQ(ColorOf(treeLeaf, "_Color"), kWhite);
    EXPECT_EQ(ColorOf(treeLeaf, "_BaseColor"), kWhite);
    EXPECT_EQ(ColorOf(bushLeaf, "_Color"), (Color{1, 0, 0, 1}));
}
