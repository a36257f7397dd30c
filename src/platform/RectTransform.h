#pragma once
// The rectangle of a UI element inside its parent's rectangle, in canvas units (the canvas's
// reference pixels, origin bottom-left, y up). Anchors are fractions of the parent rectangle;
// the pivot is a fraction of the element's own rectangle; the anchored position (the object's
// local position x, y, so that position tweens move UI elements) places the pivot relative to
// the anchors; sizeDelta is the size beyond the anchors' span. The object's local scale scales
// the element and its children about its pivot.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class GameObject;

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    /// Width and height.
    Vec2 Size() const { return max - min; }
    /// max.x - min.x.
    float Width() const { return max.x - min.x; }
    /// max.y - min.y.
    float Height() const { return max.y - min.y; }
    /// The middle point.
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// Edges included.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Nine reference points of a box, for text alignment and layout child alignment.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
/// (0..1 from left, 0..1 from top) of an anchor.
Vec2 AnchorFractions(TextAnchor a);

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    /// The pivot's offset from the anchor reference point, canvas units.
    Vec2 AnchoredPosition() const;
    /// Moves the pivot to this offset from the anchor reference point.
    void SetAnchoredPosition(Vec2 p);
    /// Sets both anchors (fractions of the parent rectangle).
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// The point of the rectangle (fractions of its size) that the anchored position places.
    void SetPivot(Vec2 p) { pivot = p; }
    /// The rectangle's size beyond the anchors' span, canvas units.
    void SetSizeDelta(Vec2 size) { sizeDelta = size; }
    /// Fill the parent rectangle exactly (anchors at the corners, no extra size, centred).
    void StretchToParent();
    /// Gives the rectangle this size, whatever the anchors.
    void SetSize(Vec2 size);
    /// Width and height of the own rectangle.
    Vec2 Size() const { return LocalRect().Size(); }

    /// Own rectangle in its own layout space (canvas units, before the scales of itself and its
    /// parents); children are laid out inside it.
    Rect LocalRect() const;
    /// On the canvas, in canvas units, scales applied.
    Rect CanvasRect() const;
    /// On the screen, in pixels.
    Rect ScreenRect() const;

    /// Canvas / screen rectangle of any UI object: an object without a RectTransform fills its
    /// parent's rectangle.
    static Rect CanvasRectOf(const GameObject& go);
    /// As CanvasRectOf, in screen pixels.
    static Rect ScreenRectOf(const GameObject& go);

    /// Where an object's layout space sits on its canvas: its rectangle and the map (scale, then
    /// offset) from that space to canvas units.
    struct Frame {
        Rect rect;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
        Rect ToCanvas() const;
    };
    /// The frame of an object (a parent's for an object without a RectTransform).
    static Frame FrameOf(const GameObject& go);
};

}  // namespace Engine
