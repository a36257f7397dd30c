/*
 * Shows one overlay panel at a time and holds the time scale at 0 meanwhile. The scale saved when
 * the first panel opens is kept through switches between panels and put back by Close or
 * OnDestroy.
 */
#include "ui/PauseMenu.h"

#include "platform/GameTime.h"

namespace Orvane::Maplewick::UI {

void PauseMenu::Start() {
    if (levels && levels->AllPlayed()) Show(allPlayedPanel);
}

void PauseMenu::Show(Engine::GameObject* panel) {
    if (!panel) return;
    // On a switch the scale is already 0; saving it again would make Close restore a stopped
    // clock.
    if (!_shown) {
        _savedScale = Engine::GameTime::TimeScale();
        Engine::GameTime::SetTimeScale(0);
        _fromPause = false;
    } else {
        _fromPause = _shown == pausePanel;
    }
    for (auto* p : panels) p->SetActive(p == panel);
    _shown = panel;
}

void PauseMenu::Back() {
    // Only one step back is remembered: returning to the pause panel clears _fromPause, and the
    // next Back closes.
    if (_shown && _shown != pausePanel && _fromPause) {
        Show(pausePanel);
        return;
    }
    Close();
}

void PauseMenu::Close() {
    if (!_shown) return;
    for (auto* p : panels) p->SetActive(false);
    _shown = nullptr;
    Engine::GameTime::SetTimeScale(_savedScale);
}

void PauseMenu::Toggle() {
    if (IsOpen())
        Back();
    else
        Open();
}

void PauseMenu::OnDestroy() {
    // A scene change from inside a panel must not leave the next level frozen.
    if (_shown) Engine::GameTime::SetTimeScale(_savedScale);
    _shown = nullptr;
}

}  // namespace Orvane::Maplewick::UI
