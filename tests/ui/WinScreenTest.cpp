/*
 * Checks first, without a scene, how a count of won levels is turned into a prize and a piece, and
 * then what the win screen does with that pick once it opens. The fixture wires a screen with two
 * cards, a next button and a puzzle screen; the tests vary the stored counts, the seed flag, the
 * bonus flag and the replay state. Stored counts must be set before the screen is activated, since
 * the opening is what is being tested.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "economy/SeedManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/WinGainedItem.h"
#include "ui/WinScreen.h"
#include "ui/puzzle/PuzzleArea.h"
#include "ui/puzzle/PuzzleScreen.h"

using namespace Engine;
using namespace Orvane::Maplewick::UI;
using Orvane::Maplewick::SeedManager;

namespace {
// Makes pictures one row high with the given piece counts. Sprites carry their origin in their
// name: for {4, 9} the last piece of the first picture is P0#3 and the whole picture is P0, so a
// check on a sprite tells which piece was picked.
PrizeData Prizes(std::initializer_list<int> pieceCounts) {
    PrizeData data;
    int k = 0;
    for (int count : pieceCounts) {
        Prize p;
        p.name = "P" + std::to_string(k++);
        p.size = {count, 1};
        for (int i = 0; i < count; ++i) p.pieces.push_back(p.name + "#" + std::to_string(i));
        p.completed = p.name;
        data.prizes.push_back(p);
    }
    return data;
}
}  // namespace

TEST(WinScreenPickTest, TheWorkedExampleOfTwoPrizesOfFourAndNinePieces) {
    const PrizeData data = Prizes({4, 9});
    struct Row {
        int n, prize, piece;
        bool completes;
    };
    // Wins are counted from 1 and run through the pictures in order. Win 5 is past the first four,
    // so it gives piece 0 of prize 1; win 13 = 4 + 9 gives that prize's last piece, index 8. Win
    // 14 is past the end, shown by a prize index equal to the number of prizes.
    const Row rows[] = {
        {1, 0, 0, false}, {4, 0, 3, true}, {5, 1, 0, false}, {13, 1, 8, true}, {14, 2, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        const PrizePick pick = WinScreen::Pick(data, r.n);
        EXPECT_EQ(pick.prize, r.prize);
        // Past the last prize the piece index has no meaning, so it is not checked.
        if (r.prize < 2) {
            EXPECT_EQ(pick.piece, r.piece);
        }
        EXPECT_EQ(pick.completes, r.completes);
    }
    // The first win never opens the puzzle, even for a one-piece picture.
    EXPECT_FALSE(WinScreen::Pick(Prizes({1, 2}), 1).completes);
    // Win 3 = 1 + 2 finishes the second picture, which shows that only the first win is held back.
    EXPECT_TRUE(WinScreen::Pick(Prizes({1, 2}), 3).completes);
}

namespace {
class WinScreenTest : public Testing::GameTest {
protected:
    // Builds everything with the screen inactive, so a test's SetActive(true) is the real opening.
    // The level manager is optional and only the replay test passes one.
    void Build(PrizeData data, Orvane::Maplewick::LevelManager* levels = nullptr) {
        Runtime::BeginBatch();
        GameObject* canvas = Runtime::CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        screenObj = Child(canvas, "WinScreen");
        screenObj->SetActive(false);
        GameObject* row = Child(screenObj, "Row");
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
        row->AddComponent<CanvasGroup>();
        for (int i = 0; i < 2; ++i) {
            GameObject* card = Child(row, "Item");
            auto* item = card->AddComponent<WinGainedItem>(Child(card, "Picture")->AddComponent<Image>());
            // Cards start hidden, so a card found active later was shown by the win screen. Card 0
            // is for the piece and card 1 for the flower.
            card->SetActive(false);
            items.push_back(item);
        }
        GameObject* puzzleObj = Child(canvas, "Puzzle");
        puzzle = puzzleObj->AddComponent<PuzzleScreen>();
        GameObject* areaObj = Child(puzzleObj, "Area");
        auto* area = areaObj->AddComponent<PuzzleModule::PuzzleArea>();
        PuzzleModule::PuzzleArea::Settings parts;
        parts._content = Child(areaObj, "Content")->GetComponent<RectTransform>();
        parts._puzzlePieceTemplate = {"Piece", [](GameObject& g) {
                                          g.AddComponent<RectTransform>();
                                          g.AddComponent<Image>();
                                      }};
        // The area gets its parts before the puzzle screen is given the area, and the puzzle stays
        // off until the win screen opens it.
        area->Configure(parts);
        puzzle->Configure(area);
        puzzleObj->SetActive(false);
        next = Child(screenObj, "Next")->AddComponent<Button>();
        win = screenObj->AddComponent<WinScreen>(Testing::PlayedLevel());
        WinScreen::Settings card;
        card._prizeData = std::move(data);
        card._puzzleScreen = puzzle;
        card._gainedContainer = row->GetComponent<RectTransform>();
        card._winGainedItems = items;
        card._nextLevelButton = next;
        // Eight distinct names, so that the sprite on the card reveals which index was used: a
        // stored flower count of 2 is expected to show flower2.
        for (int f = 0; f < 8; ++f) card.newFlowerItemSprite.push_back("flower" + std::to_string(f));
        card.levels = levels;
        win->Configure(card);
        seeds = Runtime::CreateObject("Seeds")->AddComponent<SeedManager>();
        // The win screen was built on the played level, so the seeds are placed there; this has to
        // happen before the screen opens.
        Testing::PlayedLevel().seeds.Set(seeds);
        Runtime::EndBatch();
        Step();
    }
    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* g = Runtime::CreateObject(name);
        g->GetTransform().SetParent(&parent->GetTransform(), false);
        g->AddComponent<RectTransform>();
        return g;
    }
    // Looks at the object's own flag and not at its parents, so it tells what was switched on or
    // off directly.
    bool Active(Component* c) { return c->GetGameObject().ActiveSelf(); }

    GameObject* screenObj = nullptr;
    std::vector<WinGainedItem*> items;
    PuzzleScreen* puzzle = nullptr;
    Button* next = nullptr;
    WinScreen* win = nullptr;
    SeedManager* seeds = nullptr;
};
}  // namespace

// A win that completes a picture and a seed set: the puzzle opens after 3 s (1.5 s without the
// set), the next-level button is hidden, the piece and the flower are shown.
TEST_F(WinScreenTest, APictureCompletedWithASeedSetOpensThePuzzleAfterThreeSeconds) {
    for (bool third : {true, false}) {
        SCOPED_TRACE(third ? "with a seed set" : "without");
        Runtime::Reset();
        // Build appends to this list. Without clearing it, indices 0 and 1 in the second round
        // would still be the cards of the first, which the reset has just removed.
        items.clear();
        // Win 4 is the last piece of the four-piece picture, so the pick is prize 0, piece 3, and
        // it completes the picture.
        PreferenceStore::SetInt("WithoutBonusLevelIndex", 4);
        PreferenceStore::SetInt("FlowerTypeCount", 2);
        Build(Prizes({4, 9}));
        seeds->isThirdUnlocked = third;
        screenObj->SetActive(true);
        Step();
        EXPECT_FALSE(Active(next));
        EXPECT_TRUE(Active(items[0]));
        EXPECT_EQ(items[0]->Sprite(), "P0#3");
        EXPECT_EQ(Active(items[1]), third);
        if (third) {
            EXPECT_EQ(items[1]->Sprite(), "flower2");
        }
        EXPECT_EQ(puzzle->Area()->GetPrize().name, "P0");
        // The puzzle is checked about 0.1 s before and after the expected moment. The single step
        // taken above also counts towards the wait, and the margin absorbs it.
        const double open = third ? 3.0 : 1.5;
        StepSeconds(open - 0.1);
        EXPECT_FALSE(Active(puzzle));
        StepSeconds(0.2);
        EXPECT_TRUE(Active(puzzle));
        if (third) {
            // The piece has shrunk away and the flower grown to twice its size.
            EXPECT_NEAR(items[0]->GetTransform().LocalScale().x, 0, 1e-3f);
            EXPECT_NEAR(items[1]->GetTransform().LocalScale().x, 2, 1e-3f);
        }
    }
}

TEST_F(WinScreenTest, AfterABonusLevelNothingChangesAndTheButtonStays) {
    PreferenceStore::SetInt("WithoutBonusLevelIndex", 4);
    Build(Prizes({4, 9}));
    // This flag is what makes the played level a bonus level here. The stored count of 4 and the
    // unlocked set would otherwise open the puzzle, so their lack of effect is down to the flag.
    Testing::PlayedLevel().flags.willCollapse = false;
    seeds->isThirdUnlocked = true;
    screenObj->SetActive(true);
    // Four seconds is beyond the longest delay of 3 s, so a puzzle that was merely late would
    // still be caught.
    StepSeconds(4);
    EXPECT_TRUE(Active(next));
    EXPECT_FALSE(Active(items[0]));
    EXPECT_FALSE(Active(items[1]));
    EXPECT_FALSE(Active(puzzle));
    // No pieces means the area was never given a prize, which is stricter than the puzzle just
    // staying closed.
    EXPECT_TRUE(puzzle->Area()->Pieces().empty());
}

// A replay from the map left the count of won levels where it was, so its opening showed the
// last piece again and, when that piece had finished a picture, the puzzle once more.
TEST_F(WinScreenTest, AReplayedWinShowsNoPieceNoFlowerAndNoPuzzle) {
    PreferenceStore::SetInt("WithoutBonusLevelIndex", 4);  // the last win finished picture 0
    // The request comes before the manager is created, and the assert after Build confirms that
    // the manager took it up. Without that check the test could pass or fail for a reason other
    // than the replay.
    Orvane::Maplewick::LevelManager::PlayNextAsReplay(2, false);
    auto* levels = Runtime::CreateObject("Levels")->AddComponent<Orvane::Maplewick::LevelManager>();
    Testing::PlayedLevel().levels.Set(levels);
    Build(Prizes({4, 9}), levels);
    ASSERT_TRUE(levels->IsReplaying());
    seeds->isThirdUnlocked = true;
    screenObj->SetActive(true);
    StepSeconds(4);
    EXPECT_TRUE(Active(next));
    EXPECT_FALSE(Active(items[0]));
    EXPECT_FALSE(Active(items[1]));
    EXPECT_FALSE(Active(puzzle));
}

TEST_F(WinScreenTest, OnceEveryPictureIsCompleteNoPieceAndNoPuzzle) {
    // One more than the 4 + 9 = 13 pieces there are, so the pick falls past the last prize.
    PreferenceStore::SetInt("WithoutBonusLevelIndex", 14);
    Build(Prizes({4, 9}));
    // The card is put into a visible state with a known sprite, so hiding it or giving it a new
    // picture would both be noticed.
    items[0]->GetGameObject().SetActive(true);
    items[0]->SetSprite("kept");
    screenObj->SetActive(true);
    StepSeconds(4);
    EXPECT_TRUE(Active(next));
    EXPECT_TRUE(Active(items[0]));  // neither changed, shown nor hidden
    EXPECT_EQ(items[0]->Sprite(), "kept");
    EXPECT_FALSE(Active(puzzle));
    // Leaving the screen forgets the flower.
    win->seedGainedItemSprite = "something";
    // No step runs between this and the check, so the sprite has to be cleared during the
    // deactivation itself, not on a later frame.
    screenObj->SetActive(false);
    EXPECT_TRUE(win->seedGainedItemSprite.empty());
}
