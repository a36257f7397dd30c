#include "ui/LevelMap.h"

#include "core/LevelRecord.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace Orvane::Maplewick::UI {

namespace {
constexpr uint32_t kWonColor = 0x2ECC71;
// Won after a hint: another colour, and another mark, so it reads without colour too.
constexpr uint32_t kHintedColor = 0x1F6FB2;
constexpr uint32_t kReachedColor = 0xF7C948;
constexpr uint32_t kLockedColor = 0xB2BEC3;
}  // namespace

bool LevelMap::WonWithHint(int level) {
    return StateOf(level) == StopState::Won && LevelRecord::WonWithHint(level);
}

StopState LevelMap::StateOf(int level) {
    const int reached = LevelManager::ReachedLevel();
    if (level < reached) return StopState::Won;
    return level == reached ? StopState::Reached : StopState::Locked;
}

bool LevelMap::Tap(int level) {
    if (!levels || StateOf(level) == StopState::Locked) return false;
    return levels->PlayFromMap(level);
}

void LevelMap::OnEnable() {
    Refresh();
}

void LevelMap::Refresh() {
    for (auto& stop : stops) {
        const StopState state = StateOf(stop.level);
        const bool hinted = WonWithHint(stop.level);
        if (stop.button) stop.button->SetInteractable(state != StopState::Locked);
        if (stop.back) {
            const uint32_t rgb = hinted                        ? kHintedColor
                                 : state == StopState::Won     ? kWonColor
                                 : state == StopState::Reached ? kReachedColor
                                                               : kLockedColor;
            stop.back->color = Engine::Color::FromHex(rgb);
        }
        if (stop.wonMark) stop.wonMark->SetActive(state == StopState::Won && !(hinted && stop.hintMark));
        if (stop.hintMark) stop.hintMark->SetActive(hinted);
    }
    const bool allWon = levels && levels->levelsInfo && !levels->levelsInfo->triedAlone &&
                        LevelManager::ReachedLevel() > levels->levelsInfo->Count();
    if (moreComing) moreComing->SetActive(allWon);
}

}  // namespace Orvane::Maplewick::UI
