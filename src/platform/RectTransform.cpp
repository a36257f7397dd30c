/*
 * Computes UI rectangles by walking up the parents. FrameOf recurses to the nearest Canvas, or to
 * the screen if there is none, and lays each element out in its parent's frame on the way back;
 * the canvas and screen rectangles derive from that frame. Nothing is cached, so changes to
 * anchors or positions show at once.
 */
#include "platform/RectTransform.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace Engine {

Vec2 AnchorFractions(TextAnchor a) {
    int i = static_cast<int>(a);
    // The enum runs row by row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 and 5 / 3 = 1 gives 0.5.
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec3 p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 old = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSize(Vec2 size) {
    const GameObject& go = GetGameObject();
    Transform* parent = go.GetTransform().Parent();
    Vec2 parentSize =
        parent && !go.GetComponent<Canvas>() ? FrameOf(parent->GetGameObject()).rect.Size() : FrameOf(go).rect.Size();
    // The anchors' span already supplies part of the size: stretched across a 400 wide parent, a
    // width of 300 needs a sizeDelta of -100.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

Rect RectTransform::Frame::ToCanvas() const {
    Vec2 a = rect.min * scale + offset;
    Vec2 b = rect.max * scale + offset;
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

RectTransform::Frame RectTransform::FrameOf(const GameObject& go) {
    if (const Canvas* canvas = go.GetComponent<Canvas>()) return {{{0, 0}, canvas->CanvasSize()}, {1, 1}, {0, 0}};
    Transform* parentT = go.GetTransform().Parent();
    Frame p = parentT ? FrameOf(parentT->GetGameObject())
                      : Frame{{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}}};
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt) return p;
    Vec2 ps = p.rect.Size();
    Vec2 boxMin = p.rect.min + rt->anchorMin * ps;
    Vec2 boxMax = p.rect.min + rt->anchorMax * ps;
    Vec2 size = (rt->anchorMax - rt->anchorMin) * ps + rt->sizeDelta;
    Vec2 pivotPos = glm::mix(boxMin, boxMax, rt->pivot) + rt->AnchoredPosition();
    Frame f;
    f.rect.min = pivotPos - rt->pivot * size;
    f.rect.max = f.rect.min + size;
    Vec3 s3 = go.GetTransform().LocalScale();
    Vec2 s{s3.x, s3.y};
    // Scale about the pivot, then the parent's map.
    f.scale = p.scale * s;
    // The pivot keeps its place: with pivot 50 and scale 2, point 60 maps to 120 - 50 = 70, twice
    // as far from 50.
    f.offset = p.offset + p.scale * (pivotPos * (Vec2(1, 1) - s));
    return f;
}

Rect RectTransform::LocalRect() const {
    return FrameOf(GetGameObject()).rect;
}

Rect RectTransform::CanvasRect() const {
    return FrameOf(GetGameObject()).ToCanvas();
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(GetGameObject());
}

Rect RectTransform::CanvasRectOf(const GameObject& go) {
    return FrameOf(go).ToCanvas();
}

Rect RectTransform::ScreenRectOf(const GameObject& go) {
    Rect r = CanvasRectOf(go);
    const Canvas* canvas = Canvas::Of(go);
    float k = canvas ? canvas->ScaleFactor() : 1.0f;
    return {r.min * k, r.max * k};
}

}  // namespace Engine
