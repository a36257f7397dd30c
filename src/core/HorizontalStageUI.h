#pragma once
// The stage bar laid out in a row: the cells shrink so that the whole bar fits in a share of the
// canvas width, and never grow past the largest cell size.
#include "core/StageUI.h"

namespace Orvane::Core::UI {

class HorizontalStageUI : public StageUI {
public:
    using StageUI::StageUI;

    /// The bar's parts and the largest share of the canvas width it may take.
    struct Settings : StageUI::Settings {
        /// Kept within 0..1 when the bar starts.
        float maxRatioToScreenWidth = 1;
    };
    /// Takes the bar's parts; call once, before its first frame.
    void Configure(const Settings& settings) {
        StageUI::Configure(settings);
        maxRatioToScreenWidth = settings.maxRatioToScreenWidth;
    }
    /// Largest share of the canvas width the bar may take.
    float MaxRatioToScreenWidth() const { return maxRatioToScreenWidth; }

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
    float maxRatioToScreenWidth = 1;
    float _maxLayoutWidth = 0;
};

}  // namespace Orvane::Core::UI
