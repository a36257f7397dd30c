/*
 * Drives the level editor from the outside: scripted taps, presses and drags go in, and the tests
 * read back the view's document, its verdict, the labels on screen and the files on disk. Each
 * test calls Open first, because the helpers convert positions through the view that Open finds.
 * After that, Button and TapWorld send a tap and step a few frames before anything is checked.
 * Files are written under the fixture's scratch folder, so opening a level, saving it and closing
 * the editor can be compared byte for byte or element by element.
 */
#include "editor/EditorView.h"

#include "editor/EditorScene.h"
#include "levels/HintLine.h"
#include "levels/LevelLoader.h"

#include "../levels/LevelFixtures.h"
#include "ScratchDir.h"
#include "TestHarness.h"

#include "platform/RectTransform.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Orvane::Maplewick::Editor;
using Engine::Runtime;

// The editor scene on a phone-shaped screen, driven by a scripted pointer as a player would.
class EditorViewTest : public Testing::EngineTest {
protected:
    // Replaces the caller's content and user level folders, so a test only has to set the document
    // and, where it matters, the save path. The checks inside are ASSERTs, which is why this
    // returns void: they end this helper when they fail, not the calling test.
    void Open(EditorScene::Opening opening) {
        opening.contentDir = LevelFixtures::ContentDir();
        opening.userLevels = scratch.Path() / "levels";
        // The options are captured by copy because the builder is stored with the registration and
        // runs only when the scene is loaded, and it must not refer to this function's parameter.
        Runtime::RegisterScene(EditorScene::kSceneName,
                               [opening](Engine::Scene& scene) { EditorScene::Build(scene, opening); });
        ASSERT_TRUE(Runtime::LoadSceneNow(EditorScene::kSceneName));
        Step(2);
        view = Runtime::FindObjectOfType<EditorView>();
        ASSERT_NE(view, nullptr);
    }
    // Finds the button by its object name and taps the centre of its rectangle on screen, so the
    // tap goes through the same hit testing as a finger rather than calling a handler directly.
    void Button(const char* name) {
        Engine::GameObject* obj = Runtime::Find(name);
        ASSERT_NE(obj, nullptr) << name;
        TapNow(Engine::RectTransform::ScreenRectOf(*obj).Center());
        Step(3);
    }
    // The world position is converted at the moment of the tap, so it stays right after the view
    // has been panned.
    void TapWorld(glm::vec2 world) {
        TapNow(view->WorldToScreen(world));
        Step(3);
    }
    // Placing takes two taps: the first picks what to add, the second says where it goes.
    void AddAt(const char* button, glm::vec2 world) {
        Button(button);
        TapWorld(world);
    }
    // The texts of the labels standing beside elements.
    std::vector<std::string> Beside() const {
        std::vector<std::string> texts;
        // Labels are recognised by an object name that begins with "Message"; rfind with position
        // 0 tests only the start of the name. Renaming those objects would leave this list empty
        // and make the negative checks pass for nothing.
        for (auto* text : Runtime::FindObjectsOfType<Engine::Text>())
            if (text->GetGameObject().Name().rfind("Message", 0) == 0) texts.push_back(text->GetText());
        return texts;
    }
    bool BesideMentions(const std::string& fragment) const {
        for (const auto& t : Beside())
            if (t.find(fragment) != std::string::npos) return true;
        return false;
    }

    Testing::ScratchDir scratch{"maplewick-editor"};
    // Not owned here. It is null until Open has looked it up in the loaded scene.
    EditorView* view = nullptr;
};

TEST_F(EditorViewTest, FromAnEmptyLevelToOneTheGameWins) {
    Open({});
    AddAt("AddSoil", {0, -5});
    AddAt("AddRoot", {0, -0.5f});
    AddAt("AddFinish", {0, -9});
    // With the pot, the tree, its fruit and the cameras' floor and ceiling of the empty level.
    ASSERT_EQ(view->Document().Elements().size(), 8u) << view->Document().ToText();
    // No water yet: the root's message stands beside it, and there is no route.
    EXPECT_TRUE(BesideMentions("roots[0]"));
    EXPECT_FALSE(view->Verdict().Playable());
    auto* route = Runtime::FindObjectOfType<Orvane::Maplewick::Levels::HintLine>();
    ASSERT_NE(route, nullptr);
    EXPECT_FALSE(route->IsShown());

    AddAt("AddWater", {-1.5f, -3});
    AddAt("AddWater", {1.5f, -6});
    EXPECT_FALSE(BesideMentions("roots[0]"));
    EXPECT_TRUE(view->Verdict().Playable());
    EXPECT_TRUE(route->IsShown());
    // The line drawn in the scene must be the verdict's own route, point for point, not merely
    // some visible line.
    EXPECT_EQ(route->Route(), view->Verdict().route.waypoints);

    Button("ToolSave");
    ASSERT_FALSE(view->SavePath().empty());
    EXPECT_EQ(view->SavePath(), scratch.Path() / "levels" / "MyLevel1.json");
    // The file is read back through the game's loader, so the save is tested from disk and not
    // from the document still held in memory.
    const auto saved = Orvane::Maplewick::Levels::LevelLoader::FromFile(view->SavePath(), "MyLevel1.json");
    EXPECT_TRUE(saved.Ok());
}

TEST_F(EditorViewTest, DraggingMovesOneElementAsOneUndoStep) {
    EditorScene::Opening opening;
    opening.document = EditorDocument(EditorDocument::Json::parse(LevelFixtures::MinimalLevel().dump()));
    Open(std::move(opening));
    const auto before = view->Document().Level();
    const glm::vec2 from = view->WorldToScreen({2, -6});
    // Three points make one gesture: 120 pixels to the right and 30 down, as screen y grows
    // upwards. Drag returns the time at which the gesture ends, and the frames are stepped a
    // little past it so that the release is handled too.
    const double end = input->Drag(Now(), {from, from + glm::vec2{60, 0}, from + glm::vec2{120, -30}}, 400);
    StepSeconds(end - Now() + 0.1);
    const auto centre = view->Document().AnchorOf({ElementKind::Pool, 1});
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->x, 2.5f);
    EXPECT_LT(centre->y, -6.1f);
    // The other pools stayed.
    EXPECT_EQ(view->Document().Level()["pools"][0], before["pools"][0]);
    // The drag passed through several positions, yet a single undo has to restore the whole level.
    // If each move were recorded on its own, this would only go back part of the way.
    Button("ToolUndo");
    EXPECT_EQ(view->Document().Level(), before);
}

TEST_F(EditorViewTest, ALongPressDeletesWhatItIsOnAndADragOnTheGroundPans) {
    EditorScene::Opening opening;
    opening.document = EditorDocument(EditorDocument::Json::parse(LevelFixtures::MinimalLevel().dump()));
    Open(std::move(opening));
    const glm::vec2 pool = view->WorldToScreen({0, -4});
    input->Press(Now(), pool);
    // Held 0.2 s beyond the threshold, so that frame rounding cannot leave the press just short of
    // it.
    StepSeconds(EditorView::kLongPressSeconds + 0.2);
    input->Release(Now(), pool);
    Step(2);
    EXPECT_EQ(view->Document().Level()["pools"].size(), 2u);
    // A short tap selects and deletes nothing.
    TapWorld({2, -6});
    EXPECT_EQ(view->Document().Level()["pools"].size(), 2u);
    ASSERT_TRUE(view->Selected());
    // This pool had index 1 in the minimal level. Deleting the pool at index 0 moved it down by
    // one, so a reference kept from before a deletion would point at the wrong element.
    EXPECT_EQ(*view->Selected(), (ElementRef{ElementKind::Pool, 0}));

    const auto level = view->Document().Level();
    const glm::vec2 ground = view->WorldToScreen({-3.5f, -8});
    const glm::vec2 worldBefore = view->ScreenToWorld(ground);
    const double end = input->Drag(Now(), {ground, ground + glm::vec2{0, 100}}, 400);
    StepSeconds(end - Now() + 0.1);
    // The drag began on bare ground, so it may move only the camera; comparing the whole level
    // catches an edit to any element.
    EXPECT_EQ(view->Document().Level(), level);
    // The ground followed the finger: the same screen point now shows a lower place.
    EXPECT_LT(view->ScreenToWorld(ground).y, worldBefore.y - 0.5f);
}

}  // namespace

namespace {

// "Play" saves first, and hands over only a level the checker accepts.
TEST_F(EditorViewTest, PlayHandsOverOnlyALevelTheCheckerAccepts) {
    std::vector<std::pair<std::filesystem::path, bool>> asked;
    // The action is static, so it is shared by every EditorView, and here it records the request
    // in a local list instead of starting the game.
    EditorView::playAction = [&](const std::filesystem::path& file, bool watch) { asked.emplace_back(file, watch); };
    EditorScene::Opening opening;
    opening.document = EditorDocument(EditorDocument::Json::parse(LevelFixtures::MinimalLevel().dump()));
    Open(std::move(opening));
    Button("ToolWatch");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].second);
    EXPECT_TRUE(std::filesystem::exists(asked[0].first));

    // Poison over the finishing water: saved, but not played.
    AddAt("AddPoison", {0, -9});
    Button("ToolPlay");
    // Still the one request from the watch button: the poisoned level was not handed over.
    EXPECT_EQ(asked.size(), 1u);
    std::string error;
    const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(asked[0].first, error);
    ASSERT_TRUE(text) << error;
    const auto saved = EditorDocument::FromText(*text);
    ASSERT_TRUE(saved.document);
    // The three pools of the minimal level plus the poison make four, so the refused level did
    // reach the same file.
    EXPECT_EQ(saved.document->Level()["pools"].size(), 4u);
    // Cleared because the action outlives this test while the list it refers to does not.
    EditorView::playAction = nullptr;
}

}  // namespace

namespace {

// Quitting or leaving the editor never loses an edit, and never writes over the level itself.
TEST_F(EditorViewTest, EditsNotSavedAreKeptBesideTheLevelWhenTheEditorCloses) {
    const auto level = scratch.Path() / "Mine.json";
    const std::string original =
        EditorDocument(EditorDocument::Json::parse(LevelFixtures::MinimalLevel().dump())).ToText();
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the editor opens.
    std::ofstream(level) << original;
    EditorScene::Opening opening;
    opening.document = *EditorDocument::FromText(original).document;
    opening.savePath = level;
    Open(std::move(opening));
    AddAt("AddRock", {-2, -5});
    // Closes the editor while the added rock is still unsaved. The copy must exist by the time
    // this returns, under the level's full file name with ".unsaved" appended, while the level
    // file itself keeps its original text.
    Runtime::Reset();
    const auto kept = scratch.Path() / "Mine.json.unsaved";
    ASSERT_TRUE(std::filesystem::exists(kept));
    std::string error;
    const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(kept, error);
    ASSERT_TRUE(text);
    EXPECT_EQ(EditorDocument::FromText(*text).document->Level()["rocks"].size(), 1u);
    EXPECT_EQ(*Orvane::Maplewick::Levels::LevelLoader::ReadFileText(level, error), original);

    // Saved, nothing is left over.
    std::filesystem::remove(kept);
    Runtime::SetInputSource(input);  // the reset let go of the scripted pointer
    EditorScene::Opening again;
    again.document = *EditorDocument::FromText(original).document;
    again.savePath = level;
    Open(std::move(again));
    AddAt("AddRock", {-2, -5});
    Button("ToolSave");
    Runtime::Reset();
    EXPECT_FALSE(std::filesystem::exists(kept));
    const auto saved = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(level, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(EditorDocument::FromText(*saved).document->Level()["rocks"].size(), 1u);
}

}  // namespace
