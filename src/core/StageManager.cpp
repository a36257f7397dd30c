/*
 * Turns stage reports into marks on the bar. _currentStage counts the cells marked so far, so
 * reports fill the bar from left to right.
 */
#include "core/StageManager.h"

namespace Orvane::Core::UI {

void StageManager::Start() {
    if (stageCount > 0) Initialize(stageCount);
}

void StageManager::Initialize(int cellCount) {
    stageUI->Initialize(cellCount);
}

void StageManager::SetStageEvent(StageEvents stageEvent) {
    if (_currentStage >= stageUI->CellCount) return;
    // Child 0 is the current-level cell, hence the + 1.
    stageUI->SetStage(_currentStage + 1, stageEvent);
    _currentStage += 1;
}

void StageManager::MarkRemaining(StageEvents stageEvent) {
    while (_currentStage < stageUI->CellCount) SetStageEvent(stageEvent);
}

}  // namespace Orvane::Core::UI
