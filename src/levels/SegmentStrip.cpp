/*
 * Builds two four-cornered strips once and shares them between all segments; Start puts the one
 * that suits the segment's rotation into its mesh filter.
 */
#include "levels/SegmentStrip.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"

namespace Orvane::Maplewick::Levels {
namespace {
// `across` has to be a unit axis: the strip then measures 0.34 along it and 0.2 along local z.
std::shared_ptr<Engine::Mesh> Strip(Engine::Vec3 across) {
    Engine::Mesh m;
    const float r = 0.17f, l = 0.1f;
    const Engine::Vec3 a = across * r;
    m.vertices = {-a + Engine::Vec3(0, 0, -l), a + Engine::Vec3(0, 0, -l), a + Engine::Vec3(0, 0, l),
                  -a + Engine::Vec3(0, 0, l)};
    m.colors.assign(4, Engine::Color{1, 1, 1, 1});
    m.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Engine::Mesh>(std::move(m));
}
}  // namespace

std::shared_ptr<Engine::Mesh> SegmentStrip::StripX() {
    static auto mesh = Strip({1, 0, 0});
    return mesh;
}

std::shared_ptr<Engine::Mesh> SegmentStrip::StripY() {
    static auto mesh = Strip({0, 1, 0});
    return mesh;
}

std::shared_ptr<Engine::Mesh> SegmentStrip::StripFor(const Engine::Transform& pose) {
    // The axis with the smaller z part lies flatter in the plane. With right (0,0,1) and up
    // (0,1,0), 1 <= 0 fails and StripY is taken; a tie gives StripX.
    return std::abs(pose.Right().z) <= std::abs(pose.Up().z) ? StripX() : StripY();
}

void SegmentStrip::Start() {
    if (auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>()) filter->SetMesh(StripFor(GetTransform()));
}

}  // namespace Orvane::Maplewick::Levels
