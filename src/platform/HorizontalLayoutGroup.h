#pragma once
// Lays children out left to right in their own sizes, `spacing` apart; the row is aligned in the
// padded rectangle by childAlignment.
#include "platform/LayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Gap between two neighbouring children, canvas units.
    void SetSpacing(float gap) { spacing = gap; }
    /// Places the children left to right with the spacing, inside the padding.
    void Rebuild() override;
};

}  // namespace Engine
