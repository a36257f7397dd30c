/*
 * Checks how the list of levels is read from text and how it maps level numbers, which start at 1,
 * to scene numbers. Two forms are covered: version 1 with one flat array, and version 2 with
 * titled chapters whose levels are numbered on from one chapter to the next. Faulty texts must
 * give no list at all, but problems that carry the path of the field at fault. The tables of
 * faults look for a path and a piece of the message together, so rewording a message can fail a
 * test here.
 */
#include "levels/LevelList.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace Orvane::Maplewick::Levels;

TEST(LevelListTest, MapsLevelNumbersToScenes) {
    const auto r = LevelList::FromText(
        R"({"version": 1, "levels": [{"sceneNum": 1}, {"sceneNum": 12}, {"sceneNum": 12}]})", "levels.json");
    ASSERT_TRUE(r.list.has_value());
    const LevelList& list = *r.list;
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.SceneNumForLevel(1), 1);
    // Two level numbers may share one scene.
    EXPECT_EQ(list.SceneNumForLevel(2), 12);
    EXPECT_EQ(list.SceneNumForLevel(3), 12);
    // With three entries, 0 and 4 are the nearest numbers outside the list; they give no scene
    // instead of the first or last one.
    EXPECT_EQ(list.SceneNumForLevel(0), std::nullopt);
    EXPECT_EQ(list.SceneNumForLevel(4), std::nullopt);
    EXPECT_EQ(LevelList::SceneName(12), "Scene12");
    EXPECT_EQ(LevelList::SceneFileName(12), "Scene12.json");
}

TEST(LevelListTest, BadListsAreReportedAtTheirField) {
    struct Case {
        const char* text;
        const char* path;
        const char* fragment;
    };
    // The path says how deep the fault sits: an entry that is no object is reported at levels[0],
    // a wrong value inside it at levels[0].sceneNum, and text that does not parse at (document). A
    // repeated key is a fault of its own, even where both values would be valid.
    const Case cases[] = {
        {R"({"version": 1, "levels": []})", "levels", "has 0 entries"},
        {R"({"version": 1})", "levels", "is missing"},
        {R"({"version": 1, "levels": [{"sceneNum": -3}]})", "levels[0].sceneNum", "-3 is out of range"},
        {R"({"version": 1, "levels": [{"sceneNum": "4"}]})", "levels[0].sceneNum", "is a string"},
        {R"({"version": 1, "levels": [4]})", "levels[0]", "is a number"},
        {R"({"version": 1, "levels": [{"scene": 4}]})", "levels[0].scene", "not a known field"},
        {R"({"levels": [{"sceneNum": 1}]})", "version", "is missing"},
        {R"({"version": 1, "levels": [{"sceneNum": 1}])", "(document)", "not valid JSON"},
        {R"({"version": 1, "levels": [{"sceneNum": 1, "sceneNum": 2}]})", "levels[0].sceneNum", "duplicate key"},
        {R"({"version": 1, "levels": [{"sceneNum": 1}], "levels": [{"sceneNum": 2}]})", "levels", "duplicate key"},
    };
    for (const auto& c : cases) {
        const auto r = LevelList::FromText(c.text, "levels.json");
        EXPECT_FALSE(r.list.has_value()) << c.text;
        bool found = false;
        for (const auto& p : r.problems) {
            found |= p.path == c.path && p.message.find(c.fragment) != std::string::npos;
            // Holds for each problem of the result, not just for the one the case looks for.
            EXPECT_NE(p.message.find("(expected "), std::string::npos) << p.ToString();
        }
        EXPECT_TRUE(found) << c.text << " -> " << (r.problems.empty() ? "no problem" : r.problems[0].ToString());
    }
}

TEST(LevelListTest, SceneNumbersFromFileNames) {
    struct Case {
        const char* name;
        std::optional<int> num;
    };
    // The spelling must match exactly: a capital S, plain digits without sign or leading zero, and
    // nothing after .json. Scene0 counts as a scene, while 999999 has the right form and is still
    // refused for its size.
    const Case cases[] = {
        {"Scene12.json", 12},           {"Scene0.json", 0},
        {"Scene.json", std::nullopt},   {"Scene012.json", std::nullopt},
        {"scene1.json", std::nullopt},  {"Scene1.json.bak", std::nullopt},
        {"Scene-1.json", std::nullopt}, {"Scene999999.json", std::nullopt},
        {"Scene1a.json", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelList::SceneNumFromFileName(c.name), c.num) << c.name;
}

// The first chapter holds levels 1 and 2, the second 3 to 5. Level 4 is therefore the second entry
// of the second chapter, which the field path, counting from 0, writes as chapters[1].levels[1].
TEST(LevelListTest, ChaptersNumberTheirLevelsOnFromOneToTheNext) {
    const auto r = LevelList::FromText(R"({"version": 2, "chapters": [
        {"title": "The Garden", "levels": [{"sceneNum": 1}, {"sceneNum": 2}]},
        {"title": "Deep Roots", "levels": [{"sceneNum": 7}, {"sceneNum": 3}, {"sceneNum": 4}]}]})",
                                       "levels.json");
    ASSERT_TRUE(r.list.has_value()) << (r.problems.empty() ? "" : r.problems[0].ToString());
    const LevelList& list = *r.list;
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.SceneNumForLevel(3), 7);
    ASSERT_EQ(list.Chapters().size(), 2u);
    EXPECT_EQ(list.Chapters()[0].title, "The Garden");
    EXPECT_EQ(list.Chapters()[0].LastLevel(), 2);
    EXPECT_EQ(list.Chapters()[1].firstLevel, 3);
    EXPECT_EQ(list.Chapters()[1].LastLevel(), 5);
    EXPECT_EQ(list.FieldPathOfLevel(4), "chapters[1].levels[1].sceneNum");
}

// The flat form becomes one chapter with all the levels, yet its field paths stay flat so that
// they match the text as written. Scene 1 may stand here twice; a version 2 list refuses a
// repeated scene.
TEST(LevelListTest, AVersionOneListIsOneChapter) {
    const auto r =
        LevelList::FromText(R"({"version": 1, "levels": [{"sceneNum": 1}, {"sceneNum": 1}]})", "levels.json");
    ASSERT_TRUE(r.list.has_value());
    ASSERT_EQ(r.list->Chapters().size(), 1u);
    EXPECT_EQ(r.list->Chapters()[0].levelCount, 2);
    EXPECT_EQ(r.list->FieldPathOfLevel(2), "levels[1].sceneNum");
}

// A 31-letter title of "é" was refused as 62 characters: titles count characters, not bytes.
TEST(LevelListTest, ChapterTitlesCountCharactersNotBytes) {
    // Builds a complete version 2 list around a title of the given number of letters, so the
    // title's length is all that differs between the call at the limit and the call one above it.
    auto list = [](int letters) {
        std::string title;
        for (int i = 0; i < letters; ++i) title += "\u00e9";
        return LevelList::FromText(
            R"({"version": 2, "chapters": [{"title": ")" + title + R"(", "levels": [{"sceneNum": 1}]}]})",
            "levels.json");
    };
    const auto fits = list(LevelList::MaxTitleLength);
    ASSERT_TRUE(fits.list.has_value()) << (fits.problems.empty() ? "" : fits.problems[0].ToString());
    EXPECT_EQ(fits.list->Chapters()[0].title.size(), 2u * LevelList::MaxTitleLength);  // two bytes each
    const auto over = list(LevelList::MaxTitleLength + 1);
    ASSERT_FALSE(over.list.has_value());
    ASSERT_FALSE(over.problems.empty());
    EXPECT_NE(over.problems[0].message.find(fmt::format("has {} characters", LevelList::MaxTitleLength + 1)),
              std::string::npos)
        << over.problems[0].ToString();
}

TEST(LevelListTest, BadChaptersAreReportedAtTheirField) {
    struct Case {
        const char* text;
        const char* path;
        const char* fragment;
    };
    // The version decides which top-level field is known: levels is refused in version 2 and
    // chapters in version 1. A scene used twice is reported at its second place while the message
    // names the first, even when the two lie in different chapters.
    const Case cases[] = {
        {R"({"version": 2, "chapters": [{"title": "A", "levels": []}]})", "chapters[0].levels", "has 0 entries"},
        {R"({"version": 2, "chapters": []})", "chapters", "has 0 entries"},
        {R"({"version": 2, "chapters": [{"title": "A", "levels": [{"sceneNum": 1}]},
             {"title": "B", "levels": [{"sceneNum": 2}, {"sceneNum": 1}]}]})",
         "chapters[1].levels[1].sceneNum", "scene 1 again, already at chapters[0].levels[0].sceneNum"},
        {R"({"version": 2, "chapters": [{"levels": [{"sceneNum": 1}]}]})", "chapters[0].title", "is missing"},
        {R"({"version": 2, "chapters": [{"title": "", "levels": [{"sceneNum": 1}]}]})", "chapters[0].title",
         "is empty"},
        {R"({"version": 2, "levels": [{"sceneNum": 1}]})", "levels", "not a known field"},
        {R"({"version": 1, "chapters": []})", "chapters", "not a known field"},
        {R"({"version": 3, "levels": [{"sceneNum": 1}]})", "version", "out of range"},
    };
    for (const auto& c : cases) {
        const auto r = LevelList::FromText(c.text, "levels.json");
        EXPECT_FALSE(r.list.has_value()) << c.text;
        bool found = false;
        for (const auto& p : r.problems) found |= p.path == c.path && p.message.find(c.fragment) != std::string::npos;
        EXPECT_TRUE(found) << c.text << " -> " << (r.problems.empty() ? "no problem" : r.problems[0].ToString());
    }
}
