/*
 * Lays the active children out in one row. It adds up their widths first, because the row can only
 * be aligned once its total width is known.
 */
#include "platform/HorizontalLayoutGroup.h"

#include <algorithm>

namespace Engine {

void HorizontalLayoutGroup::Rebuild() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Rect own = RectTransform::FrameOf(GetGameObject()).rect;
    Vec2 avail{own.Width() - padding.left - padding.right, own.Height() - padding.top - padding.bottom};
    std::vector<Vec2> sizes;
    // size() - 1 is unsigned and would wrap on an empty list, hence the early return.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(c->Size());
        total += sizes.back().x;
    }
    Vec2 align = AnchorFractions(childAlignment);
    // With 100 units spare and align.x at 0.5, the row starts 50 past the left padding.
    float x = padding.left + (avail.x - total) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        float y = padding.top + (avail.y - sizes[i].y) * align.y;
        PlaceTopLeft(*children[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

}  // namespace Engine
