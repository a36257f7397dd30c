#pragma once
// What tells the player what to do: the start hint's words, the level tutorial with its hands
// (levels whose file says `tutorial`), the marker effect while the root can be steered, and
// the floating feedback words.
#include "levels/HudStep.h"
#include "levels/LevelDefinition.h"
#include "levels/SpineStep.h"

namespace Orvane::Maplewick::UI {
class Tutorial;
}

namespace Orvane::Maplewick::UI {
class StartHint;
}

namespace Orvane::Maplewick::Levels {

struct GuideHandles {
    UI::Tutorial* tutorial = nullptr;  // none unless the level is a tutorial
    Engine::GameObject* markerEffect = nullptr;
    UI::StartHint* startHint = nullptr;  // waits while the level's introduction cards are shown
};

class GuideStep {
public:
    static GuideHandles Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const HudHandles& hud);
};

}  // namespace Orvane::Maplewick::Levels
