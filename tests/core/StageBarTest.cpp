// The stage bar: its cell sizes for a share of the canvas width, the cells between the two level
// numbers, and the marks the stage manager puts on them one after another.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/HorizontalStageUI.h"
#include "core/StageManager.h"
#include "platform/Canvas.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

using namespace Engine;
using namespace Orvane::Core::UI;
using namespace Orvane::Maplewick;

namespace {

// Measures of one test bar: the side of the two level number cells, the gap between neighbours,
// and the share of the canvas width the bar may take.
struct BarShape {
    float levelCell = 100;
    float spacing = 10;
    float ratio = 1;
};

class StageBarTest : public Testing::GameTest {
protected:
    HorizontalStageUI* bar = nullptr;
    StageManager* stages = nullptr;
    GameObject* nextCell = nullptr;

    static GameObject* Cell(Scene& s, GameObject* parent, const char* name, float size) {
        GameObject* obj = s.CreateObject(name);
        obj->GetTransform().SetParent(&parent->GetTransform(), false);
        obj->AddComponent<RectTransform>()->sizeDelta = {size, size};
        obj->AddComponent<Image>();
        obj->AddComponent<Text>();
        return obj;
    }

    // A level scene of level `level` holding a bar on a canvas 1000 units wide.
    void LoadBar(const BarShape& shape, int level = 1) {
        // The level is stored before the scene loads, as the bar takes it from there. The scene is
        // called Scene1 for every level, so its name says nothing about the number shown.
        PreferenceStore::SetInt("currentLevel", level);
        auto info = std::make_shared<LevelsInfo>();
        for (int i = 1; i <= level; ++i) info->levels.push_back({i});
        // The list and the shape are captured by value because the registered builder outlives
        // this call. Each build also reassigns bar, stages and nextCell, so pointers kept from an
        // earlier load are stale.
        Runtime::RegisterScene("Scene1", [this, info, shape](Scene& s) {
            Levels::LevelSceneBuilder::BuildSpine(s, info);
            GameObject* canvas = s.CreateObject("WideCanvas");
            canvas->AddComponent<Canvas>()->referenceResolution = {1000, 1000};
            GameObject* barObj = s.CreateObject("Bar");
            barObj->GetTransform().SetParent(&canvas->GetTransform(), false);
            barObj->AddComponent<RectTransform>()->sizeDelta = {1000, 120};
            auto* row = barObj->AddComponent<HorizontalLayoutGroup>();
            row->spacing = shape.spacing;
            row->childAlignment = TextAnchor::MiddleCenter;
            bar = barObj->AddComponent<HorizontalStageUI>(Testing::PlayedLevel());
            HorizontalStageUI::Settings parts;
            parts.layoutGroup = row;
            parts.maxRatioToScreenWidth = shape.ratio;
            parts.currentLevelText = Cell(s, barObj, "This", shape.levelCell)->GetComponent<Text>();
            nextCell = Cell(s, barObj, "Next", shape.levelCell);
            parts.nextLevelText = nextCell->GetComponent<Text>();
            // The "empty" sprite lets a test tell a slot that has not been marked from one whose
            // mark was taken off.
            parts.emptySlotsTemplate = {"Slot", [](GameObject& slot) {
                                            slot.AddComponent<RectTransform>();
                                            slot.AddComponent<Image>()->SetSprite("empty");
                                        }};
            parts.successSprite = "success";
            parts.passSprite = "pass";
            parts.failSprite = "fail";
            bar->Configure(parts);
            stages = barObj->AddComponent<StageManager>(bar, 0);
        });
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
        Step(1);
        // The expected sizes below are shares of 1000 units, so they mean nothing if the canvas
        // has another width.
        ASSERT_NEAR(Canvas::Of(bar->GetGameObject())->CanvasSize().x, 1000, 0.01f);
    }

    Transform& Row() const { return bar->GetTransform(); }
    // Counts the children of the row: 0 is this level's cell, 1 to n are the stages, and n + 1 is
    // the next level's cell.
    std::string SpriteAt(int child) const {
        return Row().GetChild(child)->GetGameObject().GetComponent<Image>()->SpritePath();
    }
};

// A stage cell's side is the smaller of 0.9 of a level cell and (allowed width - two level cells -
// (n + 2) spacings) / n. Half the width with four stages gives (500 - 200 - 60) / 4 = 60; three
// stages on the full width could have 250 each, so they stay at 90.
TEST_F(StageBarTest, CellsShrinkToFitTheShareOfTheCanvasAndNeverGrowPastTheLargestSize) {
    struct Case {
        const char* what;
        BarShape shape;
        int stages;
        float cellSize;
    };
    const Case cases[] = {
        // 1000 is at most 200 + 900 + 120, so each of the ten gets (1000 - 200 - 120) / 10.
        {"ten stages on the whole width", {100, 10, 1}, 10, 68},
        {"room to spare keeps the largest size", {100, 10, 1}, 3, 90},
        // 920 = 200 + 630 + 90: exactly at the limit the room left is the largest size.
        {"just fitting", {100, 10, 0.92f}, 7, 90},
        {"half the width", {100, 10, 0.5f}, 4, (500 - 200 - 60) / 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case loads a new scene, so the cells of the case before do not add to the count.
        LoadBar(c.shape);
        // These three are known before Initialize, as they depend on the configured parts and not
        // on the number of stages.
        EXPECT_FLOAT_EQ(bar->LevelInfoCellSize, c.shape.levelCell);
        EXPECT_FLOAT_EQ(bar->MAXCellSize, 0.9f * c.shape.levelCell);
        EXPECT_FLOAT_EQ(bar->LayoutSpacing, c.shape.spacing);
        stages->Initialize(c.stages);
        EXPECT_EQ(bar->CellCount, c.stages);
        EXPECT_NEAR(bar->CellSize, c.cellSize, 1e-3f);
        EXPECT_NEAR(bar->MaxLayoutWidth(), 1000 * c.shape.ratio, 1e-2f);
        // The frames below are measured after a Step, once the row has been laid out with its new
        // cells.
        Step(1);
        // The row fits in the width allowed, level cells at both ends.
        ASSERT_EQ(Row().ChildCount(), c.stages + 2);
        EXPECT_EQ(Row().GetChild(0)->GetGameObject().Name(), "This");
        EXPECT_EQ(&Row().GetChild(c.stages + 1)->GetGameObject(), nextCell);
        for (int i = 1; i <= c.stages; ++i)
            EXPECT_NEAR(RectTransform::FrameOf(Row().GetChild(i)->GetGameObject()).rect.Width(), c.cellSize, 1e-3f);
        const Rect first = RectTransform::FrameOf(Row().GetChild(0)->GetGameObject()).rect;
        const Rect last = RectTransform::FrameOf(*nextCell).rect;
        // The sizes allow for n + 2 spacings but the row has only n + 1 gaps, so it ends one
        // spacing short of the limit: ten stages take 200 + 680 + 110 = 990 of 1000.
        EXPECT_LE(last.max.x - first.min.x, bar->MaxLayoutWidth() + 1e-2f);
        EXPECT_LE(RectTransform::FrameOf(bar->GetGameObject()).rect.Width(), bar->MaxLayoutWidth() + 1e-2f);
    }
}

TEST_F(StageBarTest, ARatioOutsideZeroToOneIsStoredBackClamped) {
    struct Case {
        float ratio, stored, cellSize;
    };
    // A bar allowed no width at all has no room for its stages: their side is 0, not negative.
    for (const Case& c : {Case{1.7f, 1, 68}, Case{-0.5f, 0, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.ratio);
        LoadBar({100, 10, c.ratio});
        stages->Initialize(10);
        EXPECT_FLOAT_EQ(bar->MaxRatioToScreenWidth(), c.stored);
        EXPECT_NEAR(bar->MaxLayoutWidth(), 1000 * c.stored, 1e-2f);
        // A ratio of 1.7 counts as 1 and gives the 68 of a full-width bar. With a ratio of 0 the
        // formula would give (0 - 200 - 120) / 10 = -32, which is held at 0.
        EXPECT_NEAR(bar->CellSize, c.cellSize, 1e-3f);
    }
}

TEST_F(StageBarTest, TheLevelCellsShowThisLevelAndTheNext) {
    LoadBar({}, 41);
    EXPECT_EQ(bar->CurrentLevelText()->GetText(), "41");
    // The level list ends at 41, yet the cell shows 42: the number is one more than the current
    // level, whether or not that level is listed.
    EXPECT_EQ(bar->NextLevelText()->GetText(), "42");
}

TEST_F(StageBarTest, ReportsMarkTheCellsInOrderAndStopAtTheLastOne) {
    LoadBar({});
    stages->Initialize(4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(SpriteAt(i), "empty");
    // A report names no cell: it marks the one after the last marked and moves the current stage
    // on, so the order of the calls decides which cell gets which mark.
    stages->SetStageEvent(StageEvents::Success);
    stages->SetStageEvent(StageEvents::Pass);
    EXPECT_EQ(SpriteAt(1), "success");
    EXPECT_EQ(SpriteAt(2), "pass");
    EXPECT_EQ(SpriteAt(3), "empty");
    // Two of four cells are marked, so this fills cells 3 and 4 and leaves the earlier marks as
    // they were.
    stages->MarkRemaining(StageEvents::Fail);
    EXPECT_EQ(SpriteAt(3), "fail");
    EXPECT_EQ(SpriteAt(4), "fail");
    EXPECT_EQ(stages->CurrentStage(), 4);
    // One report too many must not paint over the next level's number.
    stages->SetStageEvent(StageEvents::Success);
    // A fifth report would land on child 5, the next level's cell. The current stage stays at 4,
    // and neither that cell nor the last mark changes.
    EXPECT_EQ(stages->CurrentStage(), 4);
    EXPECT_EQ(nextCell->GetComponent<Image>()->SpritePath(), "");
    EXPECT_EQ(SpriteAt(4), "fail");
}

TEST_F(StageBarTest, SetStageTakesTheMarkOffForAValueWithoutOneAndLeavesTheLevelCellsAlone) {
    LoadBar({});
    stages->Initialize(2);
    bar->SetStage(2, StageEvents::Fail);
    EXPECT_EQ(SpriteAt(2), "fail");
    // 7 has no sprite among the configured marks, so the cell loses the one it had instead of
    // keeping "fail".
    bar->SetStage(2, static_cast<StageEvents>(7));
    EXPECT_EQ(SpriteAt(2), "");
    EXPECT_EQ(bar->GetTemplateOfEvent(static_cast<StageEvents>(7)), "");
    // With two stages only children 1 and 2 are cells. 0 and 3 are the level numbers, 9 and -1 are
    // no children at all; each call changes nothing and logs one warning, four in total.
    for (int child : {0, 3, 9, -1}) bar->SetStage(child, StageEvents::Success);
    EXPECT_EQ(SpriteAt(0), "");
    EXPECT_EQ(SpriteAt(3), "");
    EXPECT_EQ(log.Count("is not a cell of the bar", LogLevel::Warning), 4);
}

}  // namespace
