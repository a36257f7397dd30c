/*
 * Checks that setting isAllowedToScale grows a flower linearly to its target scale over the set
 * duration, and that the flag clears itself so one request gives one growth.
 */
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "tree/Flower.h"

using namespace Engine;
using namespace Orvane::Maplewick::TreeComponent;

namespace {
class FlowerTest : public Testing::TreeTest {};
}  // namespace

TEST_F(FlowerTest, TheFlagGrowsTheFlowerOnceInTheNextFrameLinearly) {
    auto* flower = AddPart<Flower>("Flower");
    flower->_targetScale = Vec3(3);
    flower->FLOWER_SCALE_DURATION = 1;
    Step();
    flower->isAllowedToScale = true;
    Step();
    EXPECT_FALSE(flower->isAllowedToScale);
    StepSeconds(0.5);
    EXPECT_NEAR(Scale(flower), 2.0f, 0.08f);  // linear: halfway from 1 to 3
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Scale(flower), 3.0f);
    // Setting the scale back by hand proves the growth has ended, because one still running would
    // overwrite the 1.
    flower->GetTransform().SetLocalScale(Vec3(1));
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Scale(flower), 1.0f);  // not again until asked again
    flower->isAllowedToScale = true;
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Scale(flower), 3.0f);
}
