#pragma once
// The win screen's rewards: after a normal win it shows the next piece of the current prize
// picture and, when the win completed a seed set, the flower the set unlocked; it animates its
// title and the row of rewards in, and when the win gives a picture's last piece it hides the
// next-level button and opens the picture puzzle. After a bonus level it opens plainly.
#include "core/LevelContext.h"
#include "core/LevelManager.h"
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "ui/PrizeData.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Orvane::Maplewick::UI {

class PuzzleScreen;
class WinGainedItem;

/// Which piece the n-th won normal level gives: prize `prize`, piece `piece` of it. `prize` is
/// the prize count once every picture is complete; `completes` when the piece is a picture's last
/// (never on the first win).
struct PrizePick {
    int prize = 0;
    int piece = 0;
    bool completes = false;
};

class WinScreen : public Engine::Component {
public:
    /// The win card's parts and what it may show.
    struct Settings {
        PrizeData _prizeData;
        PuzzleScreen* _puzzleScreen = nullptr;
        /// The row of gained items: a horizontal layout group and a group alpha on it.
        Engine::RectTransform* _gainedContainer = nullptr;
        /// Item 0 shows the picture piece, item 1 the new flower.
        std::vector<WinGainedItem*> _winGainedItems;
        Engine::Image* _title = nullptr;
        /// One sprite per flower type, by the stored type count.
        std::vector<std::string> newFlowerItemSprite;
        Engine::Button* _nextLevelButton = nullptr;
        /// The level's manager: a replayed level gains nothing new, so its opening shows no rewards.
        LevelManager* levels = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        _prizeData = settings._prizeData;
        _puzzleScreen = settings._puzzleScreen;
        _gainedContainer = settings._gainedContainer;
        _winGainedItems = settings._winGainedItems;
        _title = settings._title;
        newFlowerItemSprite = settings.newFlowerItemSprite;
        _nextLevelButton = settings._nextLevelButton;
        levels = settings.levels;
    }
    explicit WinScreen(CoreFramework::LevelContext& level) : _level(level) {}

    /// The flower to show in this opening; empty for none.
    std::string seedGainedItemSprite;
    LevelManager* Levels() const { return levels; }

    static PrizePick Pick(const PrizeData& data, int wonNormalLevels);

    /// Seconds until the puzzle screen opens in this opening; negative when it does not.
    float PuzzleDelay() const { return _puzzleDelay; }
    /// True from an opening that hands over to the puzzle until the puzzle's button shows.
    bool AwaitsPuzzle() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    PrizeData _prizeData;
    PuzzleScreen* _puzzleScreen = nullptr;
    Engine::RectTransform* _gainedContainer = nullptr;
    std::vector<WinGainedItem*> _winGainedItems;
    Engine::Image* _title = nullptr;
    std::vector<std::string> newFlowerItemSprite;
    Engine::Button* _nextLevelButton = nullptr;
    LevelManager* levels = nullptr;
    CoreFramework::LevelContext& _level;
    void Opening();
    Engine::Routine ShowPuzzleScreenDelayed(float time);
    Engine::Routine UpdateLayout();
    void ForceRebuildLayoutImmediate(Engine::RectTransform* rect);

    Engine::Sequence _entrance;
    float _puzzleDelay = -1;
};

}  // namespace Orvane::Maplewick::UI
