#pragma once
// Base of the layout groups: places the active children that have a RectTransform inside this
// object's rectangle (less the padding), anchored at its top-left corner. The UI system rebuilds
// every layout once per frame after the late updates; code that needs the result at once (to
// read child positions or sizes) calls ForceRebuildLayoutImmediate.
#include <vector>

#include "platform/Component.h"
#include "platform/RectTransform.h"

namespace Engine {

class GameObject;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Where the children sit in the group's rectangle when they do not fill it.
    void SetChildAlignment(TextAnchor anchor) { childAlignment = anchor; }

    /// Lays out this group's children now.
    virtual void Rebuild() = 0;

    /// Rebuilds the layouts of this element and everything below it, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Rebuilds every layout group on the object and below it, parents first.
    static void RebuildBelow(GameObject& root);
    /// Rebuilds every active and enabled layout group under an active canvas, parents before
    /// children (the UI system's pass after the late updates).
    static void RebuildAllOnCanvases();

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    /// Puts a child's top-left corner at (x, y) measured right and down from the top-left of
    /// this object's rectangle, keeping its size.
    static void PlaceTopLeft(RectTransform& child, Vec2 fromTopLeft, Vec2 size);
};

}  // namespace Engine
