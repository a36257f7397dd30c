#include <gtest/gtest.h>

#include "TestHarness.h"
#include "levels/SegmentStrip.h"
#include "platform/Mesh.h"
#include "roots/RootCreator.h"

using namespace Engine;
using Orvane::Maplewick::RootCreator;
using Orvane::Maplewick::Levels::SegmentStrip;

namespace {
class SegmentStripTest : public Testing::EngineTest {};
}  // namespace

// Whatever way the root runs, the strip chosen for a segment lies in the drawing plane: both of
// its cross corners keep z = 0 in the world.
TEST_F(SegmentStripTest, TheChosenStripLiesInTheDrawingPlane) {
    const Vec3 directions[] = {{1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0.6f, -0.8f, 0}, {-0.7f, -0.7f, 0}, {-1, 0.01f, 0}};
    for (Vec3 d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y);
        GameObject* obj = Runtime::CreateObject("segment");
        obj->GetTransform().SetRotation(RootCreator::LookRotation(glm::normalize(d)));
        auto mesh = SegmentStrip::StripFor(obj->GetTransform());
        for (const Vec3& v : mesh->vertices) EXPECT_NEAR(obj->GetTransform().TransformPoint(v).z, 0.0f, 1e-4f);
    }
}
