#include "core/ScreenStack.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/GameTime.h"

namespace Orvane::Maplewick {

void ScreenStack::Keep(std::unique_ptr<Screen> screen, Engine::Scene& scene, Engine::GameObject* parent) {
    Screen& kept = *screen;
    _screens.push_back(std::move(screen));
    kept._root = kept.Build(scene, parent ? *parent : GetGameObject(), *this);
    if (kept._root) kept._root->SetActive(false);
}

void ScreenStack::Start() {
    if (!firstScreen) return;
    if (Screen* screen = firstScreen()) Push(*screen);
}

bool ScreenStack::Contains(const Screen& screen) const {
    return std::find(_open.begin(), _open.end(), &screen) != _open.end();
}

void ScreenStack::Push(Screen& screen) {
    if (Top() == &screen) return;
    if (Contains(screen)) {
        // Back down to it: each screen above it goes, it shows once at the end.
        while (Top() != &screen) {
            Top()->Hide();
            _open.pop_back();
        }
        screen.Show();
        UpdateClock();
        return;
    }
    if (Screen* covered = Top()) covered->Hide();
    _open.push_back(&screen);
    // The clock stops before the screen shows, so its entrance already runs on a stopped game.
    UpdateClock();
    screen.Show();
}

void ScreenStack::Pop() {
    if (_open.empty()) return;
    Screen* leaving = _open.back();
    _open.pop_back();
    leaving->Hide();
    if (Screen* uncovered = Top()) uncovered->Show();
    UpdateClock();
}

void ScreenStack::Replace(Screen& screen) {
    if (Top() == &screen || Contains(screen)) {
        Push(screen);
        return;
    }
    if (Screen* leaving = Top()) {
        _open.pop_back();
        leaving->Hide();
    }
    // The one beneath was hidden when the leaving screen covered it, and stays so.
    _open.push_back(&screen);
    UpdateClock();
    screen.Show();
}

void ScreenStack::Remove(Screen& screen) {
    if (Top() == &screen) {
        Pop();
        return;
    }
    auto it = std::find(_open.begin(), _open.end(), &screen);
    if (it == _open.end()) return;
    _open.erase(it);  // it was covered, so already hidden
    UpdateClock();
}

void ScreenStack::Clear() {
    while (!_open.empty()) {
        _open.back()->Hide();
        _open.pop_back();
    }
    UpdateClock();
}

bool ScreenStack::Back() {
    Screen* top = Top();
    if (!top || !top->Back()) return false;
    Pop();
    return true;
}

void ScreenStack::UpdateClock() {
    const bool pause = std::any_of(_open.begin(), _open.end(), [](const Screen* s) { return s->PausesGame(); });
    if (pause == _paused) return;
    _paused = pause;
    if (pause) {
        _savedScale = Engine::GameTime::TimeScale();
        Engine::GameTime::SetTimeScale(0);
    } else {
        Engine::GameTime::SetTimeScale(_savedScale);
    }
}

void ScreenStack::OnDestroy() {
    // A scene change from inside a screen must not leave the next level frozen.
    if (_paused) Engine::GameTime::SetTimeScale(_savedScale);
    _paused = false;
    _open.clear();
}

}  // namespace Orvane::Maplewick
