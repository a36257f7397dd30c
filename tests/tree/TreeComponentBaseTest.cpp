/*
 * Checks the timed animations shared by tree parts, with a branch for growth and shaking, a fruit
 * for poisoning and a bare leaf for the missing renderer. Each test starts one animation and
 * samples it at chosen moments.
 */
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "tree/Fruit.h"

using namespace Engine;
using namespace Orvane::Maplewick::TreeComponent;

namespace {
class TreeComponentBaseTest : public Testing::TreeTest {};
}  // namespace

TEST_F(TreeComponentBaseTest, ScaleGrowsOverTwoSecondsAndShakesFromTheFirstSecond) {
    auto* branch = AddPart<Branch>("Branch");
    Step();
    branch->Scale(branch->GetTransform());
    // The samples add up: at 0.9 s there is no rotation yet, at 1.3 s the shake is visible, at 2.1
    // s the size is final and at 3.1 s the part is at rest.
    StepSeconds(0.9);
    EXPECT_EQ(branch->GetTransform().LocalRotation(), Quat(1, 0, 0, 0));
    StepSeconds(0.4);
    EXPECT_NE(branch->GetTransform().LocalRotation(), Quat(1, 0, 0, 0));
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(Scale(branch), 4.0f);
    StepSeconds(1.0);  // the shake fades out and comes to rest
    Vec3 e = branch->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(glm::length(e), 0.0f, 0.01f);
}

TEST_F(TreeComponentBaseTest, APoisonedFruitBlackensShrinksAndIsHiddenAtTheEnd) {
    auto* fruit = AddPart<Fruit>("Fruit");
    Step();
    fruit->Poison(fruit->GetTransform());
    StepSeconds(1.05);
    EXPECT_EQ(ColorOf(fruit, ""), (Color{0, 0, 0, 1}));
    EXPECT_LT(Scale(fruit), 1.0f);
    EXPECT_TRUE(fruit->GetGameObject().ActiveSelf());
    // This is 3.65 s after the start, just before the end. The next step reaches 3.85 s, when the
    // fruit is hidden.
    StepSeconds(2.6);
    EXPECT_TRUE(fruit->GetGameObject().ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(fruit), 0.0f);
    EXPECT_FALSE(fruit->GetGameObject().ActiveSelf());
}

TEST_F(TreeComponentBaseTest, APartWithoutARendererRefusesToChangeColour) {
    GameObject* obj = Runtime::CreateObject("Bare");
    // The leaf is added by hand because AddPart would give it a renderer.
    auto* leaf = obj->AddComponent<Leaf>();
    Step();
    EXPECT_THROW(leaf->Poison(leaf->GetTransform()), NullReferenceError);
}
