/*
 * Makes the templates that turn a bare game object into a root segment. The name picks a shade and
 * a width, the shade is mixed into the body colour, and the template keeps the results in a
 * function that dresses the object it is given. That function adds a RootPart and calls
 * DressRootSegment, which adds the mesh, material and side branches and fills the part's fields.
 * An unknown name raises no error here, so a caller that cares has to ask IsRootSegmentName first.
 */
#include "levels/RootSegmentTemplate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "levels/BranchTwig.h"
#include "levels/LevelArt.h"
#include "levels/SegmentStrip.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"
#include "roots/RootPart.h"

namespace Orvane::Maplewick::Levels {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec3;

namespace {
// Shade (towards the outline colour below 0, towards white above) and width of each template.
struct SegmentLook {
    // From -1 to 1: the sign picks the colour to mix in, the size says how much of it.
    float shade;
    float width;
};
// Entries belong to kRootSegmentNames by index. The assert below catches a differing count but not
// a differing order.
constexpr SegmentLook kLooks[] = {{0.0f, 1.0f}, {-0.35f, 0.88f}, {0.3f, 1.12f}};
static_assert(std::size(kLooks) == std::size(kRootSegmentNames));

Color Shaded(Color body, float shade) {
    const Color toward = shade < 0 ? LevelArt::OldRoot() : Color::FromHex(0xFFFFFF);
    const float t = std::abs(shade);
    return {body.r + (toward.r - body.r) * t, body.g + (toward.g - body.g) * t, body.b + (toward.b - body.b) * t,
            body.a};
}

size_t LookIndex(const std::string& name) {
    for (size_t i = 0; i < std::size(kRootSegmentNames); ++i)
        if (name == kRootSegmentNames[i]) return i;
    // Entry 0 is the plain look, with shade 0 and width 1, so an unknown name gives an unaltered
    // segment.
    return 0;
}
}  // namespace

bool IsRootSegmentName(const std::string& name) {
    return std::any_of(std::begin(kRootSegmentNames), std::end(kRootSegmentNames),
                       [&](const char* known) { return name == known; });
}

void DressRootSegment(GameObject& obj, RootPart& part, Color body, float width) {
    // A flat strip in the drawing plane, picked once the segment has its pose.
    obj.AddComponent<Engine::MeshFilter>()->SetMesh(SegmentStrip::StripY());
    obj.AddComponent<SegmentStrip>();
    auto* renderer = obj.AddComponent<Engine::MeshRenderer>();
    // Each segment gets a material of its own, so recolouring one leaves the others alone.
    auto material = std::make_shared<Engine::Material>("Root", body);
    material->SetColor(RootPart::kColorProperty, body);
    renderer->SetSharedMaterial(material);
    part.meshRenderer = renderer;
    part.graphicsObject = &obj.GetTransform();
    part.absorbEffectColor = Color::FromHex(0x9AD8FF);
    part.poisonEffectColor = Color::FromHex(0x7A8F3A);
    // Width acts on x and y only: 0.88 gives {0.88, 0.88, 1.6}.
    part.maxScale = {width, width, 1.6f};
    part.rootPartBranchHandler = BranchTwig::AddTo(obj, body);
}

Engine::Template RootSegmentTemplate(const std::string& name, Color body) {
    const SegmentLook look = kLooks[LookIndex(name)];
    const Color shaded = Shaded(body, look.shade);
    // Shade and look are captured by value, because the template is used after this call has
    // ended.
    return Engine::Template{name, [shaded, look](GameObject& obj) {
                                DressRootSegment(obj, *obj.AddComponent<RootPart>(), shaded, look.width);
                                // Segments start at a fifth of unit scale, well below the part's
                                // maxScale, so they have room to grow.
                                obj.GetTransform().SetLocalScale(Vec3(0.2f));
                            }};
}

Engine::Template RootSegmentTemplate(const std::string& name) {
    return RootSegmentTemplate(name, LevelArt::RootBody());
}

}  // namespace Orvane::Maplewick::Levels
