// The shipped chapters: what each level teaches, how the difficulty climbs within a chapter, and
// that the levels fit the screen.

#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelDifficulty.h"
#include "levels/LevelRouteCheck.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

using namespace Orvane::Maplewick::Levels;

namespace {

struct Chapter {
    std::vector<LevelDefinition> levels;  // in list order
    std::vector<int> sceneNums;
    std::vector<LevelChapter> chapters;
    // The levels of chapter `c`.
    std::vector<LevelDefinition> Of(size_t c) const {
        const auto& ch = chapters[c];
        return {levels.begin() + (ch.firstLevel - 1), levels.begin() + ch.LastLevel()};
    }
};

Chapter LoadChapter() {
    Chapter c;
    const auto list = LevelList::FromFile(LevelFixtures::LevelDir() + "/levels.json", "levels.json");
    EXPECT_TRUE(list.list.has_value());
    if (!list.list) return c;
    c.sceneNums = list.list->SceneNums();
    c.chapters = list.list->Chapters();
    for (int n : c.sceneNums) {
        auto r = LevelLoader::FromFile(LevelFixtures::LevelDir() + "/" + LevelList::SceneFileName(n),
                                       LevelList::SceneFileName(n));
        EXPECT_TRUE(r.Ok()) << LevelList::SceneFileName(n);
        c.levels.push_back(r.level.value_or(LevelDefinition{}));
    }
    return c;
}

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

TEST(ChaptersTest, FirstLevelTeachesTheDragWithNothingToAvoid) {
    const Chapter c = LoadChapter();
    ASSERT_GE(c.levels.size(), 10u);
    const LevelDefinition& first = c.levels[0];
    EXPECT_TRUE(first.flags.tutorial);
    EXPECT_FALSE(HasPoison(first));
    EXPECT_TRUE(first.rocks.empty() && first.plantTraps.empty());
    EXPECT_EQ(first.roots.size(), 1u);
    for (size_t i = 1; i < c.levels.size(); ++i) EXPECT_FALSE(c.levels[i].flags.tutorial) << "level " << i + 1;
}

TEST(ChaptersTest, EachNewElementIsIntroducedWhereItFirstAppears) {
    const Chapter c = LoadChapter();
    const std::map<IntroImageKind, std::function<bool(const LevelDefinition&)>> element{
        {IntroImageKind::Seed, [](const LevelDefinition& L) { return L.seed.has_value(); }},
        {IntroImageKind::Poison, HasPoison},
        {IntroImageKind::Worms, [](const LevelDefinition& L) { return !L.worms.empty(); }},
        {IntroImageKind::SecondRoot, [](const LevelDefinition& L) { return L.roots.size() >= 2; }},
        {IntroImageKind::Rocks, [](const LevelDefinition& L) { return !L.rocks.empty(); }},
        {IntroImageKind::PlantTrap, [](const LevelDefinition& L) { return !L.plantTraps.empty(); }},
        // Every level seals its finishing water until the marker is green, so the first explains it.
        {IntroImageKind::WaterMarker,
         [](const LevelDefinition& L) {
             return std::all_of(L.roots.begin(), L.roots.end(),
                                [&](const RootDefinition& r) { return LevelRouteCheck::RequiredWater(L, r) >= 1; });
         }},
    };
    for (const auto& [kind, present] : element) {
        const auto first = std::find_if(c.levels.begin(), c.levels.end(), present);
        ASSERT_NE(first, c.levels.end()) << "the chapter never shows element " << static_cast<int>(kind);
        for (auto it = c.levels.begin(); it != c.levels.end(); ++it) {
            EXPECT_EQ(ShowsIntro(*it, kind), it == first)
                << "level " << (it - c.levels.begin()) + 1 << ", image " << static_cast<int>(kind);
        }
    }
}

TEST(ChaptersTest, FourTitledChaptersOfTwelve) {
    const Chapter c = LoadChapter();
    ASSERT_EQ(c.chapters.size(), 4u);
    std::set<std::string> titles;
    for (const auto& ch : c.chapters) {
        EXPECT_EQ(ch.levelCount, 12) << ch.title;
        EXPECT_FALSE(ch.title.empty());
        titles.insert(ch.title);
    }
    EXPECT_EQ(titles.size(), 4u);
}

TEST(ChaptersTest, EachChapterHoldsEveryObstacleAndABonusLevel) {
    const Chapter c = LoadChapter();
    for (size_t k = 0; k < c.chapters.size(); ++k) {
        SCOPED_TRACE(c.chapters[k].title);
        const auto levels = c.Of(k);
        auto count = [&](auto pred) { return std::count_if(levels.begin(), levels.end(), pred); };
        EXPECT_GE(count([](const LevelDefinition& L) { return !L.rocks.empty(); }), 1);
        EXPECT_GE(count([](const LevelDefinition& L) { return !L.plantTraps.empty(); }), 1);
        EXPECT_GE(count([](const LevelDefinition& L) { return !L.worms.empty(); }), 1);
        EXPECT_GE(count(HasPoison), 1);
        EXPECT_GE(count([](const LevelDefinition& L) { return L.roots.size() >= 2 && L.flags.blinkRootChoice; }), 1);
        // Several pools, so the pot's marker has something to count.
        EXPECT_GE(count([](const LevelDefinition& L) {
                      return std::count_if(L.pools.begin(), L.pools.end(),
                                           [](const auto& p) { return p.kind == LiquidKind::Water; }) >= 3;
                  }),
                  1);
        // One bonus level: coins, and no seed, since a bonus win stores none.
        EXPECT_EQ(count([](const LevelDefinition& L) { return L.flags.bonusLevel; }), 1);
        for (const auto& L : levels)
            if (L.flags.bonusLevel) {
                EXPECT_TRUE(!L.coins.empty() && !L.seed) << L.name;
            }
        // Most normal levels of the later chapters hold a seed, so seed sets come round every few
        // wins (the first chapter hands out its seeds sparingly while it teaches).
        if (k == 0) continue;
        const auto normal = count([](const LevelDefinition& L) { return !L.flags.bonusLevel; });
        const auto seeded = count([](const LevelDefinition& L) { return !L.flags.bonusLevel && L.seed; });
        EXPECT_GE(seeded * 4, normal * 3);
    }
}

// The later chapters bring three roots to choose from and longer deep digs. A choice of three
// comes first on a level with nothing else to avoid.
TEST(ChaptersTest, LaterChaptersIntroduceThreeRootsAloneAndDigDeeper) {
    const Chapter c = LoadChapter();
    for (size_t k = 1; k < c.chapters.size(); ++k) {
        SCOPED_TRACE(c.chapters[k].title);
        const auto levels = c.Of(k);
        const auto three =
            std::find_if(levels.begin(), levels.end(), [](const LevelDefinition& L) { return L.roots.size() == 3; });
        ASSERT_NE(three, levels.end());
        if (k == 1) {
            EXPECT_TRUE(!HasPoison(*three) && three->rocks.empty() && three->plantTraps.empty());
        }
        EXPECT_GE(
            std::count_if(levels.begin(), levels.end(), [](const LevelDefinition& L) { return L.roots.size() == 3; }),
            2);
        const float deepest =
            std::accumulate(levels.begin(), levels.end(), 0.0f,
                            [](float d, const LevelDefinition& L) { return std::max(d, L.soil.Height()); });
        EXPECT_GT(deepest, c.Of(k - 1).back().soil.Height());
    }
}

// Within each chapter the normal levels get harder: the last four ask for a longer route, pass
// more hazards closely and need more pools than the first four.
TEST(ChaptersTest, DifficultyRisesWithinEachChapter) {
    const Chapter c = LoadChapter();
    for (size_t k = 0; k < c.chapters.size(); ++k) {
        SCOPED_TRACE(c.chapters[k].title);
        std::vector<LevelMeasures> m;
        for (const auto& L : c.Of(k))
            if (!L.flags.bonusLevel) m.push_back(LevelDifficulty::Measure(L));
        ASSERT_GE(m.size(), 8u);
        auto mean = [&](size_t from, auto field) {
            double sum = 0;
            for (size_t i = from; i < from + 4; ++i) sum += static_cast<double>(field(m[i]));
            return sum / 4;
        };
        const size_t late = m.size() - 4;
        auto length = [](const LevelMeasures& x) { return x.routeLength; };
        auto near = [](const LevelMeasures& x) { return x.hazardsNear; };
        auto pools = [](const LevelMeasures& x) { return x.poolsNeeded; };
        EXPECT_GT(mean(late, length), mean(0, length) * 1.5);
        EXPECT_GT(mean(late, near), mean(0, near));
        EXPECT_GT(mean(late, pools), mean(0, pools));
        for (const auto& x : m) EXPECT_TRUE(x.Warnings().empty());
    }
}

TEST(ChaptersTest, LevelsFitAPortraitScreenAndDeepOnesScroll) {
    const Chapter c = LoadChapter();
    int deep = 0;
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const LevelDefinition& L = c.levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_NEAR(L.soil.Width(), 9.0f, 0.5f);
        const auto* main = Camera(L, CameraCode::Main);
        const auto* play = Camera(L, CameraCode::Gameplay);
        ASSERT_TRUE(main && play);
        // 9:16: the view is as tall as 16/9 of the soil's width.
        EXPECT_NEAR(main->viewHeight, L.soil.Width() * 16.0f / 9.0f, 0.5f);
        EXPECT_TRUE(play->followsRoot);
        const auto& f = L.camera.follower;
        const float half = play->viewHeight / 2;
        // The follower never shows the space below the soil, and starts where the gameplay camera is.
        EXPECT_GE(f.MinimumHeight() - half, L.soil.origin.y - 1e-3f);
        EXPECT_FLOAT_EQ(f.maxHeight, play->position.y);
        // The first screen shows the pot on the surface and the root's start.
        EXPECT_GT(main->position.y + main->viewHeight / 2, L.pot.position.y + 3.0f);
        if (L.soil.Height() > play->viewHeight) {
            ++deep;
            EXPECT_LT(f.MinimumHeight(), f.maxHeight);
            EXPECT_GE(f.smoothSpeed, 1.0f);  // keeps up with a steady drag
        }
    }
    EXPECT_GE(deep, 2);
}

TEST(ChaptersTest, EveryLevelCanBeWon) {
    const Chapter c = LoadChapter();
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const auto report = LevelRouteCheck::Analyse(c.levels[i]);
        // Every root, so that a choice of roots is a choice of ways, not a trap.
        for (size_t r = 0; r < report.roots.size(); ++r)
            EXPECT_TRUE(report.roots[r].Winnable()) << "level " << i + 1 << ", root " << r;
        // No worm, coin or seed is bait that can only be taken by touching a hazard.
        EXPECT_TRUE(report.unreachableCollectables.empty()) << "level " << i + 1;
        EXPECT_GE(c.levels[i].tree.fruit.size(), 1u);
    }
}

// What the player unlocks in the shop shows in the levels that leave the tree to them.
TEST(ChaptersTest, AtLeastHalfTheLevelsLeaveTheTreeKindToThePlayer) {
    const Chapter c = LoadChapter();
    ASSERT_FALSE(c.levels.empty());
    const auto open = std::count_if(c.levels.begin(), c.levels.end(), [](const auto& L) { return !L.tree.kind; });
    EXPECT_GE(2 * open, static_cast<long>(c.levels.size())) << open << " of " << c.levels.size();
}
