#pragma once
// The level's stages as the bar shows them: sets the bar up for a number of stages and marks
// them one after another as they are reported.
#include "platform/Component.h"
#include "core/StageUI.h"

namespace Orvane::Core::UI {

class StageManager : public Engine::Component {
public:
    /// The bar (content).
    StageUI* stageUI = nullptr;
    /// Stages the level has; when positive the bar is set up for them as the manager starts. The
    /// bar measures itself when first active, so it must start first (same object, added before).
    int stageCount = 0;

    void Start() override;

    /// Sets the bar up for `cellCount` stages (at least 1).
    void Initialize(int cellCount);
    /// Marks the next stage cell with `stageEvent`. Reports beyond the last cell are dropped.
    void SetStageEvent(StageEvents stageEvent);
    /// Marks every stage not reported yet with `stageEvent` (a lost level fails the rest).
    void MarkRemaining(StageEvents stageEvent);

    /// Stages reported so far.
    int CurrentStage() const { return _currentStage; }

private:
    int _currentStage = 0;
};

}  // namespace Orvane::Core::UI
