/*
 * Draws an edited level as a set of child objects under one root, rebuilt from scratch on each
 * call. Build first destroys what hangs under the root, then walks the document's elements,
 * reading their place, shape and raw fields, and attaches one or more meshes per drawable element.
 * The selection is outlined last. Small helpers read numbers leniently, create children and turn
 * point lists into strokes, so a level with broken fields can still be shown. No state is kept
 * between calls: the document and the selection passed in decide the whole picture.
 */
#include "editor/EditorDrawing.h"

#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelMeshes.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Orvane::Maplewick::Editor {

namespace {

using Levels::LevelArt;
using Levels::LevelMeshes;
using Json = EditorDocument::Json;
using Engine::Color;
using Engine::Vec2;

// Drawing planes as the level's own: smaller z is nearer the camera.
constexpr float kSoilZ = 0.02f;
// Pools and rocks share this plane, in front of the soil and behind everything else.
constexpr float kPoolZ = -0.05f;
constexpr float kPickupZ = -0.3f;
// Pot, root tips and camera lines sit here. Small offsets from it order what overlaps: tree at
// -0.38, root stem at -0.39, fruit at -0.41 and the selection outline nearest at -0.45.
constexpr float kMarkZ = -0.4f;

// Falls back when the object is null or not an object, the key is absent, or the value is not a
// finite number. The range is not checked, so a zero or negative size from the file passes through
// to the drawing.
double Number(const Json* object, const char* key, double fallback) {
    // The key must be known to exist before the subscript: on a const JSON object, operator[] does
    // not insert a missing key and may not be used for one.
    if (!object || !object->is_object() || !object->contains(key) || !(*object)[key].is_number()) return fallback;
    const double v = (*object)[key].get<double>();
    return std::isfinite(v) ? v : fallback;
}

// Every object Build draws is made here, parented to the root, which is how the next Build finds
// it again to destroy it. Degrees turn it about the z axis.
Engine::GameObject* Child(Engine::GameObject& root, const std::string& name, glm::vec2 at, float z, float degrees = 0) {
    Engine::GameObject* obj = root.GetScene()->CreateObject(name);
    obj->GetTransform().SetParent(&root.GetTransform(), false);
    obj->GetTransform().SetPosition({at.x, at.y, z});
    if (degrees != 0.0f) obj->GetTransform().SetEulerAngles({0, 0, degrees});
    return obj;
}

// Joins neighbouring points into a single mesh. The child sits at the root's origin, so points are
// given in the root's space, not relative to an element. Fewer than two points create no object at
// all, and a closed outline needs its first point repeated at the end.
void Strokes(Engine::GameObject& root, const std::string& name, const std::vector<glm::vec2>& points, float width,
             Color color, float z, bool dashed = false) {
    if (points.size() < 2) return;
    auto mesh = std::make_shared<Engine::Mesh>();
    for (size_t i = 1; i < points.size(); ++i) {
        if (!dashed) {
            LevelArt::AddStroke(*mesh, points[i - 1], points[i], width, color);
            continue;
        }
        const glm::vec2 a = points[i - 1], b = points[i];
        const float length = glm::distance(a, b);
        // A dash of 0.3 starts every 0.5 and the last is cut at the segment's end: a length of 1.2
        // gives 0 to 0.3, 0.5 to 0.8 and 1.0 to 1.2. Coinciding points have length 0, so the loop
        // is not entered and nothing is divided by zero.
        for (float s = 0; s < length; s += 0.5f)
            LevelArt::AddStroke(*mesh, a + (b - a) * (s / length), a + (b - a) * (std::min(s + 0.3f, length) / length),
                                width, color);
    }
    LevelMeshes::Attach(Child(root, name, {0, 0}, z), mesh, name.c_str());
}

// Grows the radii by 0.15 so that the outline runs just outside what it marks.
void Ring(Engine::GameObject& root, glm::vec2 centre, glm::vec2 radii, float rotation) {
    auto points = LevelArt::Circle(centre, radii + glm::vec2(0.15f), 40, rotation);
    points.push_back(points.front());
    Strokes(root, "Selection", points, 0.08f, Color::FromHex(0xFFFFFF), kMarkZ - 0.05f);
}

}  // namespace

// Needs a root of its own, since every child under it is destroyed, whoever made it. Elements
// whose place or shape cannot be read are skipped, and the rest are still drawn.
void EditorDrawing::Build(Engine::GameObject& root, const EditorDocument& document,
                          std::optional<ElementRef> selected) {
    // Runs from the last child down, so the indices still to visit stay valid even if a destroyed
    // child leaves the list at once.
    for (int i = root.GetTransform().ChildCount() - 1; i >= 0; --i)
        Engine::Runtime::Destroy(&root.GetTransform().GetChild(i)->GetGameObject());
    for (const ElementRef& e : document.Elements()) {
        const Json* f = document.FieldsOf(e);
        const auto anchor = document.AnchorOf(e);
        const std::string name = e.Path();
        switch (e.kind) {
            case ElementKind::Soil: {
                if (!anchor) break;
                const double block = Number(f, "blockSize", 0.5);
                // Half the extent, as the rectangle is built around the anchor: 20 columns and 12
                // rows of 0.5 blocks give {5, 3}, a soil 10 wide and 6 high.
                const glm::vec2 half{block * Number(f, "columns", 1) * 0.5, block * Number(f, "rows", 1) * 0.5};
                auto mesh = std::make_shared<Engine::Mesh>();
                const std::vector<Vec2> outline{-half, {half.x, -half.y}, half, {-half.x, half.y}};
                LevelArt::AddPolygonGradient(*mesh, outline, LevelArt::Soil(), LevelArt::SoilDeep());
                LevelMeshes::Attach(Child(root, name, *anchor, kSoilZ), mesh, "Soil");
                break;
            }
            case ElementKind::Pool:
            case ElementKind::Rock: {
                const auto shape = document.ShapeOf(e);
                if (!shape) break;
                const glm::vec2 centre = Levels::LevelGeometry::Centre(*shape);
                // The outline is made relative to the centre because the child object is itself
                // placed there; world points would shift the shape twice.
                const auto outline = Levels::LevelGeometry::Local(Levels::LevelGeometry::Outline(*shape), centre);
                // Shapes are read leniently, so one with too few points to enclose an area can get
                // this far.
                if (outline.size() < 3) break;
                if (e.kind == ElementKind::Rock) {
                    LevelMeshes::Attach(Child(root, name, centre, kPoolZ), LevelMeshes::Rock(outline), "Rock");
                    break;
                }
                const std::string kind =
                    f->contains("kind") && (*f)["kind"].is_string() ? (*f)["kind"].get<std::string>() : "";
                // A missing or unknown kind is drawn as water, so the pool stays visible while its
                // field is wrong.
                const Levels::LiquidKind liquid = kind == "Poison"        ? Levels::LiquidKind::Poison
                                                  : kind == "FinishWater" ? Levels::LiquidKind::FinishWater
                                                                          : Levels::LiquidKind::Water;
                LevelMeshes::Attach(Child(root, name, centre, kPoolZ), LevelMeshes::Pool(liquid, outline), "Pool");
                break;
            }
            case ElementKind::Worm:
                if (anchor)
                    LevelMeshes::Attach(
                        Child(root, name, *anchor, kPickupZ, static_cast<float>(Number(f, "rotation", 0))),
                        LevelMeshes::Worm(static_cast<float>(Number(f, "length", 0.8))), "Worm");
                break;
            case ElementKind::Coin:
                if (anchor) LevelMeshes::Attach(Child(root, name, *anchor, kPickupZ), LevelMeshes::Coin(), "Coin");
                break;
            case ElementKind::Seed:
                // The tilt of 20 degrees is fixed, not read from the level.
                if (anchor) LevelMeshes::Attach(Child(root, name, *anchor, kPickupZ, 20), LevelMeshes::Seed(), "Seed");
                break;
            case ElementKind::PlantTrap:
                if (anchor)
                    LevelMeshes::Attach(
                        Child(root, name, *anchor, kPickupZ, static_cast<float>(Number(f, "rotation", 0))),
                        LevelMeshes::PlantTrap(static_cast<float>(Number(f, "radius", 0.5))), "PlantTrap");
                break;
            case ElementKind::Root:
                if (anchor) {
                    LevelMeshes::Attach(Child(root, name, *anchor, kMarkZ), LevelMeshes::RootTip(), "RootTip");
                    // Without a pot to lead to, the stem becomes a short stub of 0.5 straight up
                    // from the root's tip.
                    const glm::vec2 pot =
                        document.AnchorOf({ElementKind::Pot, 0}).value_or(*anchor + glm::vec2{0, 0.5f});
                    Strokes(root, name + " stem", {pot, *anchor}, 0.16f, LevelArt::RootBody(), kMarkZ + 0.01f);
                }
                break;
            case ElementKind::Pot:
                if (anchor) {
                    auto mesh = std::make_shared<Engine::Mesh>();
                    // The anchor is the middle of the pot's base; the sides widen from 1.2 at the
                    // bottom to 1.8 at the rim, 1.3 higher.
                    LevelArt::AddPolygon(*mesh, {{-0.6f, 0}, {0.6f, 0}, {0.9f, 1.3f}, {-0.9f, 1.3f}},
                                         Color::FromHex(0xC0603A));
                    LevelMeshes::Attach(Child(root, name, *anchor, kMarkZ), mesh, "Pot");
                }
                break;
            case ElementKind::Tree:
                if (anchor) {
                    const float scale = static_cast<float>(Number(f, "targetScale", 1.0));
                    auto mesh = std::make_shared<Engine::Mesh>();
                    // The trunk starts 1.3 above the anchor, the same height as the pot's rim, and
                    // only the part above that scales. At scale 2 the trunk ends at 3.7 and the
                    // crown, centred at 4.5 with radius 1.8, reaches down to 2.7 and covers its
                    // top.
                    LevelArt::AddStroke(*mesh, {0, 1.3f}, {0, 1.3f + 1.2f * scale}, 0.25f * scale,
                                        Color::FromHex(0x7A4E2D));
                    LevelArt::AddDisc(*mesh, {0, 1.3f + 1.6f * scale}, 0.9f * scale, Color::FromHex(0x4CAF50));
                    LevelMeshes::Attach(Child(root, name, *anchor, kMarkZ + 0.02f), mesh, "Tree");
                }
                break;
            case ElementKind::Fruit:
                if (anchor) {
                    auto mesh = std::make_shared<Engine::Mesh>();
                    LevelArt::AddDisc(*mesh, {0, 0}, 0.22f, Color::FromHex(0xE74C3C));
                    LevelMeshes::Attach(Child(root, name, *anchor, kMarkZ - 0.01f), mesh, "Fruit");
                }
                break;
            // Hangs straight down from the anchor, behind the pickups but in front of the pools.
            case ElementKind::Decoration:
                if (anchor)
                    Strokes(root, name, {*anchor, *anchor - glm::vec2{0, Number(f, "length", 1.2)}}, 0.1f,
                            LevelArt::OldRoot(), kPickupZ + 0.1f);
                break;
            case ElementKind::FakeRoot: {
                std::vector<glm::vec2> points;
                // Drawn from its own point list instead of an anchor. Entries that are not a pair
                // of numbers are dropped and their neighbours joined directly.
                if (f && f->contains("points") && (*f)["points"].is_array())
                    for (const auto& p : (*f)["points"])
                        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
                            points.push_back({p[0].get<double>(), p[1].get<double>()});
                Strokes(root, name, points, 0.12f, LevelArt::OldRoot(), kPickupZ + 0.1f);
                break;
            }
            case ElementKind::CameraFloor:
            case ElementKind::CameraCeiling:
                if (anchor) {
                    const Color color =
                        e.kind == ElementKind::CameraFloor ? Color::FromHex(0xF39C12) : Color::FromHex(0x74B9FF);
                    // Only the anchor's height matters to the limit; the dashed line is 11 wide
                    // and centred on the anchor.
                    Strokes(root, name, {*anchor - glm::vec2{5.5f, 0}, *anchor + glm::vec2{5.5f, 0}}, 0.07f, color,
                            kMarkZ, true);
                }
                break;
            // Kinds without a place in the world, such as flags and intro cards, draw nothing.
            default:
                break;
        }
    }
    if (!selected) return;
    // The shape is tried before the anchor so that a pool or rock is outlined along its own area
    // rather than by the small ring. A selection with neither gets no outline.
    if (const auto shape = document.ShapeOf(*selected)) {
        if (shape->kind == Levels::Shape::Kind::Ellipse) {
            Ring(root, shape->center, shape->radii, shape->rotationDegrees);
        } else {
            auto points = shape->points;
            // Strokes joins only neighbours, so the first point is repeated to draw the closing
            // edge.
            points.push_back(points.front());
            Strokes(root, "Selection", points, 0.08f, Color::FromHex(0xFFFFFF), kMarkZ - 0.05f);
        }
    } else if (const auto anchor = document.AnchorOf(*selected)) {
        // With the margin added by Ring, the circle has a radius of 0.55, whatever the element's
        // own size.
        Ring(root, *anchor, {0.4f, 0.4f}, 0);
    }
}

}  // namespace Orvane::Maplewick::Editor
