// The shipped first chapter: what each level teaches, and that the levels fit the screen.

#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelRouteCheck.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace Orvane::Maplewick::Levels;

namespace {

// Checks the design rules of the level list against the level files on disk, without running the
// game. Each test loads the whole list anew through LoadChapter, so no state passes between tests
// and their order doesn't matter. The small helpers below answer questions about one level
// definition, and the tests apply them across the list. Winnability comes from the route analysis
// rather than from play.
struct Chapter {
    std::vector<LevelDefinition> levels;  // in list order
    std::vector<int> sceneNums;
};

// Uses EXPECT rather than ASSERT because gtest's fatal assertions only work in functions returning
// void. A list that can't be read therefore marks the test failed and yields an empty chapter,
// which callers must be ready for.
Chapter LoadChapter() {
    Chapter c;
    const auto list = LevelList::FromFile(LevelFixtures::LevelDir() + "/levels.json", "levels.json");
    EXPECT_TRUE(list.list.has_value());
    if (!list.list) return c;
    c.sceneNums = list.list->SceneNums();
    for (int n : c.sceneNums) {
        auto r = LevelLoader::FromFile(LevelFixtures::LevelDir() + "/" + LevelList::SceneFileName(n),
                                       LevelList::SceneFileName(n));
        EXPECT_TRUE(r.Ok()) << LevelList::SceneFileName(n);
        // A level that fails to load still takes a slot, as a default definition, so levels[i]
        // stays paired with sceneNums[i] and the level numbers in later messages stay right.
        c.levels.push_back(r.level.value_or(LevelDefinition{}));
    }
    return c;
}

// Returns the first camera with this code, or null if there is none. The pointer refers into L, so
// it must not outlive the level.
const VirtualCameraDefinition* Camera(const LevelDefinition& L, CameraCode code) {
    for (const auto& c : L.camera.cameras)
        if (c.code == code) return &c;
    return nullptr;
}

bool HasPoison(const LevelDefinition& L) {
    return std::any_of(L.pools.begin(), L.pools.end(), [](const auto& p) { return p.kind == LiquidKind::Poison; });
}

bool ShowsIntro(const LevelDefinition& L, IntroImageKind kind) {
    return std::any_of(L.introImages.begin(), L.introImages.end(), [&](const auto& i) { return i.kind == kind; });
}

}  // namespace

TEST(ChapterOneTest, FirstLevelTeachesTheDragWithNothingToAvoid) {
    const Chapter c = LoadChapter();
    // Must be fatal: levels[0] below would be out of bounds on the empty chapter a failed load
    // returns.
    ASSERT_GE(c.levels.size(), 10u);
    const LevelDefinition& first = c.levels[0];
    EXPECT_TRUE(first.flags.tutorial);
    EXPECT_FALSE(HasPoison(first));
    EXPECT_TRUE(first.rocks.empty() && first.plantTraps.empty());
    EXPECT_EQ(first.roots.size(), 1u);
    for (size_t i = 1; i < c.levels.size(); ++i) EXPECT_FALSE(c.levels[i].flags.tutorial) << "level " << i + 1;
}

TEST(ChapterOneTest, EachNewElementIsIntroducedWhereItFirstAppears) {
    const Chapter c = LoadChapter();
    // Pairs each intro image with a test for whether a level contains what the image explains. A
    // new image kind is only checked once it has an entry here.
    const std::map<IntroImageKind, std::function<bool(const LevelDefinition&)>> element{
        {IntroImageKind::Seed, [](const LevelDefinition& L) { return L.seed.has_value(); }},
        {IntroImageKind::Poison, HasPoison},
        {IntroImageKind::Worms, [](const LevelDefinition& L) { return !L.worms.empty(); }},
        {IntroImageKind::SecondRoot, [](const LevelDefinition& L) { return L.roots.size() >= 2; }},
        {IntroImageKind::Rocks, [](const LevelDefinition& L) { return !L.rocks.empty(); }},
        {IntroImageKind::PlantTrap, [](const LevelDefinition& L) { return !L.plantTraps.empty(); }},
        // Explained where it first takes more than one pool to turn green.
        {IntroImageKind::WaterMarker,
         [](const LevelDefinition& L) {
             return std::count_if(L.pools.begin(), L.pools.end(),
                                  [](const auto& p) { return p.kind == LiquidKind::Water; }) >= 2;
         }},
    };
    for (const auto& [kind, present] : element) {
        const auto first = std::find_if(c.levels.begin(), c.levels.end(), present);
        // Stops before the comparison below, which would otherwise demand that no level shows the
        // image and hide the real cause.
        ASSERT_NE(first, c.levels.end()) << "the chapter never shows element " << static_cast<int>(kind);
        for (auto it = c.levels.begin(); it != c.levels.end(); ++it) {
            // Comparing the two booleans checks both directions. If rocks first appear at index 3,
            // level 4 must show the rocks image and every other level must not, even those that
            // have rocks again.
            EXPECT_EQ(ShowsIntro(*it, kind), it == first)
                << "level " << (it - c.levels.begin()) + 1 << ", image " << static_cast<int>(kind);
        }
    }
}

TEST(ChapterOneTest, ChapterHoldsEveryObstacleAndABonusLevel) {
    const Chapter c = LoadChapter();
    // Each call may be satisfied by a different level, but conditions joined inside one predicate
    // must hold in the same level. An empty chapter gives false, so a failed load can't pass.
    auto any = [&](auto pred) { return std::any_of(c.levels.begin(), c.levels.end(), pred); };
    EXPECT_TRUE(any([](const LevelDefinition& L) { return !L.rocks.empty(); }));
    EXPECT_TRUE(any([](const LevelDefinition& L) { return !L.plantTraps.empty(); }));
    EXPECT_TRUE(any([](const LevelDefinition& L) { return L.flags.bonusLevel && !L.coins.empty(); }));
    EXPECT_TRUE(any([](const LevelDefinition& L) { return L.roots.size() >= 2 && L.flags.blinkRootChoice; }));
    // Several pools, so the pot's marker has something to count.
    EXPECT_TRUE(any([](const LevelDefinition& L) {
        return std::count_if(L.pools.begin(), L.pools.end(),
                             [](const auto& p) { return p.kind == LiquidKind::Water; }) >= 3;
    }));
}

TEST(ChapterOneTest, LevelsFitAPortraitScreenAndDeepOnesScroll) {
    const Chapter c = LoadChapter();
    int deep = 0;
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const LevelDefinition& L = c.levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_NEAR(L.soil.Width(), 9.0f, 0.5f);
        const auto* main = Camera(L, CameraCode::Main);
        const auto* play = Camera(L, CameraCode::Gameplay);
        // Both pointers are dereferenced below, and Camera returns null for a missing code. A
        // failure here ends the test, leaving later levels unchecked.
        ASSERT_TRUE(main && play);
        // 9:16: the view is as tall as 16/9 of the soil's width.
        EXPECT_NEAR(main->viewHeight, L.soil.Width() * 16.0f / 9.0f, 0.5f);
        EXPECT_TRUE(play->followsRoot);
        const auto& f = L.camera.follower;
        // Subtracting half the view height from a camera's centre gives its bottom edge. With a
        // view 16 high and the soil's origin at y = -20, the follower may go no lower than -12.
        const float half = play->viewHeight / 2;
        // The follower never shows the space below the soil, and starts where the gameplay camera is.
        EXPECT_GE(f.MinimumHeight() - half, L.soil.origin.y - 1e-3f);
        EXPECT_FLOAT_EQ(f.maxHeight, play->position.y);
        // The first screen shows the pot on the surface and the root's start.
        EXPECT_GT(main->position.y + main->viewHeight / 2, L.pot.position.y + 3.0f);
        // Only soil taller than the gameplay view needs room to scroll, so a shallower level may
        // have equal minimum and maximum heights.
        if (L.soil.Height() > play->viewHeight) {
            ++deep;
            EXPECT_LT(f.MinimumHeight(), f.maxHeight);
            EXPECT_GE(f.smoothSpeed, 1.0f);  // keeps up with a steady drag
        }
    }
    // Keeps the scrolling checks from passing merely because no level was deep enough to reach
    // them.
    EXPECT_GE(deep, 2);
}

TEST(ChapterOneTest, EveryLevelCanBeWon) {
    const Chapter c = LoadChapter();
    for (size_t i = 0; i < c.levels.size(); ++i) {
        // The report covers both the win and the collectables, so one analysis per level serves
        // both checks.
        const auto report = LevelRouteCheck::Analyse(c.levels[i]);
        EXPECT_TRUE(report.Winnable()) << "level " << i + 1;
        // No worm, coin or seed is bait that can only be taken by touching a hazard.
        EXPECT_TRUE(report.unreachableCollectables.empty()) << "level " << i + 1;
        EXPECT_GE(c.levels[i].tree.fruit.size(), 1u);
    }
}
