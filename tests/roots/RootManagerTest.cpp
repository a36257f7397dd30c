#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/ParticleEffect.h"
#include "roots/RootCreator.h"
#include "roots/RootManager.h"

using namespace Engine;
using Orvane::Maplewick::RootCreator;

namespace {
class RootManagerTest : public Testing::GameTest {
protected:
    RootManager* MakeManager(int roots, std::vector<RootCreator*>* out = nullptr) {
        Runtime::BeginBatch();
        GameObject* obj = Runtime::CreateObject("Roots");
        for (int i = 0; i < roots; ++i) {
            GameObject* child = Runtime::CreateObject("Root");
            child->GetTransform().SetParent(&obj->GetTransform());
            auto* c = child->AddComponent<RootCreator>(Testing::PlayedLevel());
            c->rootSelectorParticle = Runtime::CreateObject("Highlight")->AddComponent<ParticleEffect>();
            if (out) out->push_back(c);
        }
        auto* m = obj->AddComponent<RootManager>(Testing::PlayedLevel());
        Testing::PlayedLevel().roots.Set(m);
        Runtime::EndBatch();
        return m;
    }
};
}  // namespace

TEST_F(RootManagerTest, TheLevelsManagerGoesWithItAndTheNextLevelHasItsOwn) {
    RootManager* first = MakeManager(2);
    Step();
    EXPECT_EQ(Testing::PlayedLevel().roots.Get(), first);
    Runtime::Destroy(&first->GetGameObject());  // the level ends
    Step();
    EXPECT_EQ(Testing::PlayedLevel().roots.Get(), nullptr);
    RootManager* next = MakeManager(1);
    EXPECT_EQ(Testing::PlayedLevel().roots.Get(), next);
}

TEST_F(RootManagerTest, BlinkingOffRemovesThePickedRootButNeverTheLastOne) {
    std::vector<RootCreator*> roots;
    RootManager* m = MakeManager(2, &roots);
    ASSERT_EQ(m->rootCreator, roots);
    m->BlinkOtherRoot(roots[0], false);
    EXPECT_EQ(m->rootCreator, std::vector<RootCreator*>{roots[1]});
    EXPECT_FALSE(roots[1]->rootSelectorParticle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(roots[0]->rootSelectorParticle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m->isBlinked);
    roots[1]->rootSelectorParticle->GetGameObject().SetActive(true);
    m->BlinkOtherRoot(roots[1], false);  // the only one left: it stays and its own highlight goes off
    EXPECT_EQ(m->rootCreator, std::vector<RootCreator*>{roots[1]});
    EXPECT_FALSE(roots[1]->rootSelectorParticle->GetGameObject().ActiveSelf());
}
