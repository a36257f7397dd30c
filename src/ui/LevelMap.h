#pragma once
// The levels as paths of numbered stops, one page per chapter: won ones marked and replayable,
// the one the run stands at open, later ones locked. Arrows turn the pages. Past the last listed
// level it says more are coming.
#include <functional>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

enum class StopState { Locked, Reached, Won };

class LevelMap : public Engine::Component {
public:
    struct Stop {
        int level = 0;
        Engine::Button* button = nullptr;
        Engine::Image* back = nullptr;
        Engine::GameObject* wonMark = nullptr;
        /// Shown instead of the won mark on a level won only after a hint.
        Engine::GameObject* hintMark = nullptr;
    };
    /// One chapter's stops live under its page's object.
    struct Page {
        Engine::GameObject* root = nullptr;
        std::string title;
    };
    /// The map's pages, stops and lines.
    struct Settings {
        LevelManager* levels = nullptr;
        std::vector<Stop> stops;
        std::vector<Page> pages;
        Engine::Text* title = nullptr;
        Engine::GameObject* previousPage = nullptr;
        Engine::GameObject* nextPage = nullptr;
        /// "More levels are coming", shown once every listed level is won.
        Engine::GameObject* moreComing = nullptr;
        /// One line under the stops: the level the run stands at, with its name, or how to
        /// reach a locked stop just tapped.
        Engine::Text* info = nullptr;
        /// Each listed level's name (index: level - 1); empty where a file names none.
        std::vector<std::string> names;
        /// The endless garden's page (the last one), when the list goes on into generated levels.
        int gardenPage = -1;
        /// Today's daily level (on the garden page): its button, the player's result for the day,
        /// today as yyyymmdd and what the button plays.
        Engine::GameObject* daily = nullptr;
        Engine::Text* dailyResult = nullptr;
        int today = 0;
        std::function<bool()> playDaily;
    };
    /// Takes its parts; call once, before it is first shown.
    void Configure(Settings settings) {
        levels = settings.levels;
        stops = std::move(settings.stops);
        pages = std::move(settings.pages);
        title = settings.title;
        previousPage = settings.previousPage;
        nextPage = settings.nextPage;
        moreComing = settings.moreComing;
        info = settings.info;
        names = std::move(settings.names);
        gardenPage = settings.gardenPage;
        daily = settings.daily;
        dailyResult = settings.dailyResult;
        today = settings.today;
        playDaily = std::move(settings.playDaily);
    }
    LevelManager* Levels() const { return levels; }
    const std::vector<Stop>& Stops() const { return stops; }
    /// The garden's page, or -1 when the list does not go on into generated levels.
    int GardenPage() const { return gardenPage; }
    /// Plays today's daily level; false when there is none to play.
    bool PlayDaily() const { return playDaily && playDaily(); }
    /// The key holding the day whose daily level was won last.
    static constexpr const char* kDailyWonKey = "DailyWon";
    bool DailyWonToday() const;

    static StopState StateOf(int level);
    /// A won level whose wins all needed a hint.
    static bool WonWithHint(int level);
    /// What a tap on the stop of `level` does; false when it cannot be played (a locked stop
    /// says how to reach it).
    bool Tap(int level);
    /// The page a player opening the map looks for: the chapter of the level being played, or
    /// the one the run stands in.
    int PageToOpen() const;
    int ShownPage() const { return _shownPage; }
    /// Shows page `index` (held within the pages) and hides the others.
    void ShowPage(int index);
    void TurnPage(int step) { ShowPage(_shownPage + step); }
    void OnEnable() override;
    void Refresh();

private:
    LevelManager* levels = nullptr;
    std::vector<Stop> stops;
    std::vector<Page> pages;
    Engine::Text* title = nullptr;
    Engine::GameObject* previousPage = nullptr;
    Engine::GameObject* nextPage = nullptr;
    Engine::GameObject* moreComing = nullptr;
    Engine::Text* info = nullptr;
    std::vector<std::string> names;
    int gardenPage = -1;
    Engine::GameObject* daily = nullptr;
    Engine::Text* dailyResult = nullptr;
    int today = 0;
    std::function<bool()> playDaily;
    void ShowInfo();
    int _shownPage = 0;
};

}  // namespace Orvane::Maplewick::UI
