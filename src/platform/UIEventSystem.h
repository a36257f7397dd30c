#pragma once
// The UI's pointer handling: which element is under a screen point, whether a pointer is over
// the UI, button clicks from the frame's input, and the per-frame layout rebuild. Runs as an
// engine system after the components' updates; canvases add it when enabled.
#include <map>
#include <memory>
#include <vector>

#include "platform/System.h"
#include "platform/Types.h"

namespace Engine {

class Button;
class Graphic;

class UIEventSystem : public System {
public:
    /// Pointer id of the mouse; touches use their finger id.
    static constexpr int kMousePointerId = -1;

    /// Graphics that catch pointers under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    /// True when the pointer's current position is over a raycast-target element of an active
    /// canvas. An unknown pointer id (no such touch now) is not over the UI.
    static bool IsPointerOverUI(int pointerId);
    /// The interactable button that a press at this point would press, or nullptr.
    static Button* ButtonAt(Vec2 screen);

    /// Routes this frame's pointer presses to buttons. Called by the runtime.
    void Update(float dt) override;
    /// Raises the clicks of releases over the pressed buttons. Called by the runtime.
    void LateUpdate(float dt) override;

private:
    struct Press {
        Button* button = nullptr;
        std::weak_ptr<const char> life;
    };
    void Down(int pointerId, Vec2 pos);
    void Up(int pointerId, Vec2 pos, bool canceled);
    std::map<int, Press> _presses;
};

}  // namespace Engine
