#include "levels/RootSegmentTemplate.h"

#include <memory>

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

Engine::Template RootSegmentTemplate(const std::string& name, Color body) {
    return Engine::Template{name, [body](GameObject& obj) {
                                // A flat strip in the drawing plane, picked once the creator has turned the segment.
                                obj.AddComponent<Engine::MeshFilter>()->SetMesh(SegmentStrip::StripY());
                                obj.AddComponent<SegmentStrip>();
                                auto* renderer = obj.AddComponent<Engine::MeshRenderer>();
                                auto material = std::make_shared<Engine::Material>("Root", body);
                                material->SetColor(RootPart::kColorProperty, body);
                                renderer->SetSharedMaterial(material);
                                auto* part = obj.AddComponent<RootPart>();
                                part->meshRenderer = renderer;
                                part->graphicsObject = &obj.GetTransform();
                                part->absorbEffectColor = Color::FromHex(0x9AD8FF);
                                part->poisonEffectColor = Color::FromHex(0x7A8F3A);
                                part->maxScale = {1, 1, 1.6f};
                                obj.GetTransform().SetLocalScale(Vec3(0.2f));
                            }};
}

Engine::Template RootSegmentTemplate(const std::string& name) {
    return RootSegmentTemplate(name, LevelArt::RootBody());
}

}  // namespace Orvane::Maplewick::Levels
