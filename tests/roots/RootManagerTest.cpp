/*
 * Checks how a level's root list is published, replaced and reduced. The fixture builds a parent
 * object with the wanted number of child roots, each with its own highlight particle, and puts the
 * manager in the played level's roots slot. One test destroys that object and expects the slot to
 * empty before a second manager fills it; the other drives BlinkOtherRoot and follows both the
 * list and the highlights.
 */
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
    // The batch holds back waking until the roots are parented and configured, so the manager
    // starts with the full hierarchy. The optional out list receives the roots in creation order,
    // the order RootCreators() is compared with.
    RootManager* MakeManager(int roots, std::vector<RootCreator*>* out = nullptr) {
        Runtime::BeginBatch();
        GameObject* obj = Runtime::CreateObject("Roots");
        for (int i = 0; i < roots; ++i) {
            GameObject* child = Runtime::CreateObject("Root");
            child->GetTransform().SetParent(&obj->GetTransform());
            auto* c = child->AddComponent<RootCreator>(Testing::PlayedLevel());
            RootCreator::Settings highlighted;
            highlighted.selectorParticle = Runtime::CreateObject("Highlight")->AddComponent<ParticleEffect>();
            c->Configure(std::move(highlighted));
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
    ASSERT_EQ(m->RootCreators(), roots);
    m->BlinkOtherRoot(roots[0], false);
    // The picked root leaves the list but keeps its highlight, while the root that stays loses its
    // own.
    EXPECT_EQ(m->RootCreators(), std::vector<RootCreator*>{roots[1]});
    EXPECT_FALSE(roots[1]->SelectorParticle()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(roots[0]->SelectorParticle()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m->IsBlinked());
    // Switched on again by hand, so the last check can only pass if the second call turns it off.
    roots[1]->SelectorParticle()->GetGameObject().SetActive(true);
    m->BlinkOtherRoot(roots[1], false);  // the only one left: it stays and its own highlight goes off
    EXPECT_EQ(m->RootCreators(), std::vector<RootCreator*>{roots[1]});
    EXPECT_FALSE(roots[1]->SelectorParticle()->GetGameObject().ActiveSelf());
}
