#include "levels/FakeRootStep.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "levels/LevelArt.h"
#include "levels/RootSegmentTemplate.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "roots/RootCreator.h"

namespace Orvane::Maplewick::Levels {

namespace {
// In front of the soil and the hanging roots, behind the growing root.
constexpr float kFakeRootZ = -0.15f;
// How much thinner a strand is at its far end than where it starts.
constexpr float kTaper = 0.6f;
}  // namespace

FakeRootHandles FakeRootStep::Build(Engine::Scene& scene, const LevelDefinition& level, const RootsHandles& roots) {
    FakeRootHandles handles;
    if (level.fakeRoots.empty()) return handles;
    Engine::GameObject* all = scene.CreateObject("FakeRoots");
    // Per root, every segment with its distance from its strand's start.
    std::vector<std::vector<std::pair<float, FakeRootPart*>>> joined(roots.effects.size());
    int index = 0;
    for (const FakeRootDefinition& def : level.fakeRoots) {
        Engine::GameObject* strand = scene.CreateObject("FakeRoot " + std::to_string(++index));
        strand->GetTransform().SetParent(&all->GetTransform(), false);
        const auto rootIndex = static_cast<size_t>(def.root);
        const float spacing =
            std::max(rootIndex < level.roots.size() ? level.roots[rootIndex].segmentSpacing : kMinSpacing, kMinSpacing);
        float length = 0;
        for (size_t k = 1; k < def.points.size(); ++k) length += glm::distance(def.points[k - 1], def.points[k]);

        std::vector<FakeRootPart*> parts;
        float along = 0;  // distance from the strand's start to the current leg's start
        float next = 0;   // where the next segment goes
        for (size_t k = 1; k < def.points.size(); ++k) {
            const glm::vec2 a = def.points[k - 1];
            const glm::vec2 b = def.points[k];
            const float leg = glm::distance(a, b);
            const glm::vec2 dir = (b - a) / leg;
            for (; next <= along + leg; next += spacing) {
                const glm::vec2 p = a + dir * (next - along);
                Engine::GameObject* obj = scene.CreateObject("FakeRootPart");
                obj->GetTransform().SetParent(&strand->GetTransform(), false);
                obj->GetTransform().SetPosition({p.x, p.y, kFakeRootZ});
                obj->GetTransform().SetRotation(RootCreator::LookRotation({dir.x, dir.y, 0}));
                auto* part = obj->AddComponent<FakeRootPart>();
                DressRootSegment(*obj, *part, LevelArt::OldRoot());
                // Never initialised, so it keeps this scale: thick where it starts, thinner outward.
                const float cross = def.thickness * (1 - kTaper * next / std::max(length, 1e-3f));
                obj->GetTransform().SetLocalScale(RootPart::GrowTarget(part->maxScale, cross, 1));
                parts.push_back(part);
                if (rootIndex < joined.size()) joined[rootIndex].emplace_back(next, part);
            }
            along += leg;
        }
        handles.strands.push_back(std::move(parts));
    }
    // The wave reaches the decorative segments from the last in the list to the first: listed
    // farthest first, it runs out along every strand of a root at once.
    for (size_t r = 0; r < joined.size(); ++r) {
        auto& list = joined[r];
        std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        if (!roots.effects[r]) continue;
        std::vector<RootPart*> parts;
        for (const auto& [distance, part] : list) parts.push_back(part);
        roots.effects[r]->AddFakeParts(parts);
    }
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
