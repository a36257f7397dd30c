#pragma once
// The level's introduction cards: one per entry of the file's introImages, each a picture with
// one line, driven by an ItemUnlock (shown once per player), over everything else. The level's
// tutorial learns of them, so the tap that closes a card does not count as its first drag.
#include <vector>

#include "economy/ItemUnlock.h"
#include "levels/GuideStep.h"
#include "levels/LevelDefinition.h"
#include "levels/SpineStep.h"

namespace Orvane::Maplewick::Levels {

struct IntroHandles {
    std::vector<ItemUnlock*> unlocks;
};

class IntroStep {
public:
    static IntroHandles Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const GuideHandles& guide);
    /// The picture drawn when the level file names none.
    static std::string DefaultPicture(IntroImageKind kind);
    /// The card's line.
    static const char* Line(IntroImageKind kind);
};

}  // namespace Orvane::Maplewick::Levels
