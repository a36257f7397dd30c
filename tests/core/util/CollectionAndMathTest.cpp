/*
 * Covers the helpers for random picks, copies, number mapping, distance searches and child
 * objects. The first tests work on plain values and need no engine, while the later ones use a
 * fixture that places objects in a scene. Several helpers exist in two namespaces, and where both
 * do the same job they are held to the same table of results.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestHarness.h"
#include "core/util/ChildrenHelper.h"
#include "core/util/CollectionHelper.h"
#include "core/util/MathUtility.h"
#include "core/util/TransformFinder.h"
#include "core/util/TransformHelper.h"
#include "core/util/UtilityMath.h"
#include "platform/EngineError.h"

using namespace Engine;

namespace {

class Marker : public Component {};

TEST(CollectionHelperTest, RandomPickOfOneIsThatOneAndOfSeveralReachesEveryElement) {
    const std::vector<int> one{7};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CoreFramework::CollectionHelper::GetRandomItem(one), 7);
    const std::vector<int> three{1, 2, 3};
    std::map<int, int> seen;
    // With an even pick, the chance that 300 draws miss one of three elements is far below one in
    // a billion, so this random test does not fail by luck in practice.
    for (int i = 0; i < 300; ++i) ++seen[CoreFramework::CollectionHelper::GetRandomItem(three)];
    EXPECT_EQ(seen.size(), 3u);
    // An empty list has nothing to return, and the helper throws instead of making up a default
    // value.
    EXPECT_THROW(CoreFramework::CollectionHelper::GetRandomItem(std::vector<int>{}), InvalidOperationError);
}

TEST(CollectionHelperTest, CopyIsShallowAndContainsMeansTheSameObject) {
    // Both hold 1, so a comparison by value could not tell them apart and only their addresses
    // differ.
    int a = 1, b = 1;
    std::vector<int*> list{&a};
    auto copy = CoreFramework::CollectionHelper::Copy(list);
    copy.push_back(&b);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(copy[0], &a);
    EXPECT_TRUE(CoreFramework::CollectionHelper::Contains(list, &a));
    EXPECT_FALSE(CoreFramework::CollectionHelper::Contains(list, &b));  // equal value, other object
    const std::vector<std::string> words{"x", "y"};
    const std::string y = "y";
    // The argument refers to the element inside the vector, so its address matches. The separate
    // string y has the same text at another address and is not found.
    EXPECT_TRUE(CoreFramework::CollectionHelper::Contains(words, words[1]));
    EXPECT_FALSE(CoreFramework::CollectionHelper::Contains(words, y));
}

TEST(CollectionHelperTest, PredicatePickNeverReturnsAnElementThatFailsIt) {
    using Orvane::Core::Utility::CollectionHelper;
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[CollectionHelper::GetRandomItem<int>(&numbers, [](const int& n) { return n % 2 == 0; })];
    // Three distinct results, all of them even, mean that 2, 4 and 6 each came up.
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [n, count] : seen) EXPECT_EQ(n % 2, 0);
    try {
        // The null list is reported under the parameter name "this", so the test reads the name
        // from the error as well as its type.
        CollectionHelper::GetRandomItem<int>(nullptr);
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "this");
    }
    // A predicate that rejects everything ends in the same error as an empty list.
    EXPECT_THROW(CollectionHelper::GetRandomItem<int>(&numbers, [](const int&) { return false; }),
                 InvalidOperationError);
}

TEST(MathUtilityTest, MapByStepsIsClampedAndMapByRatioIsNot) {
    struct Case {
        float min, max;
        int steps;
        float degree, expected;
    };
    // The result is min + (max - min) * degree / steps, with the fraction held between 0 and 1.
    // For 0, 10, 4, 1 that is 10 * 1/4 = 2.5; degree 5 gives 5/4, held at 1, hence 10. The last
    // row runs downwards: 10 - 10/4 = 7.5.
    const Case cases[] = {
        {0, 10, 4, 5, 10}, {0, 10, 4, 1, 2.5f}, {0, 10, 4, -1, 0}, {2, 4, 2, 1, 3}, {10, 0, 4, 1, 7.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CoreFramework::MathUtility::Map(c.min, c.max, c.steps, c.degree), c.expected);
        EXPECT_FLOAT_EQ(Orvane::Core::Utility::UtilityMath::Map(c.min, c.max, c.steps, c.degree), c.expected);
    }
    // The ratio form extends past both ends: 10 * 1.5 = 15, and 2 + 2 * -0.5 = 1 in the next line.
    EXPECT_FLOAT_EQ(CoreFramework::MathUtility::Map(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Orvane::Core::Utility::UtilityMath::Map(2, 4, -0.5f), 1);
    // The difference of 0.05 lies within the tolerance of 0.1, while 0.2 in the next line does
    // not.
    EXPECT_TRUE(CoreFramework::MathUtility::IsEqual(1, 1.05f, 0.1f));
    EXPECT_FALSE(CoreFramework::MathUtility::IsEqual(1, 1.2f, 0.1f));
}

class SceneUtilityTest : public Testing::EngineTest {
protected:
    Marker* At(const char* name, Vec3 p) {
        GameObject* obj = Runtime::CreateObject(name);
        obj->GetTransform().SetPosition(p);
        return obj->AddComponent<Marker>();
    }
    GameObject* Child(GameObject* parent, const char* name, const char* tag) {
        GameObject* obj = Runtime::CreateObject(name);
        obj->SetTag(tag);
        obj->GetTransform().SetParent(&parent->GetTransform(), false);
        return obj;
    }
};

TEST_F(SceneUtilityTest, NearestAndFarthestPickByWorldDistanceFirstOneWinningTies) {
    using CoreFramework::TransformFinder;
    Marker* a = At("a", {3, 0, 0});
    Marker* b = At("b", {1, 0, 0});
    Marker* c = At("c", {-1, 0, 0});  // as near as b
    Marker* d = At("d", {-3, 0, 0});  // as far as a
    // Distances from the origin are 3, 1, 1 and 3 in list order. Both searches therefore meet a
    // tie, and swapping the entries would change the expected winners.
    const std::vector<Marker*> list{a, b, c, d};
    EXPECT_EQ(TransformFinder::FindNearest(list, Vec3(0)), b);
    EXPECT_EQ(TransformFinder::FindFarthest(list, Vec3(0)), a);
    EXPECT_EQ(TransformFinder::FindNearest(std::vector<Marker*>{}, Vec3(0)), nullptr);
    const std::vector<Marker*> three{a, b, At("e", {2, 0, 0})};
    // Asking for five of three returns all three, nearest first, at distances 1, 2 and 3.
    EXPECT_EQ(TransformFinder::FindNearest(three, Vec3(0), 5), (std::vector<Marker*>{b, three[2], a}));
    EXPECT_EQ(TransformFinder::FindFarthest(list, Vec3(0), 2), (std::vector<Marker*>{a, d}));
    std::vector<Marker*> sorted = list;
    // From 2.9 on the x axis the distances are 0.1 for a, 1.9 for b, 3.9 for c and 5.9 for d.
    TransformFinder::SortByDistance(sorted, Vec3(2.9f, 0, 0));
    EXPECT_EQ(sorted, (std::vector<Marker*>{a, b, c, d}));
    EXPECT_FLOAT_EQ(TransformFinder::Distance(a, {3, 4, 0}), 4);
}

TEST_F(SceneUtilityTest, TaggedChildrenAreFoundDepthFirstBelowTheParentOnly) {
    GameObject* root = Runtime::CreateObject("root");
    // The parent carries the searched tag as well, to show that the search leaves it out.
    root->SetTag("Leaf");
    GameObject* first = Child(root, "first", "Leaf");
    GameObject* inner = Child(first, "inner", "Leaf");
    // Does not match itself, but the search must still go through it to reach deep.
    GameObject* other = Child(root, "other", "Untagged");
    GameObject* deep = Child(other, "deep", "Leaf");
    EXPECT_EQ(CoreFramework::ChildrenHelper::FindChildWithTag(*root, "Leaf"),
              (std::vector<GameObject*>{first, inner, deep}));
}

TEST_F(SceneUtilityTest, DestroyChildrenRemovesThemAtTheEndOfTheFrame) {
    GameObject* root = Runtime::CreateObject("root");
    for (const char* n : {"a", "b", "c"}) Child(root, n, "Untagged");
    Orvane::Core::Utility::TransformHelper::DestroyChildren(&root->GetTransform());
    EXPECT_EQ(root->GetTransform().Children().size(), 3u);  // still there until the frame ends
    // The children are destroyed when the frame ends, so code that needs an empty parent has to
    // wait for that.
    Step();
    EXPECT_TRUE(root->GetTransform().Children().empty());
    EXPECT_TRUE(root->IsAlive());
    EXPECT_THROW(Orvane::Core::Utility::TransformHelper::DestroyChildren(nullptr), ArgumentNullError);
}

}  // namespace
