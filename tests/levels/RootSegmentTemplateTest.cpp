// The segment templates a level names: each one a root may grow from has its own look, so the
// names pick something a player can see.
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "levels/RootSegmentTemplate.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Runtime.h"
#include "roots/RootPart.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {
class RootSegmentTemplateTest : public Testing::EngineTest {};
}  // namespace

TEST_F(RootSegmentTemplateTest, EachNamedTemplateHasItsOwnShadeAndWidth) {
    std::vector<std::pair<Color, float>> looks;
    for (const char* name : kRootSegmentNames) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsRootSegmentName(name));
        GameObject* obj = Runtime::Instantiate(RootSegmentTemplate(name));
        auto* part = obj->GetComponent<RootPart>();
        ASSERT_NE(part, nullptr);
        const Color c = part->meshRenderer->SharedMaterial()->GetColor(RootPart::kColorProperty);
        for (const auto& [other, width] : looks) {
            EXPECT_FALSE(c == other);
            EXPECT_NE(part->maxScale.x, width);
        }
        looks.emplace_back(c, part->maxScale.x);
    }
    EXPECT_FALSE(IsRootSegmentName("RootSegment"));
}
