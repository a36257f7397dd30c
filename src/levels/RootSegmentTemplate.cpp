/*
 * Dresses an object as a root segment and wraps that work in a template, so a segment made from
 * the template and one dressed directly get the same parts. The template adds the root part itself
 * and also shrinks the object to 0.2.
 */
#include "levels/RootSegmentTemplate.h"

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

void DressRootSegment(GameObject& obj, RootPart& part, Color body) {
    // A flat strip in the drawing plane, picked once the segment has its pose.
    obj.AddComponent<Engine::MeshFilter>()->SetMesh(SegmentStrip::StripY());
    obj.AddComponent<SegmentStrip>();
    auto* renderer = obj.AddComponent<Engine::MeshRenderer>();
    // A new material on every call, so recolouring one segment does not tint the others.
    auto material = std::make_shared<Engine::Material>("Root", body);
    material->SetColor(RootPart::kColorProperty, body);
    renderer->SetSharedMaterial(material);
    part.meshRenderer = renderer;
    // The part points into `obj`, so the two need to live equally long.
    part.graphicsObject = &obj.GetTransform();
    part.absorbEffectColor = Color::FromHex(0x9AD8FF);
    part.poisonEffectColor = Color::FromHex(0x7A8F3A);
    part.maxScale = {1, 1, 1.6f};
    part.rootPartBranchHandler = BranchTwig::AddTo(obj, body);
}

Engine::Template RootSegmentTemplate(const std::string& name, Color body) {
    // The colour is captured by value because this runs later, whenever a segment is made.
    return Engine::Template{name, [body](GameObject& obj) {
                                DressRootSegment(obj, *obj.AddComponent<RootPart>(), body);
                                obj.GetTransform().SetLocalScale(Vec3(0.2f));
                            }};
}

Engine::Template RootSegmentTemplate(const std::string& name) {
    return RootSegmentTemplate(name, LevelArt::RootBody());
}

}  // namespace Orvane::Maplewick::Levels
