#pragma once
// The stage bar laid out in a row: the cells shrink so that the whole bar fits in a share of the
// canvas width, and never grow past the largest cell size.
#include "core/StageUI.h"

namespace Orvane::Core::UI {

class HorizontalStageUI : public StageUI {
public:
    using StageUI::StageUI;

    /// Largest share of the canvas width the bar may take; kept within 0..1 (content).
    float maxRatioToScreenWidth = 1;

    /// The width the bar was last allowed.
    float MaxLayoutWidth() const { return _maxLayoutWidth; }

protected:
    void SetSize() override;
    /// The spacing of the row's HorizontalLayoutGroup.
    float GetLayoutSpacing() override;
    /// The row's width: the level cells, the stage cells and a spacing between and around them,
    /// which is never more than the width allowed.
    void FitToCells() override;

private:
    float _maxLayoutWidth = 0;
};

}  // namespace Orvane::Core::UI
