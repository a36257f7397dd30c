/*
 * Builds the two side twigs of a root segment and gives each its mesh. AddTo hangs both under the
 * segment, inactive and still without a mesh, and lists them in the branch handler. Start then
 * picks the mesh from the twig's orientation and its side, which AddTo set to +1 or -1. The four
 * possible meshes are built once and shared.
 */
#include "levels/BranchTwig.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "roots/RootPart.h"

namespace Orvane::Maplewick::Levels {

using Engine::Vec3;

std::shared_ptr<Engine::Mesh> BranchTwig::Twig(Vec3 across) {
    auto m = std::make_shared<Engine::Mesh>();
    // A tapered stalk leaning forward out of the segment, with a small fork near its tip.
    const Vec3 forward(0, 0, 1);
    // With a unit cross axis this is already unit length, since 0.64 + 0.36 = 1; the tip ends up
    // 0.4 across and 0.3 forward.
    const Vec3 dir = glm::normalize(across * 0.8f + forward * 0.6f);
    // Removing the part of forward that runs along the stalk leaves the direction across its
    // width, in the same plane.
    const Vec3 side = glm::normalize(forward - dir * glm::dot(forward, dir));
    constexpr float kLength = 0.5f, kBase = 0.045f, kTip = 0.012f;
    auto quad = [&](Vec3 from, Vec3 to, float w0, float w1, Vec3 normal) {
        // Indices count from the vertices already present, so the fork's quad follows the stalk's
        // in one mesh.
        const auto base = static_cast<int>(m->vertices.size());
        m->vertices.insert(m->vertices.end(),
                           {from - normal * w0, from + normal * w0, to + normal * w1, to - normal * w1});
        m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    const Vec3 tip = dir * kLength;
    quad(Vec3(0), tip, kBase, kTip, side);
    const Vec3 forkAt = dir * (kLength * 0.6f);
    const Vec3 forkDir = glm::normalize(dir + side * 0.9f);
    // The double cross product gives a width direction square to the fork yet still in the stalk's
    // plane, so both quads stay flat together.
    quad(forkAt, forkAt + forkDir * (kLength * 0.35f), kTip * 1.5f, kTip * 0.5f,
         glm::normalize(glm::cross(forkDir, glm::cross(across, forward))));
    m->colors.assign(m->vertices.size(), Engine::Color{1, 1, 1, 1});
    return m;
}

RootPartBranchHandler* BranchTwig::AddTo(Engine::GameObject& segment, Engine::Color body) {
    auto* handler = segment.AddComponent<RootPartBranchHandler>();
    for (float side : {1.0f, -1.0f}) {
        Engine::GameObject* twig = segment.GetScene()->CreateObject(side > 0 ? "Branch+" : "Branch-");
        twig->GetTransform().SetParent(&segment.GetTransform(), false);
        twig->AddComponent<Engine::MeshFilter>();
        auto material = std::make_shared<Engine::Material>("Root", body);
        material->SetColor(RootPart::kColorProperty, body);
        twig->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        twig->AddComponent<BranchTwig>(side);
        twig->SetActive(false);
        handler->branches.push_back(twig);
    }
    return handler;
}

void BranchTwig::Start() {
    // The cross axis that lies in the drawing plane, as the segment's strip picks it.
    const Engine::Transform& t = GetTransform();
    // The axis with the smaller z part lies closer to the drawing plane; a tie goes to X.
    const bool alongX = std::abs(t.Right().z) <= std::abs(t.Up().z);
    // Shared by every twig, so changing one of these meshes would change all twigs that use it.
    static const auto kPlusX = Twig({1, 0, 0}), kMinusX = Twig({-1, 0, 0});
    static const auto kPlusY = Twig({0, 1, 0}), kMinusY = Twig({0, -1, 0});
    const auto& mesh = alongX ? (side > 0 ? kPlusX : kMinusX) : (side > 0 ? kPlusY : kMinusY);
    if (auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>()) filter->SetMesh(mesh);
}

}  // namespace Orvane::Maplewick::Levels
