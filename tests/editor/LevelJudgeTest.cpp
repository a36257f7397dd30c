/*
 * Checks the editor's judgement of a level without opening a scene: documents are built or changed
 * in memory, judged, and the result is read for load state, messages, route and measures. A
 * judgement describes the document as it was when judged, so the tests call JudgeOf again after
 * each edit they want to see. Messages are matched to elements by kind and index, which is how the
 * editor can place them.
 */
#include "editor/LevelJudge.h"

#include "../levels/LevelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvane::Maplewick::Editor;
using Json = EditorDocument::Json;

namespace {

Judgement JudgeOf(const EditorDocument& doc) {
    return LevelJudge::Judge(doc, "MyLevel.json", LevelFixtures::ContentDir());
}

// Warnings are passed over, so a false result means that no error names the element; a warning may
// still do so.
bool Names(const Judgement& j, ElementRef element) {
    return std::any_of(j.messages.begin(), j.messages.end(),
                       [&](const JudgeMessage& m) { return !m.warning && m.element == element; });
}

// The editor's first session: from nothing to a level the game plays, the checker's complaint
// about the missing water going away once the pools are there.
TEST(LevelJudge, AnEmptyLevelBecomesPlayableAsItsPartsAreAdded) {
    EditorDocument doc = EditorDocument::Empty();
    Judgement j = JudgeOf(doc);
    // A level that does not load still gets a full judgement, with a route line that can be shown
    // as it stands.
    EXPECT_FALSE(j.loads);
    EXPECT_FALSE(j.route.found);
    EXPECT_NE(j.RouteLine().find("no route"), std::string::npos);

    ASSERT_TRUE(doc.Add(ElementKind::Soil, {0, 0}));
    ASSERT_TRUE(doc.Add(ElementKind::Root, {0, -0.5f}));
    ASSERT_TRUE(doc.Add(ElementKind::Pool, {0, -9}, "FinishWater"));
    j = JudgeOf(doc);
    // Without water the root has nothing to fill the pot with: the message is the root's.
    ASSERT_TRUE(Names(j, {ElementKind::Root, 0})) << (j.messages.empty() ? "" : j.messages[0].path);
    EXPECT_FALSE(j.Playable());

    ASSERT_TRUE(doc.Add(ElementKind::Pool, {-1.5f, -3}, "Water"));
    ASSERT_TRUE(doc.Add(ElementKind::Pool, {1.5f, -6}, "Water"));
    j = JudgeOf(doc);
    EXPECT_FALSE(Names(j, {ElementKind::Root, 0}));
    EXPECT_TRUE(j.Playable()) << (j.messages.empty() ? "" : j.messages[0].path + ": " + j.messages[0].text);
    ASSERT_TRUE(j.route.found);
    EXPECT_EQ(j.route.rootIndex, 0);
    EXPECT_GE(j.route.waypoints.size(), 3u);
    // The document holds three pools, but the finishing water is not counted as available: two
    // ordinary pools are, and one of them is enough to fill the pot.
    EXPECT_EQ(j.measures.poolsNeeded, 1);
    EXPECT_EQ(j.measures.poolsAvailable, 2);
    // The root sits at -0.5 and the finishing water at -9, a drop of 8.5, so the bound of 8
    // demands a route that covers nearly the whole way down.
    EXPECT_GT(j.measures.routeLength, 8.0f);
}

TEST(LevelJudge, MessagesStandBesideTheElementTheyName) {
    EditorDocument doc(Json::parse(LevelFixtures::MinimalLevel().dump()));
    ASSERT_TRUE(JudgeOf(doc).Playable());

    // A pool pushed out of the soil: the loader names that pool.
    ASSERT_TRUE(doc.Move({ElementKind::Pool, 1}, {0, 20}));
    Judgement j = JudgeOf(doc);
    EXPECT_FALSE(j.loads);
    EXPECT_TRUE(Names(j, {ElementKind::Pool, 1}));
    // Puts pool 1 back into the soil, so the next case starts from a level that loads and any
    // complaint comes from the poison alone.
    ASSERT_TRUE(doc.Undo());

    // Poison over the finishing water: the route check's message is the roots'.
    ASSERT_TRUE(doc.Add(ElementKind::Pool, {0, -7.5f}, "Poison"));
    // The minimal level has pools 0 to 2, so the one just added is index 3.
    ASSERT_TRUE(doc.Resize({ElementKind::Pool, 3}, {4.0f, 2.0f}));
    j = JudgeOf(doc);
    // The level loads and yet cannot be won. This separates the route check's errors from the
    // loader's, which stopped the pool case above before any route was sought.
    EXPECT_TRUE(j.loads);
    EXPECT_TRUE(Names(j, {ElementKind::Root, 0}));
    EXPECT_FALSE(j.route.found);
    EXPECT_FALSE(j.route.failure.empty());
    EXPECT_NE(j.RouteLine().find(j.route.failure), std::string::npos);
}

TEST(LevelJudge, UnknownFieldsAreKeptButNamed) {
    Json level = Json::parse(LevelFixtures::MinimalLevel().dump());
    level["pools"][0]["note"] = "kept";
    EditorDocument doc(level);
    const Judgement j = JudgeOf(doc);
    EXPECT_FALSE(j.Playable());
    EXPECT_TRUE(Names(j, {ElementKind::Pool, 0}));
    // The field blocks playing but must survive a save, so that opening a level in the editor
    // never drops data. The space after the colon belongs to the indented layout of ToText; a
    // plain dump() writes none.
    EXPECT_NE(doc.ToText().find("\"note\": \"kept\""), std::string::npos);
}

TEST(LevelJudge, ShippedLevelsJudgeAsTheCheckerDoes) {
    for (int scene : {1, 12, 24}) {
        const std::string path = LevelFixtures::LevelDir() + "/Scene" + std::to_string(scene) + ".json";
        std::string error;
        const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(path, error);
        ASSERT_TRUE(text) << error;
        auto opened = EditorDocument::FromText(*text);
        ASSERT_TRUE(opened.document) << opened.error;
        // Each level is judged under the fixed name in JudgeOf rather than its own file name, so
        // the verdict has to follow from the content.
        const Judgement j = JudgeOf(*opened.document);
        EXPECT_TRUE(j.Playable()) << scene;
        EXPECT_TRUE(j.route.found) << scene;
    }
}

}  // namespace
