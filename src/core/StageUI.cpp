/*
 * Fills a row with stage cells between two level numbers and changes a cell's sprite when a stage
 * is reported. Configure supplies the parts, Start writes the numbers and measures the first
 * child, and Initialize then sizes and inserts the stage cells. SetStage relies on the child order
 * this leaves, with a level number at each end.
 */
#include "core/StageUI.h"

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "platform/RequiredSetting.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace Orvane::Core::UI {

void StageUI::Configure(const Settings& settings) {
    Engine::RequireSetting(settings.layoutGroup != nullptr, "StageUI", "its layout group");
    layoutGroup = settings.layoutGroup;
    emptySlotsTemplate = settings.emptySlotsTemplate;
    failSprite = settings.failSprite;
    passSprite = settings.passSprite;
    successSprite = settings.successSprite;
    currentLevelText = settings.currentLevelText;
    nextLevelText = settings.nextLevelText;
}

void StageUI::Start() {
    const int level = _level.levels->CurrentLevel();
    if (currentLevelText) currentLevelText->SetText(std::to_string(level));
    if (nextLevelText) nextLevelText->SetText(std::to_string(level + 1));
    const Engine::Transform& group = layoutGroup->GetTransform();
    if (group.ChildCount() > 0) {
        LevelInfoCellSize = Engine::RectTransform::FrameOf(group.GetChild(0)->GetGameObject()).rect.Width();
        // A level cell 100 wide caps a stage cell at 90; with no children, both sizes keep their
        // earlier values.
        MAXCellSize = 0.9f * LevelInfoCellSize;
    }
    LayoutSpacing = GetLayoutSpacing();
    FitToCells();
}

void StageUI::Initialize(int cellCount) {
    CellCount = cellCount;
    // SetSize works from CellCount, so the count must be stored first.
    SetSize();
    for (int i = 0; i < CellCount; ++i) {
        Engine::GameObject* cell = Engine::Runtime::Instantiate(emptySlotsTemplate, &layoutGroup->GetTransform());
        if (auto* rect = cell->GetComponent<Engine::RectTransform>()) rect->SetSize({CellSize, CellSize});
        // Index 1 is just after the current-level cell, so each insertion pushes the earlier cells
        // and the next-level cell along. Three stages give five children, with the stages at 1 to
        // 3 and the next level at 4.
        cell->GetTransform().SetSiblingIndex(1);
    }
    FitToCells();
}

void StageUI::SetStage(int childNum, StageEvents state) {
    const Engine::Transform& group = layoutGroup->GetTransform();
    // Only the cells between the two level numbers are stages; a report past the last one would
    // otherwise paint over the next level's number.
    if (childNum < 1 || childNum > CellCount || childNum >= group.ChildCount() - 1) {
        Engine::Log::Warning(fmt::format("Stage {} is not a cell of the bar ({} cells)", childNum, CellCount));
        return;
    }
    if (auto* image = group.GetChild(childNum)->GetGameObject().GetComponent<Engine::Image>())
        image->SetSprite(GetTemplateOfEvent(state));
}

std::string StageUI::GetTemplateOfEvent(StageEvents state) const {
    switch (state) {
        case StageEvents::Fail:
            return failSprite;
        case StageEvents::Pass:
            return passSprite;
        case StageEvents::Success:
            return successSprite;
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

}  // namespace Orvane::Core::UI
