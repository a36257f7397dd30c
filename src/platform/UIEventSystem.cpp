/*
 * Turns touches and the left mouse button into button clicks. Down stores the pressed button under
 * its pointer id in _presses, and Up removes that entry and clicks only if the release lands on
 * the same button. Both find the button through ButtonAt, which looks only at the first hit of
 * RaycastAll.
 */
#include "platform/UIEventSystem.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/InputState.h"
#include "platform/LayoutGroup.h"
#include "platform/Runtime.h"

namespace Engine {

std::vector<Graphic*> UIEventSystem::RaycastAll(Vec2 screen) {
    // Canvases and their graphics are both walked backwards, so what is drawn last comes first in
    // the result.
    std::vector<Graphic*> hits;
    auto canvases = Canvas::ActiveCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->CatchesPointers() && (*g)->ScreenRect().Contains(screen)) hits.push_back(*g);
    }
    return hits;
}

bool UIEventSystem::IsPointerOverUI(int pointerId) {
    Vec2 pos;
    if (pointerId == kMousePointerId) {
        pos = InputState::MousePosition();
    } else {
        const auto& touches = InputState::Touches();
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
        if (it == touches.end()) return false;
        pos = it->position;
    }
    return !RaycastAll(pos).empty();
}

Button* UIEventSystem::ButtonAt(Vec2 screen) {
    auto hits = RaycastAll(screen);
    if (hits.empty()) return nullptr;  // only the topmost element takes the press
    // The search through parents lets a label inside a button press it; a topmost graphic with no
    // button above it blocks whatever lies beneath.
    Button* b = hits.front()->GetGameObject().GetComponentInParent<Button>();
    return b && b->IsInteractable() ? b : nullptr;
}

void UIEventSystem::Down(int pointerId, Vec2 pos) {
    Up(pointerId, pos, true);  // a lost release must not leave a button held
    Button* b = ButtonAt(pos);
    if (!b) return;
    // A count rather than a flag, since two fingers can hold the same button.
    b->_pressCount++;
    _presses[pointerId] = {b, b->LifeToken()};
}

void UIEventSystem::Up(int pointerId, Vec2 pos, bool canceled) {
    auto it = _presses.find(pointerId);
    if (it == _presses.end()) return;
    // Copied and erased first, so the press is already closed when the click handler runs.
    Press p = it->second;
    _presses.erase(it);
    // The raw pointer may dangle once the token has expired, so this check must precede any use of
    // it.
    if (p.life.expired()) return;
    p.button->_pressCount = std::max(0, p.button->_pressCount - 1);
    if (!canceled && ButtonAt(pos) == p.button) Runtime::Guard("Button click", [&] { p.button->Click(); });
}

void UIEventSystem::Update(float) {
    const auto& touches = InputState::Touches();
    // Iterates over a copy because a click handler runs inside this loop and could otherwise
    // invalidate the iteration.
    for (const Touch& t : std::vector<Touch>(touches)) {
        switch (t.phase) {
            case TouchPhase::Began:
                Down(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                Up(t.fingerId, t.position, false);
                break;
            case TouchPhase::Canceled:
                Up(t.fingerId, t.position, true);
                break;
            default:
                break;
        }
    }
    if (!touches.empty()) return;  // a touch screen's emulated mouse must not click twice
    Vec2 mouse = InputState::MousePosition();
    if (InputState::GetMouseButtonDown(0)) Down(kMousePointerId, mouse);
    if (InputState::GetMouseButtonUp(0)) Up(kMousePointerId, mouse, false);
}

void UIEventSystem::LateUpdate(float) {
    LayoutGroup::RebuildAllOnCanvases();
}

}  // namespace Engine
