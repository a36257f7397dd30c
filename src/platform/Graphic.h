#pragma once
// Base of the drawable UI elements (images, texts): a colour and whether it catches pointers.
// The renderer reads ScreenRect() and DrawColor() (the colour with the group alpha applied).
#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Types.h"

namespace Engine {

class Canvas;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Catches pointers (blocks what is below it, and feeds the button it belongs to).
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    /// Whether it catches pointers (false lets taps through to what lies below).
    void SetRaycastTarget(bool catches) { raycastTarget = catches; }

    /// The canvas that draws this graphic, or nullptr.
    Canvas* GetCanvas() const;
    /// The graphic's rectangle on screen, pixels.
    Rect ScreenRect() const;
    /// The colour with the alpha of the UI groups above it multiplied in.
    Color DrawColor() const;
    /// Active, enabled, a raycast target and not inside a group that lets pointers through.
    bool CatchesPointers() const;
};

}  // namespace Engine
