// The shipped level with swaying hanging roots: each decoration is built where the file puts it
// and follows its share of the camera's movement.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/ImpactReceiver.h"
#include "levels/LevelChecker.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Camera.h"
#include "platform/MeshFilter.h"
#include "platform/Mesh.h"
#include "roots/RootHead.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {

// Load builds a level definition into a running scene, and the tests then compare the objects
// found there with the definition they passed in.
class DecorationStepTest : public Testing::GameTest {
protected:
    void Load(const LevelDefinition& level) {
        // The scene builder below reads def through this when the scene is loaded, so the level is
        // copied into the fixture and does not depend on the caller's argument.
        def = level;
        auto info = std::make_shared<LevelsInfo>();
        info->levels = {{1}};
        // The scene is called Scene1 whichever file the level came from; the first test builds
        // Scene2.json under this name.
        Runtime::RegisterScene("Scene1", [this, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, def, info); });
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
        Step();
    }
    // Searches the running scene, so call it after Load. A decoration without an impactReceiver
    // adds no entry.
    std::vector<CoreFramework::ImpactReceiver*> Receivers() {
        return Runtime::FindObjectsOfType<CoreFramework::ImpactReceiver>();
    }
    LevelDefinition def;
};

TEST_F(DecorationStepTest, TheShippedHangingRootsFollowTheirShareOfTheCamera) {
    auto loaded = LevelLoader::FromFile(LevelChecker::DefaultLevelDir() / "Scene2.json", "Scene2.json");
    ASSERT_TRUE(loaded.Ok());
    ASSERT_FALSE(loaded.level->decorations.empty());
    Load(*loaded.level);
    auto receivers = Receivers();
    // Equal counts show that each decoration here has a receiver, and they keep the index pairing
    // below in range. That pairing also relies on receivers being found in file order.
    ASSERT_EQ(receivers.size(), loaded.level->decorations.size());
    GameObject* camera = Runtime::FindWithTag(Camera::kMainCameraTag);
    ASSERT_NE(camera, nullptr);
    for (size_t i = 0; i < receivers.size(); ++i) {
        const DecorationDefinition& d = loaded.level->decorations[i];
        CoreFramework::ImpactReceiver* r = receivers[i];
        EXPECT_EQ(r->Effector(), &camera->GetTransform());
        EXPECT_FLOAT_EQ(r->GetTransform().Position().x, d.position.x);
        ASSERT_NE(r->GetGameObject().GetComponent<MeshFilter>(), nullptr);
        EXPECT_FALSE(r->GetGameObject().GetComponent<MeshFilter>()->GetMesh()->triangles.empty());
    }
    // Taken after the frame Load has run, so the differences below cover just the one frame after
    // the camera is moved.
    std::vector<Vec3> before;
    for (auto* r : receivers) before.push_back(r->GetTransform().LocalPosition());
    const Vec3 cameraBefore = camera->GetTransform().LocalPosition();
    camera->GetTransform().SetLocalPosition(cameraBefore + Vec3(0, -1, 0));
    Step();
    for (size_t i = 0; i < receivers.size(); ++i) {
        // The camera drops by 1, so the expected change in y is -1 times both factors: a
        // sensitivity of 0.5 and a lerpDegree of 0.4 would give -0.2.
        const auto& ir = *loaded.level->decorations[i].impactReceiver;
        // The receivers see the camera where it was put; the rig moves it on later in the frame.
        EXPECT_NEAR(receivers[i]->GetTransform().LocalPosition().y - before[i].y, -ir.sensitivity * ir.lerpDegree,
                    1e-4f);
    }
}

TEST_F(DecorationStepTest, ADecorationCanFollowTheRootTipOrNothing) {
    auto loaded = LevelLoader::FromFile(LevelChecker::DefaultLevelDir() / "Scene1.json", "Scene1.json");
    ASSERT_TRUE(loaded.Ok());
    LevelDefinition level = *loaded.level;
    // Its impactReceiver stays unset, which is why two decorations yield a single receiver below.
    DecorationDefinition still;
    still.position = {-3, -1};
    DecorationDefinition follower;
    follower.position = {3, -1};
    follower.impactReceiver = ImpactReceiverDefinition{ImpactEffector::RootTip, 0.5f, 1.0f};
    level.decorations = {still, follower};
    Load(level);
    auto receivers = Receivers();
    ASSERT_EQ(receivers.size(), 1u);
    auto* tip = Runtime::FindObjectOfType<Digging::RootHead>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(receivers[0]->Effector(), &tip->GetTransform());
    EXPECT_NE(Runtime::Find("HangingRoot 1"), nullptr);
}

}  // namespace
