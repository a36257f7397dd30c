/*
 * Checks which copy of a singleton component survives when several are created, within one scene
 * and across scene loads. The first instance stays and a later copy takes its own object down with
 * it; a type that clears dontDestroyOnLoad is instead replaced along with its scene.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "core/SingletonMono.h"

using namespace Engine;

namespace {
struct Persistent : CoreFramework::SingletonMono<Persistent> {
    int inits = 0;
    void InstanceInit() override { ++inits; }
};
struct PerLevel : CoreFramework::SingletonMono<PerLevel> {
    // Cleared in the constructor, so it holds for an instance however it is created.
    PerLevel() { dontDestroyOnLoad = false; }
    void InstanceInit() override {}
};

class SingletonTest : public Testing::EngineTest {};
}  // namespace

TEST_F(SingletonTest, InstanceBeforeTheSceneComponentWinsAndTheLateCopyRemovesItsObject) {
    // No instance exists yet, so this call creates one, on an object named after the type.
    Persistent* first = Persistent::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "Persistent");
    EXPECT_EQ(first->inits, 1);
    GameObject* late = Runtime::CreateObject("scene copy");
    late->AddComponent<Persistent>();
    // The copy is reported as soon as it is added, but its object is looked up only after the next
    // frame.
    EXPECT_EQ(log.Count("Destroying Object"), 1);
    Step();
    EXPECT_EQ(Runtime::Find("scene copy"), nullptr);
    EXPECT_EQ(Persistent::Instance(), first);
}

TEST_F(SingletonTest, PersistentInstancesSurviveLoadsAndLevelBoundOnesDoNot) {
    Runtime::RegisterScene("L1", [](Scene& s) {
        s.CreateObject("p")->AddComponent<Persistent>();
        s.CreateObject("l")->AddComponent<PerLevel>();
    });
    Runtime::RegisterScene("L2", [](Scene& s) {
        s.CreateObject("p")->AddComponent<Persistent>();
        s.CreateObject("l")->AddComponent<PerLevel>();
    });
    Runtime::LoadSceneNow("L1");
    Persistent* p = Persistent::Instance();
    PerLevel* l1 = PerLevel::Current();
    ASSERT_NE(l1, nullptr);
    Runtime::LoadScene("L2");
    Step();
    EXPECT_EQ(Persistent::Instance(), p);  // the new scene's copy destroyed itself
    // Only the copy of Persistent in L2 is reported. PerLevel adds no entry, because its L1
    // instance does not outlive that scene.
    EXPECT_EQ(log.Count("Destroying Object"), 1);
    ASSERT_NE(PerLevel::Current(), nullptr);
    EXPECT_NE(PerLevel::Current()->GetGameObject().GetScene(), p->GetGameObject().GetScene());
    EXPECT_EQ(PerLevel::Current()->GetGameObject().GetScene()->Name(), "L2");
}
