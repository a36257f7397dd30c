#pragma once
// Level composition step: the level's decorative roots. Each strand is a row of segments placed
// along its points, dressed like the real root's (with their side branches) but never dug and
// never grown, and handed to the effect handler of the root whose waves they join. Runs after
// the roots exist.
#include <vector>

#include "levels/LevelDefinition.h"
#include "levels/RootsStep.h"
#include "platform/Scene.h"
#include "roots/FakeRootPart.h"

namespace Orvane::Maplewick::Levels {

struct FakeRootHandles {
    std::vector<std::vector<FakeRootPart*>> strands;  // in file order, each from its first point outward
};

class FakeRootStep {
public:
    /// Segments closer than this would only stack up.
    static constexpr float kMinSpacing = 0.08f;

    static FakeRootHandles Build(Engine::Scene& scene, const LevelDefinition& level, const RootsHandles& roots);
};

}  // namespace Orvane::Maplewick::Levels
