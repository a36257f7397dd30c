/*
 * Answers a UI element's drawing and pointer questions by combining its own fields with the
 * canvas, rectangle and groups found from its game object.
 */
#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetGameObject());
}

Rect Graphic::ScreenRect() const {
    return RectTransform::ScreenRectOf(GetGameObject());
}

Color Graphic::DrawColor() const {
    // Works on a copy, so group alpha never accumulates in the field.
    Color c = color;
    c.a *= CanvasGroup::AlphaOf(GetGameObject());
    return c;
}

bool Graphic::CatchesPointers() const {
    return raycastTarget && IsActiveAndEnabled() && CanvasGroup::BlocksRaycastsOf(GetGameObject());
}

}  // namespace Engine
