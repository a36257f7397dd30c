/*
 * Builds a puzzle area by hand on a small canvas, hands it a prize and then lets time pass in
 * steps to watch the pieces glide home, the whole picture appear and the button follow. The
 * fixture leaves the screen inactive with the pieces already made, so a test can look at the
 * scattered state first and start the animation itself by activating the screen. The timing checks
 * count from that moment.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fstream>
#include <string>

#include "ScratchDir.h"
#include "TestHarness.h"
#include "audio/MixRecorder.h"
#include "audio/SoundBank.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/puzzle/PuzzleArea.h"
#include "ui/puzzle/PuzzlePiece.h"

using namespace Engine;
using namespace Orvane::Maplewick::UI;
using PuzzleModule::PuzzleArea;
using PuzzleModule::PuzzlePiece;

namespace {
class PuzzleAreaTest : public Testing::EngineTest {
protected:
    // Takes the columns, the rows and the solve duration in seconds. The parts are wired and the
    // screen switched off inside the batch, one step runs, and only then does the area get its
    // prize, so nothing has begun to glide when this returns.
    void Build(int x, int y, float solve) {
        Runtime::BeginBatch();
        GameObject* canvas = Runtime::CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        screen = Child(canvas, "Puzzle");
        screen->GetComponent<RectTransform>()->SetSize({400, 300});
        area = screen->AddComponent<PuzzleArea>();
        GameObject* content = Child(screen, "Content");
        content->GetComponent<RectTransform>()->SetSize({400, 300});
        grid = content->AddComponent<GridLayoutGroup>();
        // The column count is left unset here on purpose: a test expects the area to set it from
        // the width of the prize.
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->cellSize = {50, 50};
        PuzzleArea::Settings parts;
        parts._content = content->GetComponent<RectTransform>();
        parts._puzzleAreaCanvasGroup = content->AddComponent<CanvasGroup>();
        parts._actualImage = Child(screen, "Whole")->AddComponent<Image>();
        // The whole picture starts transparent, which lets the timing test see the moment it
        // appears.
        parts._actualImage->color.a = 0;
        parts._title = Child(screen, "Title")->AddComponent<Text>();
        parts._prizeText = Child(screen, "Name")->AddComponent<Text>();
        parts._button = Child(screen, "Button")->AddComponent<Button>();
        parts._solveDuration = solve;
        // The piece fills its parent, so it takes the size of the socket that holds it. The image
        // is added first because the piece component is built from it.
        parts._puzzlePieceTemplate = {"Piece", [](GameObject& g) {
                                          g.AddComponent<RectTransform>()->StretchToParent();
                                          g.AddComponent<PuzzlePiece>(g.AddComponent<Image>());
                                      }};
        area->Configure(parts);
        screen->SetActive(false);
        Runtime::EndBatch();
        Step();
        Prize prize;
        prize.name = "Fox";
        prize.size = {x, y};
        // Names run in grid order: a 3 x 2 prize gets piece0 to piece5, with piece3 starting the
        // second row.
        for (int k = 0; k < x * y; ++k) prize.pieces.push_back("piece" + std::to_string(k));
        prize.completed = "whole";
        area->SetPrize(prize);
    }
    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* g = Runtime::CreateObject(name);
        g->GetTransform().SetParent(&parent->GetTransform(), false);
        g->AddComponent<RectTransform>();
        return g;
    }
    // Asks about the whole hierarchy, so a button that is on under an inactive screen counts as
    // hidden.
    bool ButtonShown() { return area->NextButton()->GetGameObject().ActiveInHierarchy(); }

    GameObject* screen = nullptr;
    PuzzleArea* area = nullptr;
    GridLayoutGroup* grid = nullptr;
};
}  // namespace

TEST_F(PuzzleAreaTest, AOnePiecePictureStillScattersAndGlidesHome) {
    Build(1, 1, 3);
    ASSERT_EQ(area->Pieces().size(), 1u);
    Transform& piece = area->Pieces()[0]->GetTransform();
    EXPECT_EQ(area->PrizeText()->GetText(), "Fox");
    EXPECT_EQ(area->ActualImage()->SpritePath(), "whole");
    EXPECT_EQ(area->Pieces()[0]->Sprite(), "piece0");
    // Read before the screen is activated, so it is the position SetPrize left. The bounds below
    // are half of the 400 x 300 content, measured from its centre.
    const Vec3 scattered = piece.LocalPosition();
    EXPECT_LE(std::abs(scattered.x), 200.0f);
    EXPECT_LE(std::abs(scattered.y), 150.0f);
    screen->SetActive(true);
    StepSeconds(1.6);
    EXPECT_NEAR(glm::length(piece.LocalPosition()), 0, 1e-3f);
    // The remainder folds full turns away, so an angle of 359.995 counts as -0.005 and passes just
    // as 0.005 does.
    EXPECT_NEAR(std::remainder(piece.LocalEulerAngles().z, 360.0f), 0, 1e-2f);
}

TEST_F(PuzzleAreaTest, ThePiecesGlidingHomeAreHeardOnce) {
    const Testing::ScratchDir scratch{"maplewick_puzzle_sound"};
    const std::string trace = (scratch.Path() / "trace.txt").string();
    ASSERT_TRUE(Testing::OpenDummyAudio());
    Orvane::Maplewick::Audio::SoundBank::Load(trace);
    Build(3, 2, 3);
    screen->SetActive(true);
    StepSeconds(1.0);
    // The trace is read only once the bank is unloaded and the audio closed, when the run's sounds
    // are all behind it.
    Orvane::Maplewick::Audio::SoundBank::Unload();
    Engine::Audio::Close();
    std::ifstream in(trace);
    int glides = 0;
    // Counts the lines whose last word is the glide sound. Six pieces move here, yet the expected
    // count is one, so the sound belongs to the group and not to a piece.
    for (std::string line; std::getline(in, line);) glides += line.ends_with(" PuzzleGlide") ? 1 : 0;
    EXPECT_EQ(glides, 1);
}

// Six sockets for a 3 x 2 picture, constraint 3: socket k in grid cell k, holding piece k.
TEST_F(PuzzleAreaTest, ThreeByTwoLaysPieceKIntoCellK) {
    Build(3, 2, 3);
    EXPECT_EQ(grid->constraintCount, 3);
    ASSERT_EQ(area->Pieces().size(), 6u);
    screen->SetActive(true);
    Step(2);
    const auto& sockets = area->Content()->GetTransform().Children();
    ASSERT_EQ(sockets.size(), 6u);
    for (size_t k = 0; k < sockets.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sockets[k]->GetGameObject().Name(), "PuzzleSocket");
        // Cells are worked out relative to socket 0 and in units of the socket's own size, so
        // neither the grid's origin nor the canvas scale matters. Lower rows have a smaller y,
        // hence the swapped subtraction for the row. Socket 4 lies one cell right and one cell
        // down: 1 * 3 + 1 = 4.
        const Rect r = RectTransform::CanvasRectOf(sockets[k]->GetGameObject());
        const Rect first = RectTransform::CanvasRectOf(sockets[0]->GetGameObject());
        const Vec2 cell = r.Size();
        const int col = static_cast<int>(std::lround((r.min.x - first.min.x) / cell.x));
        const int row = static_cast<int>(std::lround((first.min.y - r.min.y) / cell.y));
        EXPECT_EQ(row * 3 + col, static_cast<int>(k));
        EXPECT_EQ(sockets[k]->Children().front()->GetGameObject().GetComponent<PuzzlePiece>(), area->Pieces()[k]);
    }
}

TEST_F(PuzzleAreaTest, TimingsFollowTheSolveDuration) {
    struct Case {
        float solve;
        double pops, button;
    };
    // In both cases the picture appears 0.2 s before the solve duration ends, and the button comes
    // one more solve duration later: 3 - 0.2 = 2.8, then 2.8 + 3 = 5.8.
    for (const Case c : {Case{1, 0.8, 1.8}, Case{3, 2.8, 5.8}}) {
        SCOPED_TRACE(c.solve);
        // Clears the previous case's objects; Build then replaces the fixture's pointers, which
        // would otherwise still refer to them.
        Runtime::Reset();
        Build(2, 2, c.solve);
        screen->SetActive(true);
        Step();
        EXPECT_FALSE(ButtonShown());
        const double start = Now();
        // Each moment is bracketed, with one look 0.05 s before it and one 0.05 s after, so both
        // an early and a late change fail.
        StepSeconds(c.pops - 0.05);
        EXPECT_FLOAT_EQ(area->ActualImage()->color.a, 0);
        EXPECT_FALSE(ButtonShown());
        StepSeconds(0.1);
        EXPECT_FLOAT_EQ(area->ActualImage()->color.a, 1);
        // The wait is worked out from the clock and not as a fixed length, so rounding to whole
        // steps in the earlier waits does not add up. With a solve duration of 1 it comes to about
        // 0.9 s.
        StepSeconds(start + c.button - 0.05 - Now());
        EXPECT_FALSE(ButtonShown());
        EXPECT_NEAR(area->PuzzleAreaCanvasGroup()->alpha, 0, 1e-3f);
        EXPECT_NEAR(area->ActualImage()->GetTransform().LocalScale().x, 1, 1e-3f);
        StepSeconds(0.1);
        EXPECT_TRUE(ButtonShown());
    }
}
