#pragma once
// The level's stages as the bar shows them: sets the bar up for a number of stages and marks
// them one after another as they are reported.
#include "platform/Component.h"
#include "core/StageUI.h"

namespace Orvane::Core::UI {

class StageManager : public Engine::Component {
public:
    StageManager() = default;
    /// Marks stages on `bar`. When `stages` is positive the bar is set up for that many as the
    /// manager starts; the bar measures itself when first active, so it must start first (same
    /// object, added before).
    StageManager(StageUI* bar, int stages) : stageUI(bar), stageCount(stages) {}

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
    StageUI* stageUI = nullptr;
    int stageCount = 0;
    int _currentStage = 0;
};

}  // namespace Orvane::Core::UI
