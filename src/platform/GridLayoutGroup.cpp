/*
 * Works out a column count, then centres or shifts the whole block of cells in the padded
 * rectangle and places the children row by row.
 */
#include "platform/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridLayoutGroup::ColumnCount(int childCount) const {
    int n = std::max(1, childCount);
    int k = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return k;
        case Constraint::FixedRowCount:
            // Rounds up, so the rows never exceed k but may be fewer: 7 children with k = 5 give 2
            // columns and so 4 rows.
            return (n + k - 1) / k;
        case Constraint::Flexible:
            break;
    }
    Rect own = RectTransform::FrameOf(GetGameObject()).rect;
    float avail = own.Width() - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    // A row has one gap fewer than cells, hence the added spacing: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small term keeps rounding error from losing a column.
    int fit = step > 0 ? static_cast<int>(std::floor((avail + spacing.x) / step + 1e-4f)) : n;
    return std::clamp(fit, 1, n);
}

void GridLayoutGroup::Rebuild() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    int cols = ColumnCount(n);
    int rows = (n + cols - 1) / cols;
    // With fewer children than columns, only the filled width is aligned.
    int usedCols = std::min(cols, n);
    Rect own = RectTransform::FrameOf(GetGameObject()).rect;
    Vec2 avail{own.Width() - padding.left - padding.right, own.Height() - padding.top - padding.bottom};
    Vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vec2 align = AnchorFractions(childAlignment);
    Vec2 start{padding.left + (avail.x - block.x) * align.x, padding.top + (avail.y - block.y) * align.y};
    for (int i = 0; i < n; ++i) {
        int r = i / cols, c = i % cols;
        PlaceTopLeft(*children[static_cast<size_t>(i)],
                     {start.x + c * (cellSize.x + spacing.x), start.y + r * (cellSize.y + spacing.y)}, cellSize);
    }
}

}  // namespace Engine
