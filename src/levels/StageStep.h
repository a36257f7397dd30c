#pragma once
// The stage bar at the top of the level: this level's number, one cell per water pool the pot's
// marker needs, the next level's number. A cell is marked when a pool that counts is drunk; on a
// loss the cells still open are marked failed when the fail screen opens.
#include "levels/LevelDefinition.h"
#include "levels/RootsStep.h"
#include "levels/SpineStep.h"

namespace Orvane::Core::UI {
class HorizontalStageUI;
class StageManager;
}  // namespace Orvane::Core::UI

namespace Orvane::Maplewick::Levels {

struct StageHandles {
    Orvane::Core::UI::StageManager* stages = nullptr;
    Orvane::Core::UI::HorizontalStageUI* bar = nullptr;
};

class StageStep {
public:
    /// Marks the stage bar's one-time explanation as seen.
    static constexpr const char* kStageLabelSeenKey = "SeenStageLabel";
    static constexpr const char* kEmptySprite = "Art/Stage/StageEmpty.svg";
    static constexpr const char* kSuccessSprite = "Art/Stage/StageSuccess.svg";
    static constexpr const char* kPassSprite = "Art/Stage/StagePass.svg";
    static constexpr const char* kFailSprite = "Art/Stage/StageFail.svg";

    /// The most pools any of the level's roots must drink before the marker turns green.
    static int StageCount(const LevelDefinition& level);
    static StageHandles Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const RootsHandles& roots);
};

}  // namespace Orvane::Maplewick::Levels
