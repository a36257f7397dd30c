/*
 * Covers UI helpers, the frame time readout, the log wrapper and the resource repository. The UI
 * tests add components to live objects, trigger a click or an update, and check that destroying
 * the component or its object removes its subscription. The readout test goes one step further and
 * inspects the collected draw list. The repository tests build a real folder tree on disk and
 * point Resources at it for the length of one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScratchDir.h"
#include "TestHarness.h"
#include "core/util/FPSDisplay.h"
#include "core/util/OrvaneDebugger.h"
#include "core/util/ResourceRepository.h"
#include "core/util/UIButton.h"
#include "core/util/UIView.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/NoiseProfile.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SceneDrawCollector.h"
#include "platform/Text.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class CountingButton : public Orvane::Core::UI::UIButton {
public:
    int clicks = 0;

protected:
    void DoAction() override { ++clicks; }
};

class Score : public Orvane::Core::UI::IPresentable {
public:
    int value = 0;
    // Stores the value before raising the event, because the view reads it back from the bound
    // object while the event runs.
    void Set(int v) {
        value = v;
        OnUpdatedEvent();
    }
};

class ScoreView : public Orvane::Core::UI::UIView<Score> {
public:
    std::vector<int> shown;

protected:
    // Records what would be drawn; -1 stands for a view without a bound object.
    void UpdateView() override { shown.push_back(GetBoundObject() ? GetBoundObject()->value : -1); }
};

class UiUtilityTest : public Testing::EngineTest {};

TEST_F(UiUtilityTest, AButtonRunsItsActionOnEveryClickUntilItIsDestroyed) {
    GameObject* obj = Runtime::CreateObject("Buy");
    Button* button = obj->AddComponent<Button>();
    // Added after the Button, because the handler looks for one on its own object as it is added.
    auto* handler = obj->AddComponent<CountingButton>();
    EXPECT_EQ(handler->GetButton(), button);
    button->Click();
    button->Click();
    EXPECT_EQ(handler->clicks, 2);
    // Destroys the handler component and leaves the object and its Button alive, so the click
    // subscriptions can still be counted afterwards.
    Runtime::Destroy(handler);
    Step();
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST_F(UiUtilityTest, AButtonWithoutAUiButtonSaysSo) {
    Runtime::CreateObject("Bare")->AddComponent<CountingButton>();
    // The message is already in the log right after AddComponent, without a frame being stepped.
    EXPECT_TRUE(log.Contains("Button component not found!"));
}

TEST_F(UiUtilityTest, AViewDrawsOnSetupAndOnEveryUpdateUntilDestroyed) {
    Score score;
    score.value = 3;
    auto* view = Runtime::CreateObject("View")->AddComponent<ScoreView>();
    view->Setup(&score);
    score.Set(5);
    // The 3 comes from Setup, which draws at once, and the 5 from the update event.
    EXPECT_EQ(view->shown, (std::vector<int>{3, 5}));
    Runtime::Destroy(&view->GetGameObject());
    Step();
    // Score outlives the view here. A subscription left behind would call into a destroyed view on
    // the next Set.
    EXPECT_TRUE(score.OnUpdatedEvent.Empty());
}

TEST_F(UiUtilityTest, TheFrameTimeReadoutSmoothsAndDrawsAcrossTheTopOverTheUi) {
    GameObject* canvasObj = Runtime::CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    GameObject* label = Runtime::CreateObject("Label");
    label->GetTransform().SetParent(&canvasObj->GetTransform(), false);
    label->AddComponent<RectTransform>();
    // Puts an ordinary canvas item into the draw list, so that finding the readout at the back
    // shows it is drawn after the canvas.
    label->AddComponent<Text>()->text = "HUD";
    auto* fps = Runtime::CreateObject("FPSDisplay")->AddComponent<CoreFramework::FPSDisplay>();
    Step();
    const float afterOne = fps->deltaTime;
    EXPECT_NEAR(afterOne, kDt * 0.1f, 1e-6f);  // a tenth of the way from 0
    // Each frame closes a tenth of the remaining gap. After 201 frames the share left is 0.9 to
    // the power of 201, less than a billionth, so the text shows the full frame time.
    Step(200);
    EXPECT_EQ(fps->Text(), "16.7 ms (60 fps)");

    SceneDrawCollector collector;
    DrawList list;
    collector.Collect(list, {540, 960});
    ASSERT_FALSE(list.ui.empty());
    const auto* item = std::get_if<UiTextItem>(&list.ui.back());  // after the canvas
    // Must be an ASSERT, since get_if returns null for another item type and the lines below
    // dereference it.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "16.7 ms (60 fps)");
    EXPECT_FLOAT_EQ(item->rect.w, 540);
    // The exact height is 19.2, and the fraction is dropped. The text size below uses the same
    // whole number.
    EXPECT_FLOAT_EQ(item->rect.h, 19);  // 960 x 2 / 100 in whole pixels
    EXPECT_FLOAT_EQ(item->pixelSize, 19);
    EXPECT_FLOAT_EQ(item->rect.x, 0);
    EXPECT_FLOAT_EQ(item->rect.y, 0);
    EXPECT_EQ(item->color, glm::vec4(0, 0, 0.5f, 1));
}

TEST_F(UiUtilityTest, TheLogWrapperWritesToTheLog) {
    CoreFramework::OrvaneDebugger::Log("checkpoint 3");
    EXPECT_TRUE(log.Contains("checkpoint 3"));
}

class ResourceRepositoryTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        // The tree holds a profile at the top, one in a subfolder, a text file, and a link whose
        // target lies outside the content root.
        const fs::path res = scratch / "content" / "resources";
        fs::create_directories(res / "Noise" / "More");
        fs::create_directories(scratch / "outside");
        const char* profile = R"({"position": {"x": [{"frequency": 1, "amplitude": 0.5}]}})";
        std::ofstream(res / "Noise" / "Soft.json") << profile;
        std::ofstream(res / "Noise" / "More" / "Hard.json") << profile;
        std::ofstream(res / "Noise" / "notes.txt") << "not a profile";
        std::ofstream(scratch / "outside" / "Secret.json") << profile;
        fs::create_symlink(scratch / "outside" / "Secret.json", res / "Noise" / "Link.json");
        Resources::SetContentRoot(scratch / "content");
    }
    void TearDown() override {
        // The content root is shared state, so it is cleared before the base class tears down and
        // the next test does not read from this folder.
        Resources::SetContentRoot({});
        Testing::EngineTest::TearDown();
    }
    Testing::ScratchDir scratch{"maplewick_repo"};
};

TEST_F(ResourceRepositoryTest, LoadsEveryResourceOfItsKindInsideTheFolderOnceOnFirstUse) {
    // List names files without their extension and includes subfolders. It does not look at the
    // kind of file, so notes appears, but the link is already left out here.
    EXPECT_EQ(Resources::List("Noise"), (std::vector<std::string>{"Noise/More/Hard", "Noise/Soft", "Noise/notes"}));
    Orvane::Core::ResourceRepository::ResourceRepository<NoiseProfile> repo("Noise");
    EXPECT_FALSE(repo.IsInitialized());
    // Building the repository loads nothing; this first call does.
    auto items = repo.Items();
    EXPECT_TRUE(repo.IsInitialized());
    ASSERT_EQ(items.size(), 2u);  // the text file is no profile; the link leads outside
    EXPECT_FLOAT_EQ(items[0]->position[0][0].amplitude, 0.5f);
    // An equal data pointer means that the second call handed out the stored list instead of
    // building another.
    EXPECT_EQ(repo.Items().data(), items.data());  // the same list later
}

TEST_F(ResourceRepositoryTest, RefusesAMissingPathAndFoldersOutsideTheResources) {
    try {
        // Null is refused in the constructor, before any loading is asked for.
        Orvane::Core::ResourceRepository::ResourceRepository<NoiseProfile> repo(nullptr);
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "resourcesPath");
    }
    // Climbing out with a relative path and naming the folder by its absolute path are both
    // refused. A missing folder inside the resources is no error and gives an empty list.
    EXPECT_THROW(Resources::List("../outside"), ResourcePathError);
    EXPECT_THROW(Resources::List((scratch / "outside").string()), ResourcePathError);
    EXPECT_TRUE(Resources::List("Nothing").empty());
}

}  // namespace
