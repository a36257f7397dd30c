/*
 * Sizes a row of CellCount stage cells and two fixed level cells to fit the allowed share of the
 * canvas width. SetSize derives CellSize from that width, and FitToCells applies the same sum in
 * reverse to set the row's width. The two must therefore count cells and spacings alike.
 */
#include "core/HorizontalStageUI.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/RectTransform.h"

namespace Orvane::Core::UI {

void HorizontalStageUI::SetSize() {
    maxRatioToScreenWidth = std::clamp(maxRatioToScreenWidth, 0.0f, 1.0f);
    const Engine::Canvas* canvas = Engine::Canvas::Of(GetGameObject());
    if (!canvas) throw Engine::NullReferenceError("The stage bar is not on a canvas");
    const float width = canvas->CanvasSize().x * maxRatioToScreenWidth;
    _maxLayoutWidth = width;
    // Two level cells join the stage cells, and one spacing is counted for each: one per gap, plus
    // one shared by the ends.
    const float spacing = LayoutSpacing * static_cast<float>(CellCount + 2);
    float cell = MAXCellSize;
    // Width 500, level cells of 50, five stages, spacing 10 and a maximum of 100: 670 would be
    // needed, so each stage gets (500 - 100 - 70) / 5 = 66.
    if (width <= 2 * LevelInfoCellSize + MAXCellSize * static_cast<float>(CellCount) + spacing)
        cell = (width - 2 * LevelInfoCellSize - spacing) / static_cast<float>(CellCount);
    // A bar allowed less than its two level cells has no room for stages at all, not less than none.
    CellSize = std::max(0.0f, std::min(cell, MAXCellSize));
}

void HorizontalStageUI::FitToCells() {
    auto* rect = layoutGroup->GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const float n = static_cast<float>(CellCount);
    rect->SetSize({2 * LevelInfoCellSize + n * CellSize + LayoutSpacing * (n + 2), rect->Size().y});
}

float HorizontalStageUI::GetLayoutSpacing() {
    auto* row = dynamic_cast<Engine::HorizontalLayoutGroup*>(layoutGroup);
    if (!row) throw Engine::InvalidCastError("The stage bar's layout group is not a HorizontalLayoutGroup");
    return row->spacing;
}

}  // namespace Orvane::Core::UI
