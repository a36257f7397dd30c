/*
 * Opens the win screen by working out the earned rewards, filling the reward cards and starting
 * the animations. Opening runs on every enable: it asks Pick which piece the count of normal
 * levels gives, and a piece that completes a picture also starts the delayed routine that shows
 * the puzzle. _puzzleDelay records that hand-over, and AwaitsPuzzle reads it. The flower sprite
 * lasts for one opening and also decides how long the puzzle waits.
 */
#include "ui/WinScreen.h"
#include "core/StoredSettings.h"
#include "core/LevelContext.h"

#include <fmt/format.h>

#include "economy/SeedManager.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"
#include "ui/WinGainedItem.h"
#include "ui/puzzle/PuzzleArea.h"
#include "ui/puzzle/PuzzleScreen.h"

namespace Orvane::Maplewick::UI {

// Turns the 1-based win count into a 0-based piece index and finds it among the running totals of
// pieces. With two prizes of four pieces the bounds are 0, 4, 8: win 4 gives prize 0, piece 3 and
// completes it; win 5 gives prize 1, piece 0; win 9 gives prize 2, which is past the end. A count
// of 0 gives prize -1, so callers must check the range before indexing.
PrizePick WinScreen::Pick(const PrizeData& data, int n) {
    const int g = n - 1;
    std::vector<int> bounds{0};
    for (const Prize& p : data.prizes) bounds.push_back(bounds.back() + static_cast<int>(p.pieces.size()));
    PrizePick pick;
    int hits = 0;
    // The bounds never fall, so the last one reached marks the prize. A prize without pieces
    // repeats a bound and is passed over.
    for (int b : bounds)
        if (b >= 0 && b <= g) ++hits;
    pick.prize = hits - 1;
    int below = 0;
    for (int b : bounds) {
        if (b > g) break;
        below = b;
    }
    pick.piece = g - below;
    const int N = static_cast<int>(data.prizes.size());
    pick.completes = pick.prize >= 0 && pick.prize < N && n != 1 &&
                     pick.piece == static_cast<int>(data.prizes[static_cast<size_t>(pick.prize)].pieces.size()) - 1;
    return pick;
}

// A missing puzzle screen, area or next button counts as still waiting.
bool WinScreen::AwaitsPuzzle() const {
    if (_puzzleDelay < 0 || !IsActiveAndEnabled()) return false;
    const auto* area = _puzzleScreen ? _puzzleScreen->Area() : nullptr;
    return !area || !area->NextButton() || !area->NextButton()->GetGameObject().ActiveInHierarchy();
}

void WinScreen::OnEnable() {
    Opening();
}

void WinScreen::OnDisable() {
    // Opening sets the sprite only for a new flower, so without this an old one would show again
    // at the next opening.
    seedGainedItemSprite.clear();
}

void WinScreen::Opening() {
    // Reset before the early returns, so an opening without rewards does not keep the last one's
    // delay.
    _puzzleDelay = -1;
    if (!_level.flags.willCollapse) return;
    if (levels && levels->IsReplaying()) {
        // Nothing of the run moved: no piece, no flower, no puzzle.
        for (WinGainedItem* item : _winGainedItems)
            if (item) item->GetGameObject().SetActive(false);
        return;
    }
    if (_level.seeds->isThirdUnlocked) {
        const int f = Engine::PreferenceStore::GetInt("FlowerTypeCount", 0);
        Engine::Log::Debug(fmt::format("Win screen shows a new flower, Flower Type Count :{}", f));
        // A type without a sprite shows no flower card rather than an empty one.
        if (f >= 0 && static_cast<size_t>(f) < newFlowerItemSprite.size())
            seedGainedItemSprite = newFlowerItemSprite[static_cast<size_t>(f)];
    }
    const int n = CoreFramework::StoredSettings::WithoutBonusLevelIndex();
    const PrizePick pick = Pick(_prizeData, n);
    WinGainedItem* pieceItem = _winGainedItems.size() > 0 ? _winGainedItems[0] : nullptr;
    WinGainedItem* flowerItem = _winGainedItems.size() > 1 ? _winGainedItems[1] : nullptr;
    if (pick.prize >= 0 && pick.prize < static_cast<int>(_prizeData.prizes.size())) {
        const Prize& prize = _prizeData.prizes[static_cast<size_t>(pick.prize)];
        if (pick.completes) {
            // The longer wait leaves room for the flower, whose growth starts after 1 second and
            // ends at 1.5.
            _puzzleDelay = seedGainedItemSprite.empty() ? 1.5f : 3.0f;
            StartRoutine(ShowPuzzleScreenDelayed(_puzzleDelay));
            if (_puzzleScreen && _puzzleScreen->Area()) _puzzleScreen->Area()->SetPrize(prize);
            if (_nextLevelButton) _nextLevelButton->GetGameObject().SetActive(false);
        }
        const std::string s =
            static_cast<size_t>(pick.piece) < prize.pieces.size() ? prize.pieces[static_cast<size_t>(pick.piece)] : "";
        if (pieceItem) {
            pieceItem->GetGameObject().SetActive(!s.empty());
            if (!s.empty()) pieceItem->SetSprite(s);
        }
    }
    if (flowerItem) {
        if (seedGainedItemSprite.empty()) {
            flowerItem->GetGameObject().SetActive(false);
        } else {
            flowerItem->GetGameObject().SetActive(true);
            flowerItem->SetSprite(seedGainedItemSprite);
            // The piece makes way: it shrinks away, the row closes up and the flower grows.
            Engine::RectTransform* row = _gainedContainer;
            if (pieceItem) {
                // The row is laid out again at each step of the shrink, so the cards move along
                // with it.
                Engine::Tweens::Scale(pieceItem->GetTransform(), 0.0f, 0.25f).SetDelay(1).OnUpdate([this, row] {
                    ForceRebuildLayoutImmediate(row);
                });
            }
            if (row) {
                if (auto* layout = row->GetGameObject().GetComponent<Engine::HorizontalLayoutGroup>())
                    Engine::Tweens::Float(&layout->spacing, 0.0f, 0.25f, layout->LifeToken()).SetDelay(1);
            }
            Engine::Tweens::Scale(flowerItem->GetTransform(), 2.0f, 0.5f).SetEase(Engine::Ease::OutCubic).SetDelay(1);
        }
    }
    // Waits for the end of the frame, when the cards shown or hidden above are settled.
    StartRoutine(UpdateLayout());

    // The title grows and fades in from 0 to 0.4 seconds, and the row follows from 0.4 to 0.8. The
    // start values are applied at once, so neither is seen at full size first. The link ties the
    // sequence to this component's life.
    _entrance = Engine::Tweens::NewSequence();
    _entrance.SetLink(LifeToken());
    if (_title) {
        Engine::Image* title = _title;
        title->GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
        title->color.a = 0.7f;
        _entrance.Append(Engine::Tweens::Scale(title->GetTransform(), 1.0f, 0.4f).SetEase(Engine::Ease::OutBack));
        _entrance.Join(Engine::Tweens::Float(&title->color.a, 1.0f, 0.4f, title->LifeToken()));
    }
    if (_gainedContainer) {
        Engine::Transform& row = _gainedContainer->GetTransform();
        row.SetLocalScale({0.7f, 0.7f, 0.7f});
        auto* group = _gainedContainer->GetGameObject().GetComponent<Engine::CanvasGroup>();
        if (group) group->alpha = 0;
        _entrance.Insert(0.4f, Engine::Tweens::Scale(row, 1.0f, 0.4f).SetEase(Engine::Ease::OutBack));
        if (group) _entrance.Insert(0.4f, Engine::Tweens::Float(&group->alpha, 1.0f, 0.4f, group->LifeToken()));
    }
}

Engine::Routine WinScreen::ShowPuzzleScreenDelayed(float time) {
    co_await Engine::WaitSeconds(time);
    if (_puzzleScreen) _puzzleScreen->GetGameObject().SetActive(true);
}

Engine::Routine WinScreen::UpdateLayout() {
    co_await Engine::EndOfFrame{};
    ForceRebuildLayoutImmediate(_gainedContainer);
}

void WinScreen::ForceRebuildLayoutImmediate(Engine::RectTransform* rect) {
    // The row is optional in the settings, and both callers pass it on unchecked.
    if (!rect) return;
    Engine::LayoutGroup::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Orvane::Maplewick::UI
