/*
 * Checks the UI from rectangle placement up to clicks and automatic layout. The fixture makes one
 * root Canvas, and its helpers hang elements below it. Tests then either read rectangles straight
 * away or feed pointer input, step frames and look at the result. At the 540 by 960 screen used by
 * most cases one canvas unit is one pixel, with y growing upwards, so expected rectangles can be
 * worked out by hand from anchors, pivot, position and size.
 */
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include "TestHarness.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GridLayoutGroup.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UIEventSystem.h"

using namespace Engine;

namespace {
class CanvasTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Runtime::CreateObject("Canvas")->AddComponent<Canvas>();
    }
    // A child element of `parent` with anchors, pivot, position and size.
    RectTransform* Element(const char* name, GameObject* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos,
                           Vec2 sizeDelta) {
        auto* go = Runtime::CreateObject(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(aMin, aMax);
        rt->pivot = pivot;
        rt->SetAnchoredPosition(pos);
        rt->sizeDelta = sizeDelta;
        return rt;
    }
    // Both anchors are at the parent's bottom left corner and the pivot is central, so `center`
    // reads directly as canvas coordinates under a root canvas. The Image is what makes the box a
    // target for pointer hits.
    Image* Box(const char* name, GameObject* parent, Vec2 center, Vec2 size) {
        auto* rt = Element(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, center, size);
        return rt->GetGameObject().AddComponent<Image>();
    }
    GameObject* Root() { return &canvas->GetGameObject(); }
    Canvas* canvas = nullptr;
};

void ExpectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}
}  // namespace

// On each axis the anchor point plus pos gives the pivot's place, and the rectangle extends around
// it. For the badge the anchor is (540, 960), the pivot lands on (530, 940), and a pivot of (1, 1)
// puts the 80 by 40 box below and left of it: (450, 900) to (530, 940). For the stretched case 540
// - 40 = 500 wide and 960 - 60 = 900 high, centred.
TEST_F(CanvasTest, AnchorsAndPivotsPlaceRectangles) {
    struct Case {
        const char* what;
        Vec2 aMin, aMax, pivot, pos, size;
        Vec2 min, max;
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {220, 455}, {320, 505}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}, {20, 30}, {520, 930}},
        {"top-right corner badge", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {80, 40}, {450, 900}, {530, 940}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 120}, {0, 30}, {540, 150}},
        {"pivot offsets position", {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10}, {100, 100}, {280, 490}, {380, 590}},
    };
    for (const auto& c : cases) {
        auto* rt = Element(c.what, Root(), c.aMin, c.aMax, c.pivot, c.pos, c.size);
        SCOPED_TRACE(c.what);
        ExpectRect(rt->ScreenRect(), c.min, c.max);
    }
}

TEST_F(CanvasTest, ChildrenAreLaidOutInTheParentAndScaledAboutItsPivot) {
    auto* panel = Element("panel", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});
    auto* child = Element("child", &panel->GetGameObject(), {0, 0}, {0, 1}, {0, .5f}, {10, 0}, {50, -20});
    // The panel covers (170, 430) to (370, 530). The child starts 10 in from its left edge, and
    // its height is 100 - 20 = 80 around the middle at 480.
    ExpectRect(child->ScreenRect(), {180, 440}, {230, 520});
    panel->GetTransform().SetLocalScale({2, 2, 1});  // a punch-scale tween on the panel
    ExpectRect(panel->ScreenRect(), {70, 380}, {470, 580});
    // Scaling works about the panel's pivot at (270, 480), so the child's left edge at 180, which
    // is 90 away, moves to 270 - 180 = 90.
    ExpectRect(child->ScreenRect(), {90, 400}, {190, 560});
    EXPECT_EQ(child->LocalRect().Size(), Vec2(50, 80));  // the layout size is unscaled
    // The child's y anchors span the 100-high panel, so a height of 40 corresponds to a
    // sizeDelta.y of -60, not 40.
    child->SetSize({30, 40});                            // whatever the anchors
    EXPECT_EQ(child->LocalRect().Size(), Vec2(30, 40));
}

// The scale is the smaller of width / 540 and height / 960. At 1080 by 1920 both are 2, so the
// 100-unit corner box covers 200 pixels. At 1080 by 960 they are 2 and 1, and the 1 wins.
TEST_F(CanvasTest, CanvasScalesSoTheReferenceAreaFitsTheScreen) {
    auto* rt = Element("e", Root(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    auto* img = rt->GetGameObject().AddComponent<Image>();
    img->cornerRadius = 16;
    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    ExpectRect(rt->ScreenRect(), {880, 1720}, {1080, 1920});
    EXPECT_FLOAT_EQ(img->CornerRadiusPixels(), 32.0f);
    Screen::SetSize(1080, 960);  // a wide window: the height limits, the canvas grows wider
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    EXPECT_EQ(canvas->CanvasSize(), Vec2(1080, 960));
    ExpectRect(rt->ScreenRect(), {980, 860}, {1080, 960});
}

TEST_F(CanvasTest, GroupAlphaMultipliesDownTheHierarchy) {
    auto* outer = Element("outer", Root(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    auto* inner = Element("inner", &outer->GetGameObject(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    auto* img = inner->GetGameObject().AddComponent<Image>();
    img->color = {1, 0, 0, 0.8f};
    outer->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* g2 = inner->GetGameObject().AddComponent<CanvasGroup>();
    g2->alpha = 0.5f;
    // 0.8 from the image times 0.5 from each of the two groups is 0.2. When the inner group
    // ignores its parents, the outer factor drops out and 0.8 * 0.5 = 0.4 remains. The colour
    // channels are not dimmed.
    EXPECT_FLOAT_EQ(img->DrawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(img->DrawColor().r, 1.0f);
    g2->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(img->DrawColor().a, 0.4f);
}

TEST_F(CanvasTest, PointerOverUIFollowsRaycastTargetsGroupsAndCanvases) {
    auto* img = Box("img", Root(), {100, 100}, {100, 100});
    auto* label = Runtime::CreateObject("label");
    label->GetTransform().SetParent(&Root()->GetTransform(), false);
    label->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    label->AddComponent<Text>()->text = "LEVEL 1";  // labels are not raycast targets
    // Moves the pointer and asks at once, with no step in between, so the answer has to reflect
    // the current state of the hierarchy.
    auto over = [&](Vec2 p) {
        InputState::PushMouseMove(p);
        return UIEventSystem::IsPointerOverUI(UIEventSystem::kMousePointerId);
    };
    EXPECT_TRUE(over({100, 100}));
    EXPECT_TRUE(over({50, 150}));  // edges count
    EXPECT_FALSE(over({200, 100}));
    // The label lies around the middle of the canvas, well away from the image, so a hit here
    // could come only from the text.
    EXPECT_FALSE(over({270, 480}));  // on the label only
    img->raycastTarget = false;
    EXPECT_FALSE(over({100, 100}));
    // Each blocker is undone before the next one is tried, so every failed hit has a single cause.
    img->raycastTarget = true;
    img->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(over({100, 100}));
    img->GetGameObject().GetComponent<CanvasGroup>()->blocksRaycasts = true;
    Root()->SetActive(false);
    EXPECT_FALSE(over({100, 100}));
}

TEST_F(CanvasTest, PointerOverUIByFingerId) {
    Box("img", Root(), {100, 100}, {100, 100});
    auto touch = std::make_shared<ScriptedInput>(ScriptedInput::Device::Touch);
    // Replaces the fixture's own input source, so the events scripted below arrive as touches.
    Runtime::SetInputSource(touch);
    touch->Press(Now(), {100, 100});
    // Scripted events reach InputState when a frame runs, so the finger id can be read only after
    // this step.
    Step();
    ASSERT_EQ(InputState::TouchCount(), 1);
    int id = InputState::GetTouch(0).fingerId;
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(id));
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI(id + 1));  // no such finger
    touch->Move(Now(), {300, 300});
    Step();
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI(id));
}

// The count must stay at 1 after the first tap. Press on and release off, press off and release
// on, a disabled button, and a group that is not interactable must each add nothing.
TEST_F(CanvasTest, ButtonsClickOnPressAndReleaseOverTheSameButton) {
    auto* img = Box("button", Root(), {270, 100}, {200, 80});
    auto* button = img->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    // The button covers y from 60 to 140, so `off` lies clearly above it.
    Vec2 on{270, 100}, off{270, 300};

    TapNow(on);
    // Gives the tap's press and release frames to be processed before the count is read.
    Step(3);
    EXPECT_EQ(clicks, 1);

    input->Press(Now(), on);
    Step();
    EXPECT_TRUE(button->IsPressed());
    input->Release(Now(), off);  // dragged off before letting go
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    input->Press(Now(), off);
    Step();
    input->Release(Now(), on);  // pressed elsewhere, released on it
    Step(2);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    TapNow(on);
    Step(3);
    EXPECT_EQ(clicks, 1);
    // Enabled again so that the group added next is the only thing left that can stop the click.
    button->SetInteractable(true);
    img->GetGameObject().AddComponent<CanvasGroup>()->interactable = false;
    TapNow(on);
    Step(3);
    EXPECT_EQ(clicks, 1);
}

// The label fills the button, yet the tap gets through because text is not a raycast target. The
// later panel has an Image and no Button: it reacts to nothing itself but still takes the hit away
// from the button below.
TEST_F(CanvasTest, AButtonCoveredByAnotherElementTakesNoClickButItsLabelPassesTaps) {
    auto* img = Box("button", Root(), {270, 100}, {200, 80});
    auto* button = img->GetGameObject().AddComponent<Button>();
    auto* label = Runtime::CreateObject("label");
    label->GetTransform().SetParent(&img->GetTransform(), false);
    label->AddComponent<RectTransform>()->StretchToParent();
    label->AddComponent<Text>()->text = "NEXT";
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    TapNow({270, 100});
    Step(3);
    EXPECT_EQ(clicks, 1);

    // Covers (0, 0) to (540, 200), which includes the whole button.
    Box("panel over it", Root(), {270, 100}, {540, 200});  // a later sibling draws on top
    TapNow({270, 100});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

// Uses the same press and release route as the mouse, but with a touch device as the source.
TEST_F(CanvasTest, TouchTapsClickButtons) {
    auto* button = Box("button", Root(), {270, 100}, {200, 80})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    auto touch = std::make_shared<ScriptedInput>(ScriptedInput::Device::Touch);
    Runtime::SetInputSource(touch);
    touch->Tap(Now(), {270, 100});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

// The two boxes have the same rectangle, so only the canvases can decide the order. Hits come
// topmost first, while ActiveCanvases lists the lower sort order first; mixing up the two
// directions would break drawing or picking.
TEST_F(CanvasTest, HigherSortOrderCanvasIsOnTop) {
    auto* low = Box("low", Root(), {100, 100}, {100, 100});
    auto* top = Runtime::CreateObject("Top")->AddComponent<Canvas>();
    top->sortOrder = 5;
    canvas->sortOrder = 1;
    auto* high = Box("high", &top->GetGameObject(), {100, 100}, {100, 100});
    auto hits = UIEventSystem::RaycastAll({100, 100});
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], high);
    EXPECT_EQ(hits[1], low);
    EXPECT_EQ(Canvas::ActiveCanvases(), (std::vector<Canvas*>{canvas, top}));
}

TEST_F(CanvasTest, HorizontalLayoutPlacesChildrenInARow) {
    auto* bar = Element("bar", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 100});
    auto* h = bar->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childAlignment = TextAnchor::MiddleCenter;
    std::vector<RectTransform*> cells;
    for (float w : {40.0f, 60.0f, 80.0f})
        cells.push_back(Element("cell", &bar->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {w, 50}));
    // An inactive child must take no space. Were its 999 units counted, the row would no longer be
    // 220 wide and each expected position would shift.
    auto* hidden = Element("hidden", &bar->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {999, 50});
    hidden->GetGameObject().SetActive(false);
    LayoutGroup::ForceRebuildLayoutImmediate(*bar);
    // Row of 40 + 60 + 80 + 2 * 20 = 220 centred in the bar (x 70..470): starts at 160.
    ExpectRect(cells[0]->CanvasRect(), {160, 455}, {200, 505});
    ExpectRect(cells[1]->CanvasRect(), {220, 455}, {280, 505});
    ExpectRect(cells[2]->CanvasRect(), {300, 455}, {380, 505});

    h->childAlignment = TextAnchor::UpperLeft;
    LayoutGroup::ForceRebuildLayoutImmediate(*bar);
    // Left edge 70 plus padding 10 gives 80, and the top edge 530 minus padding 5 gives 525. The
    // cell keeps its own size of 40 by 50.
    ExpectRect(cells[0]->CanvasRect(), {80, 475}, {120, 525});
}

// The grid hangs from the canvas's top left corner and fills rows from left to right, going down.
// Cells are created 1 by 1, so the 100 by 50 rectangles expected below prove that cellSize
// overrides the child's own size.
TEST_F(CanvasTest, GridLayoutFillsRowsAndRebuildsOnDemand) {
    auto* grid = Element("grid", Root(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {330, 400});
    auto* g = grid->GetGameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Element("cell", &grid->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {1, 1}));
    LayoutGroup::ForceRebuildLayoutImmediate(*grid);
    EXPECT_EQ(g->ColumnCount(5), 3);  // 3 * 100 + 2 * 10 = 320 fits in 330
    ExpectRect(cells[0]->CanvasRect(), {0, 910}, {100, 960});
    ExpectRect(cells[2]->CanvasRect(), {220, 910}, {320, 960});
    // Index 3 opens the second row: its top is 960 - 50 - 10 = 900.
    ExpectRect(cells[3]->CanvasRect(), {0, 850}, {100, 900});

    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    cells.push_back(Element("late", &grid->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {1, 1}));
    LayoutGroup::ForceRebuildLayoutImmediate(*grid);
    // With two columns, index 5 is row 2, column 1 counting from zero: x = 1 * (100 + 10) = 110
    // and top = 960 - 2 * (50 + 10) = 840.
    ExpectRect(cells[5]->CanvasRect(), {110, 790}, {210, 840});  // third row, second column
}

TEST_F(CanvasTest, LayoutsAreRebuiltEveryFrameWithoutBeingAsked) {
    auto* bar = Element("bar", Root(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100});
    bar->GetGameObject().AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    auto* a = Element("a", &bar->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 50});
    auto* b = Element("b", &bar->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 50});
    // No explicit rebuild is requested here; the frame itself has to run the layout. Without it
    // both cells would stay at their anchored place in the middle of the bar and share x = 125.
    Step();
    EXPECT_NEAR(a->CanvasRect().min.x, 0, 1e-3f);
    EXPECT_NEAR(b->CanvasRect().min.x, 60, 1e-3f);
}

TEST_F(CanvasTest, OnlyEnabledLayoutsUnderAnEnabledCanvasAreRebuiltEachFrame) {
    // A row of two 50-wide cells, 10 apart; unlaid, the second cell sits in the middle (125).
    auto row = [&](GameObject* parent) {
        auto* bar = Element("bar", parent, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100});
        auto* group = bar->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        group->spacing = 10;
        Element("a", &bar->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 50});
        auto* second = Element("b", &bar->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 50});
        return std::make_pair(group, second);
    };
    auto [mainGroup, onMain] = row(Root());
    auto* other = Runtime::CreateObject("Other")->AddComponent<Canvas>();
    auto [otherGroup, onOther] = row(&other->GetGameObject());
    auto [offGroup, onOff] = row(Root());
    auto* nested = Element("holder", Root(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100});
    auto [deepGroup, deep] = row(&nested->GetGameObject());
    // Both are switched off before the first step, so their cells have never been laid out.
    // Disabling them later would leave the 60 from an earlier frame and prove nothing.
    other->SetEnabled(false);
    offGroup->SetEnabled(false);
    Step();
    EXPECT_NEAR(onMain->CanvasRect().min.x, 60, 1e-3f);
    EXPECT_NEAR(deep->CanvasRect().min.x, 60, 1e-3f);  // below an element without a layout
    EXPECT_NEAR(onOther->CanvasRect().min.x, 125, 1e-3f);
    EXPECT_NEAR(onOff->CanvasRect().min.x, 125, 1e-3f);

    // Switching back on is enough: the next frame must pick up both rows without a rebuild call.
    other->SetEnabled(true);
    offGroup->SetEnabled(true);
    Step();
    EXPECT_NEAR(onOther->CanvasRect().min.x, 60, 1e-3f);
    EXPECT_NEAR(onOff->CanvasRect().min.x, 60, 1e-3f);
}
