/*
 * Works out each stop's state from the reached level and paints the map from it. OnEnable
 * refreshes the stops and lines, then opens the page that fits the player's place; turning pages
 * only switches which page is active. Tap either starts a level through the level manager or
 * writes into the info line why it is locked. No progress is kept here, so Refresh has to run
 * again before a change shows.
 */
#include "ui/LevelMap.h"

#include <algorithm>

#include "core/LevelRecord.h"
#include "core/Texts.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick::UI {

namespace {
constexpr uint32_t kWonColor = 0x2ECC71;
// Won after a hint: another colour, and another mark, so it reads without colour too.
constexpr uint32_t kHintedColor = 0x74B9FF;
constexpr uint32_t kReachedColor = 0xF7C948;
constexpr uint32_t kLockedColor = 0xB2BEC3;
}  // namespace

bool LevelMap::WonWithHint(int level) {
    // The state is tested first, so a hint recorded for a level not yet passed does not count as a
    // win.
    return StateOf(level) == StopState::Won && LevelRecord::WonWithHint(level);
}

StopState LevelMap::StateOf(int level) {
    // With level 5 reached, levels 1 to 4 are won, 5 is reached and 6 onwards are locked.
    const int reached = LevelManager::ReachedLevel();
    if (level < reached) return StopState::Won;
    return level == reached ? StopState::Reached : StopState::Locked;
}

bool LevelMap::Tap(int level) {
    if (!levels) return false;
    if (StateOf(level) == StopState::Locked) {
        if (info)
            CoreFramework::Texts::Set(*info, "map.locked",
                                      {{"previous", std::to_string(level - 1)}, {"level", std::to_string(level)}});
        return false;
    }
    return levels->PlayFromMap(level);
}

void LevelMap::ShowInfo() {
    if (!info) return;
    const int reached = LevelManager::ReachedLevel();
    // names starts at level 1, so level 3 reads names[2]. A level past the list, or one with an
    // empty name, gets the line with the number alone.
    const size_t index = static_cast<size_t>(reached - 1);
    if (reached >= 1 && index < names.size() && !names[index].empty())
        CoreFramework::Texts::Set(*info, "start.level_named",
                                  {{"level", std::to_string(reached)}, {"name", names[index]}});
    else
        CoreFramework::Texts::Set(*info, "start.level", {{"level", std::to_string(reached)}});
}

bool LevelMap::DailyWonToday() const {
    // Both today and the stored day default to 0, so without the first test an unset day would
    // count as won.
    return today > 0 && Engine::PreferenceStore::GetInt(kDailyWonKey, 0) == today;
}

int LevelMap::PageToOpen() const {
    // The empty list has to leave here: the clamp below would otherwise get an upper bound of 0
    // under a lower bound of 1, which std::clamp does not allow.
    if (!levels || !levels->Levels() || levels->Levels()->Count() == 0) return 0;
    const LevelsInfo& info = *levels->Levels();
    // In the garden (or on the daily level, played beside it) the map opens at the garden.
    if (gardenPage >= 0 && (!levels->PlayedScene().empty() || info.IsGenerated(levels->CurrentLevel()) ||
                            (!levels->IsReplaying() && info.IsGenerated(LevelManager::ReachedLevel()))))
        return gardenPage;
    int chapter = info.ChapterIndexOf(levels->CurrentLevel());
    // The reached level can lie one past the list: with 30 levels and 31 reached, this looks up
    // level 30. If that finds no chapter either, page 0 opens.
    if (chapter < 0) chapter = info.ChapterIndexOf(std::clamp(LevelManager::ReachedLevel(), 1, info.Count()));
    return std::max(chapter, 0);
}

void LevelMap::ShowPage(int index) {
    if (pages.empty()) {
        _shownPage = 0;
        return;
    }
    // TurnPage passes its sum unchecked; with 4 pages, -1 becomes 0 and 4 becomes 3.
    _shownPage = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].root) pages[i].root->SetActive(static_cast<int>(i) == _shownPage);
    if (title) title->SetText(pages[static_cast<size_t>(_shownPage)].title);
    if (previousPage) previousPage->SetActive(_shownPage > 0);
    if (nextPage) nextPage->SetActive(_shownPage + 1 < static_cast<int>(pages.size()));
}

void LevelMap::OnEnable() {
    Refresh();
    ShowPage(PageToOpen());
}

void LevelMap::Refresh() {
    for (auto& stop : stops) {
        const StopState state = StateOf(stop.level);
        const bool hinted = WonWithHint(stop.level);
        if (stop.button) stop.button->SetInteractable(true);  // a locked stop says how to reach it
        if (stop.back) {
            // A hinted level is also Won, so hinted has to be tested first.
            const uint32_t rgb = hinted                        ? kHintedColor
                                 : state == StopState::Won     ? kWonColor
                                 : state == StopState::Reached ? kReachedColor
                                                               : kLockedColor;
            stop.back->color = Engine::Color::FromHex(rgb);
        }
        // The won mark gives way only when there is a hint mark to replace it, so a stop lacking
        // one still shows its win.
        if (stop.wonMark) stop.wonMark->SetActive(state == StopState::Won && !(hinted && stop.hintMark));
        if (stop.hintMark) stop.hintMark->SetActive(hinted);
    }
    // With the garden after the list there is always more to play.
    const bool allWon = levels && levels->Levels() && !levels->Levels()->triedAlone &&
                        !levels->Levels()->generatedScene && LevelManager::ReachedLevel() > levels->Levels()->Count();
    if (dailyResult) CoreFramework::Texts::Set(*dailyResult, DailyWonToday() ? "map.daily.won" : "map.daily.open");
    if (moreComing) moreComing->SetActive(allWon);
    if (info) info->GetGameObject().SetActive(!allWon);
    // This also replaces the message a tap on a locked stop left behind.
    ShowInfo();
}

}  // namespace Orvane::Maplewick::UI
