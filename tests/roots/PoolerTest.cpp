/*
 * Exercises Pooler on small hand-built pools, checks the problems PoolList reports for faulty
 * JSON, and ends with a real level scene that is restarted. A pull takes an entry out of the queue
 * kept under its template's name, and Push and PushAll2 put entries back and deactivate them, so
 * the tests read poolDictionary and the active flag side by side. Pooler::Instance() outlives a
 * scene load, which is why the scene tests compare it with the pointer they held before.
 */
#include "roots/Pooler.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "GameHarness.h"
#include "core/LevelManager.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "levels/RootSegmentTemplate.h"
#include "platform/GameObject.h"
#include "roots/RootPart.h"

using namespace Engine;
using Orvane::Maplewick::RootPart;
using Orvane::Maplewick::Levels::RootSegmentTemplate;

namespace {

// One name serves as template name, key in poolDictionary and name of the copies, so the tests can
// look up and compare all three with the same string.
Pool MakePool(const std::string& name, int size) {
    return Pool{RootSegmentTemplate(name), size};
}

class PoolerTest : public Testing::EngineTest {
protected:
    // Builds a configured pooler whose two holders, for start copies and for later growth, are
    // children of its own object. Configure comes before the step, so the list and both holders
    // are in place when the frame runs, and callers can read filled queues as soon as this
    // returns.
    Pooler* MakePooler(std::vector<Pool> pools) {
        GameObject* obj = Runtime::CreateObject("Pooler");
        auto* pooler = obj->AddComponent<Pooler>();
        Pooler::Settings settings;
        settings.list.pools = std::move(pools);
        settings.container = Runtime::CreateObject("PoolContainer");
        settings.container->GetTransform().SetParent(&obj->GetTransform(), false);
        settings.expansions = Runtime::CreateObject("PoolExpansions");
        settings.expansions->GetTransform().SetParent(&obj->GetTransform(), false);
        pooler->Configure(std::move(settings));
        Step();
        return pooler;
    }
};

TEST_F(PoolerTest, FillsEachPoolWithInactiveCopiesNamedLikeTheirTemplate) {
    Pooler* pooler = MakePooler({MakePool("RootSegmentA", 3), MakePool("RootSegmentB", 2)});
    EXPECT_EQ(Pooler::Instance(), pooler);
    EXPECT_EQ(pooler->GetQueNames(), (std::vector<std::string>{"RootSegmentA", "RootSegmentB"}));
    ASSERT_EQ(pooler->poolDictionary["RootSegmentA"].size(), 3u);
    ASSERT_EQ(pooler->poolDictionary["RootSegmentB"].size(), 2u);
    for (const PooledObject& p : pooler->poolDictionary["RootSegmentA"]) {
        EXPECT_EQ(p.theSceneObject->Name(), "RootSegmentA");
        EXPECT_FALSE(p.theSceneObject->ActiveSelf());
        ASSERT_NE(p.theComponent, nullptr);
        EXPECT_FLOAT_EQ(p.theComponent->GrowthRatio, 0.5f);
        // Copies sit under a parent named after their template, not directly under PoolContainer.
        EXPECT_EQ(p.theSceneObject->GetTransform().Parent()->GetGameObject().Name(), "RootSegmentA");
    }
}

TEST_F(PoolerTest, PullTakesTheHeadAndAnEmptyPoolGrowsByExactlyOne) {
    Pooler* pooler = MakePooler({MakePool("RootSegmentA", 1)});
    auto first = pooler->Pull("RootSegmentA");
    ASSERT_TRUE(first);
    EXPECT_TRUE(pooler->poolDictionary["RootSegmentA"].empty());
    EXPECT_FALSE(first->theSceneObject->ActiveSelf());  // the caller activates it

    // The pool of 1 went to 0 with the first pull, so this one has to make a new copy. That copy
    // is handed straight out and never queued, so the queue is still empty afterwards.
    auto grown = pooler->Pull("RootSegmentA");
    ASSERT_TRUE(grown);
    EXPECT_NE(grown->theSceneObject, first->theSceneObject);
    EXPECT_EQ(grown->theSceneObject->Name(), "RootSegmentA");
    EXPECT_EQ(&grown->theSceneObject->GetTransform().Parent()->GetGameObject(), pooler->Expansions());
    // A grown copy starts at ratio 0, while the copies made at the start have 0.5.
    EXPECT_FLOAT_EQ(grown->theComponent->GrowthRatio, 0.0f);
    EXPECT_TRUE(pooler->poolDictionary["RootSegmentA"].empty());
    EXPECT_EQ(pooler->Expansions()->GetTransform().Children().size(), 1u);

    EXPECT_FALSE(pooler->Pull("NoSuchTemplate"));
}

TEST_F(PoolerTest, PushQueuesAndDeactivatesButLeavesAnObjectOfAnUnknownNameAlone) {
    Pooler* pooler = MakePooler({MakePool("RootSegmentA", 1)});
    auto p = pooler->Pull("RootSegmentA");
    p->theSceneObject->SetActive(true);
    // The unknown name is tried first, while the object is still active: only then does the flag
    // show that this push left it alone and the next one switched it off.
    pooler->Push("Unknown", *p);
    EXPECT_TRUE(p->theSceneObject->ActiveSelf());
    pooler->Push("RootSegmentA", *p);
    EXPECT_FALSE(p->theSceneObject->ActiveSelf());
    ASSERT_EQ(pooler->poolDictionary["RootSegmentA"].size(), 1u);
    EXPECT_EQ(pooler->poolDictionary["RootSegmentA"].front().theSceneObject, p->theSceneObject);
}

TEST_F(PoolerTest, PushAll2HandsBackEveryStartCopyOnceAndNeverQueuesOneTwice) {
    Pooler* pooler = MakePooler({MakePool("RootSegmentA", 3)});
    // With all three copies still queued, a hand-back that didn't check for them would leave 6
    // entries.
    pooler->PushAll2();  // nothing pulled: nothing changes
    EXPECT_EQ(pooler->poolDictionary["RootSegmentA"].size(), 3u);

    auto a = pooler->Pull("RootSegmentA");
    auto b = pooler->Pull("RootSegmentA");
    a->theSceneObject->SetActive(true);
    b->theSceneObject->SetActive(true);
    // Two copies are out and one is queued. Queuing all three again without a check would give 1 +
    // 3 = 4 instead of 3.
    pooler->PushAll2();
    EXPECT_FALSE(a->theSceneObject->ActiveSelf());
    EXPECT_FALSE(b->theSceneObject->ActiveSelf());
    ASSERT_EQ(pooler->poolDictionary["RootSegmentA"].size(), 3u);
    // The size alone could hide one copy queued twice and another lost, so the queue is drained
    // and the distinct objects are counted.
    std::set<GameObject*> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(pooler->Pull("RootSegmentA")->theSceneObject);
    EXPECT_EQ(handedOut.size(), 3u);  // three pulls, three different objects
}

TEST_F(PoolerTest, TheFirstPoolerSurvivesSceneLoadsAndLaterOnesRemoveThemselves) {
    Pooler* pooler = MakePooler({MakePool("RootSegmentA", 2)});
    // Taken before the load, so the check below is about this very copy and not a replacement made
    // afterwards.
    GameObject* copy = pooler->poolDictionary["RootSegmentA"].front().theSceneObject;
    Runtime::RegisterScene("Next", [](Scene& s) { s.CreateObject("Late")->AddComponent<Pooler>(); });
    Runtime::LoadSceneNow("Next");
    // Gives the second pooler a frame to remove itself before the poolers are counted.
    Step();
    EXPECT_EQ(Pooler::Instance(), pooler);
    EXPECT_EQ(Runtime::FindObjectsOfType<Pooler>().size(), 1u);
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_EQ(pooler->poolDictionary["RootSegmentA"].size(), 2u);
}

// The test puts "PoolList.json: " in front of problem, so the text must start right after the file
// name but may stop early: "pools[0].size" matches whatever reason follows it.
struct ListCase {
    const char* json;
    const char* problem;  // a part of the one problem reported
};

TEST(PoolListTest, BadPoolListsNameTheFieldAndWhatWasExpected) {
    // Each entry holds a single fault, since the loop demands exactly one problem. The second
    // entry also shows that an empty pools array is not reported.
    const ListCase cases[] = {
        {R"([1])", "(top): not an object"},
        {R"({"pools": [], "pool": 1})", "pool: unknown field"},
        {R"({"pools": [{"template": "A", "size": 1}, {"template": "A", "size": 2}]})",
         "pools[1].template: \"A\" is listed twice"},
        {R"({"pools": [{"template": "A", "size": -1}]})", "pools[0].size: missing or out of range"},
        {R"({"pools": [{"template": "A", "size": 1.5}]})", "pools[0].size"},
        {R"({"pools": [{"size": 3}]})", "pools[0].template: missing"},
        {R"({"pools": [{"template": "../x", "size": 3}]})", "pools[0].template: missing or not a name"},
        {R"({"pools": [{"template": "Rock", "size": 3}]})",
         "pools[0].template: \"Rock\" is no template the game knows"},
        {R"({"pools": [{"template": "A", "size": 3, "grow": true}]})", "pools[0].grow: unknown field"},
    };
    // An empty Template is how a resolver says it doesn't know a name. "A" resolves, so the other
    // entries fail only for their own fault.
    auto resolve = [](const std::string& name) { return name == "Rock" ? Template{} : RootSegmentTemplate(name); };
    for (const auto& c : cases) {
        auto r = PoolList::FromJson(nlohmann::json::parse(c.json), "PoolList.json", resolve);
        EXPECT_FALSE(r.list) << c.json;
        ASSERT_EQ(r.problems.size(), 1u) << c.json;
        EXPECT_NE(r.problems[0].find(std::string("PoolList.json: ") + c.problem), std::string::npos) << r.problems[0];
    }
}

TEST(PoolListTest, TheShippedListLoadsInOrder) {
    auto r = PoolList::Load(PoolList::kResourcePath, [](const std::string& n) { return RootSegmentTemplate(n); });
    ASSERT_TRUE(r.list) << (r.problems.empty() ? "" : r.problems[0]);
    ASSERT_FALSE(r.list->pools.empty());
    for (const Pool& p : r.list->pools) EXPECT_GT(p.poolSize, 0);
}

// In a real level scene: the pooler arrives with the first level, is kept across loads, and a
// restart hands every copy back.
class PoolerLevelTest : public Testing::GameTest {};

TEST_F(PoolerLevelTest, ALevelBringsThePoolerOnceAndARestartHandsEverythingBack) {
    using namespace Orvane::Maplewick::Levels;
    const auto dir = LevelChecker::DefaultLevelDir();
    auto loaded = LevelLoader::FromFile(dir / "Scene1.json", "Scene1.json");
    ASSERT_TRUE(loaded.Ok());
    auto info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
    info->levels = {{1}};
    LevelDefinition level = *loaded.level;
    // The builder refers to level and info by reference, so both must outlive every load of Scene1
    // in this test.
    Runtime::RegisterScene("Scene1", [&](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step(2);
    Pooler* pooler = Pooler::Instance();
    ASSERT_NE(pooler, nullptr);
    // Name and size come from the pooler itself, so the test doesn't depend on what the shipped
    // list contains. The size is read two steps after the load and again two steps after the
    // restart, the same point in both runs.
    const std::string name = pooler->GetQueNames().front();
    const size_t full = pooler->poolDictionary[name].size();
    ASSERT_GT(full, 0u);
    auto pulled = pooler->Pull(name);
    pulled->theSceneObject->SetActive(true);

    Runtime::FindObjectOfType<Orvane::Maplewick::LevelManager>()->RestartLevel();
    Step(2);
    EXPECT_EQ(Pooler::Instance(), pooler);
    EXPECT_EQ(Runtime::FindObjectsOfType<Pooler>().size(), 1u);
    // The test never pushes this copy back, so its inactive state and the restored count come from
    // the restart.
    EXPECT_FALSE(pulled->theSceneObject->ActiveSelf());
    EXPECT_EQ(pooler->poolDictionary[name].size(), full);
}

}  // namespace
