#pragma once
// Lays children out in cells of cellSize, row by row from the top-left, `spacing` apart. The
// column count is fixed (FixedColumnCount), follows from a fixed row count (FixedRowCount), or
// is as many as fit the padded width (Flexible, at least one). The block of cells is aligned by
// childAlignment. Children take the cell size.
#include "platform/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    /// What fixes the number of columns (or rows): the rectangle, or constraintCount.
    void SetConstraint(Constraint c) { constraint = c; }

    /// Columns used for `childCount` children in the current rectangle.
    int ColumnCount(int childCount) const;
    /// Places the children in rows of cells of the cell size, inside the padding.
    void Rebuild() override;
};

}  // namespace Engine
