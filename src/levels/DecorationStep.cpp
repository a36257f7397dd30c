/*
 * Creates one hanging strand per decoration, each with a mesh of its own built for its length, and
 * places it at a fixed depth. Strands that ask for an impact receiver also get one, bound to the
 * transform of the main camera or of the first root's tip. That transform is looked up during the
 * build, so the camera or the tip must exist by then, otherwise the build stops with an error.
 */
#include "levels/DecorationStep.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/ImpactReceiver.h"
#include "levels/LevelArt.h"
#include "platform/Camera.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick::Levels {

using Engine::Color;
using Engine::Vec2;

namespace {

// In front of the soil and the pools, behind the growing root.
constexpr float kDecorationZ = -0.12f;

// An old root strand hanging from its anchor: a gently curving taper with a small side root,
// in the root's outline colour so it reads as part of the soil rather than as the player's root.
std::shared_ptr<Engine::Mesh> HangingRootMesh(float length) {
    // The anchor is the local origin and the strand grows towards negative y, so the object's
    // position is where it hangs from.
    auto mesh = std::make_shared<Engine::Mesh>();
    constexpr int kSteps = 10;
    std::vector<Vec2> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The sine stops at 0.9 pi, so the strand swings out by up to 0.12 of its length and
        // returns most of the way, ending about 0.037 of its length aside.
        const float x = 0.12f * length * std::sin(t * std::numbers::pi_v<float> * 0.9f);
        // Half the width runs from 0.08 at the anchor to 0.01 at the tip, whatever the length.
        const float half = 0.5f * (0.14f * (1 - t) + 0.02f);
        left.push_back({x - half, -t * length});
        right.push_back({x + half, -t * length});
    }
    std::vector<Vec2> outline(left.begin(), left.end());
    // Down the left edge and back up the right one; without the reversal the outline would cross
    // itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const Color body = Color::FromHex(0xC9A46B);
    LevelArt::AddPolygon(*mesh, outline, body);
    // Starts halfway down, 0.02 inside the left edge, so the side root overlaps the strand and
    // leaves no gap.
    const Vec2 fork = left[kSteps / 2] + Vec2(0.02f, 0);
    LevelArt::AddStroke(*mesh, fork, fork + Vec2(-0.18f, -0.16f) * length * 0.6f, 0.03f, body);
    LevelArt::AddDisc(*mesh, (left.back() + right.back()) * 0.5f, 0.012f, body, 0, 8);
    return mesh;
}

// Any effector other than the camera means the root tip. It throws rather than return null, so a
// receiver is never built without something to follow.
Engine::Transform* EffectorOf(ImpactEffector effector, const SpineHandles& spine, const RootsHandles& roots) {
    if (effector == ImpactEffector::Camera) {
        if (spine.mainCamera) return &spine.mainCamera->GetTransform();
        throw Engine::EngineError("The level scene has no main camera to follow");
    }
    if (!roots.tips.empty() && roots.tips.front()) return &roots.tips.front()->GetTransform();
    throw Engine::EngineError("The level scene has no root tip to follow");
}

}  // namespace

void DecorationStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                           const RootsHandles& roots) {
    int index = 0;
    for (const DecorationDefinition& d : level.decorations) {
        Engine::GameObject* obj = scene.CreateObject("HangingRoot " + std::to_string(++index));
        obj->GetTransform().SetPosition({d.position.x, d.position.y, kDecorationZ});
        obj->AddComponent<Engine::MeshFilter>()->SetMesh(HangingRootMesh(d.length));
        obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>("HangingRoot", Color{1, 1, 1, 1}));
        // Leaving here also skips the effector lookup, so a level without receivers builds even
        // with no camera or root tip.
        if (!d.impactReceiver) continue;
        obj->AddComponent<CoreFramework::ImpactReceiver>(
            CoreFramework::ImpactReceiver::Settings{EffectorOf(d.impactReceiver->effector, spine, roots),
                                                    d.impactReceiver->sensitivity, d.impactReceiver->lerpDegree});
    }
}

}  // namespace Orvane::Maplewick::Levels
