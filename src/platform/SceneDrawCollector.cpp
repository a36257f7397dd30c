#include "platform/SceneDrawCollector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Backdrop.h"
#include "platform/Component.h"
#include "platform/Drawable.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/MeshClip.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

namespace Engine {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// One style for all collectors, built with its defaults on first use, so Collect works even when
// SetStyle was never called.
SceneDrawCollector::Style& CurrentStyle() {
    static SceneDrawCollector::Style style;
    return style;
}

std::uint64_t& StyleClock() {
    static std::uint64_t clock = 0;
    return clock;
}

// Used when there is no main camera: a view of fixed height centred on the origin, its width
// following the screen's shape. A screen height of zero falls back to a 9:16 aspect instead of
// dividing by zero.
glm::mat4 FallbackCamera(glm::vec2 screenSize) {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 9.0f / 16.0f;
    const float halfH = SceneDrawCollector::kFallbackViewHeight * 0.5f;
    const float halfW = halfH * aspect;
    // The camera looks along +z, so larger z is farther away.
    return glm::ortho(-halfW, halfW, -halfH, halfH, -1000.0f, 1000.0f);
}

/// A canvas rectangle (pixels, origin bottom left, y up) as a game-screen rectangle (y down).
ScreenRect ToScreen(const Rect& r, float screenHeight) {
    // The corners may come in either order, so they are sorted first. On a screen 100 high, a
    // rectangle from y 10 to 30 gets its top edge at 100 - 30 = 70 and a height of 20.
    const float minX = std::min(r.min.x, r.max.x);
    const float maxX = std::max(r.min.x, r.max.x);
    const float minY = std::min(r.min.y, r.max.y);
    const float maxY = std::max(r.min.y, r.max.y);
    return {minX, screenHeight - maxY, maxX - minX, maxY - minY};
}

void Alignment(TextAnchor anchor, HAlign& h, VAlign& v) {
    const Vec2 f = AnchorFractions(anchor);  // 0..1 from the left, 0..1 from the top
    // The limits at a quarter and three quarters keep the comparison clear of exact float values:
    // 0 gives Left, 0.5 Center and 1 Right.
    h = f.x < 0.25f ? HAlign::Left : f.x > 0.75f ? HAlign::Right : HAlign::Center;
    v = f.y < 0.25f ? VAlign::Top : f.y > 0.75f ? VAlign::Bottom : VAlign::Middle;
}

}  // namespace

// The first property present wins: kBaseColor, then kColor, then whatever the material's plain
// GetColor gives.
glm::vec4 SceneDrawCollector::MaterialColor(const Material& material) {
    if (material.HasProperty(Material::kBaseColor)) {
        return ToVec4(material.GetColor(Material::kBaseColor));
    }
    if (material.HasProperty(Material::kColor)) {
        return ToVec4(material.GetColor(Material::kColor));
    }
    return ToVec4(material.GetColor());
}

// One colour for a given world height, held at the end colours above and below the range. With top
// 4 and bottom 0, a height of 3 gives t = 0.25, a quarter of the way to the lower colour.
glm::vec4 SceneDrawCollector::GradientAt(const Material& material, float worldY) {
    const float top = material.GetFloat(kGradientTopY);
    // Without a bottom the range is empty, t stays 0 and the upper colour is used throughout; the
    // threshold below also prevents a division by zero.
    const float bottom = material.HasProperty(kGradientBottomY) ? material.GetFloat(kGradientBottomY) : top;
    const float t = std::abs(top - bottom) > 1e-6f ? std::clamp((top - worldY) / (top - bottom), 0.0f, 1.0f) : 0.0f;
    const glm::vec4 upper = material.HasProperty(kGradientTopColor) ? ToVec4(material.GetColor(kGradientTopColor))
                                                                    : MaterialColor(material);
    const glm::vec4 lower =
        material.HasProperty(kGradientBottomColor) ? ToVec4(material.GetColor(kGradientBottomColor)) : upper;
    return glm::mix(upper, lower, t);
}

bool SceneDrawCollector::OutsideWorldBox(glm::vec3 lo, glm::vec3 hi) const {
    // Clip x, y and w are linear in the world point, so over the box each of x + w, w - x,
    // y + w, w - y and w runs from its value at the centre minus the half extent's reach to that
    // value plus it: the box is beyond a side when the largest value there is negative, and
    // behind the camera when w is nowhere positive. Exact for the box's eight corners, without
    // taking them through the matrix one by one.
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const glm::vec3 half = (hi - lo) * 0.5f;
    const glm::mat4& m = cullViewProjection_;
    auto plane = [&](glm::vec4 coefficients, float& low, float& high) {
        const float c = glm::dot(glm::vec3(coefficients), centre) + coefficients.w;
        const float r = glm::dot(glm::abs(glm::vec3(coefficients)), half);
        low = c - r;
        high = c + r;
    };
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 x = row(0), y = row(1), w = row(3);
    float low = 0.0f, high = 0.0f;
    plane(w, low, high);
    if (high <= 0.0f) {
        return true;  // wholly behind
    }
    if (low <= 0.0f) {
        return false;  // partly behind: as the corner test, kept
    }
    for (const glm::vec4& side : {x + w, w - x, y + w, w - y}) {
        plane(side, low, high);
        if (high < 0.0f) {
            return true;
        }
    }
    return false;
}

void SceneDrawCollector::AddMesh(DrawList& list, const DrawEntry& entry) {
    const auto& renderer = *static_cast<const MeshRenderer*>(entry.component);
    const MeshFilter* filter = Runtime::MeshFilterOf(entry);
    // The filter sits on the renderer's object, which is active while the renderer is listed.
    if (filter == nullptr || !filter->Enabled() || !filter->IsAlive() || !filter->GetMesh()) {
        return;
    }
    const Mesh& mesh = *filter->GetMesh();
    const std::size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) {
        return;
    }
    DrawEntry::Bounds& bounds = entry.bounds;
    const bool meshChanged = bounds.mesh != &mesh || bounds.version != mesh.Version() ||
                             bounds.data != mesh.vertices.data() || bounds.count != n;
    if (meshChanged) {
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (const Vec3& v : mesh.vertices) {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        bounds.mesh = &mesh;
        bounds.data = mesh.vertices.data();
        bounds.count = n;
        bounds.version = mesh.Version();
        std::copy_n(&low.x, 3, bounds.lo);
        std::copy_n(&high.x, 3, bounds.hi);
    }
    const glm::vec3 lo(bounds.lo[0], bounds.lo[1], bounds.lo[2]);
    const glm::vec3 hi(bounds.hi[0], bounds.hi[1], bounds.hi[2]);
    // Most meshes (the ground's blocks) neither move nor change: their world matrix and world
    // box are kept until the transform's stamp or the mesh moves on.
    const std::uint64_t stamp = renderer.GetTransform().WorldStamp();
    if (meshChanged || bounds.worldStamp != stamp) {
        bounds.toWorld = renderer.GetTransform().LocalToWorldMatrix();
        bounds.worldStamp = stamp;
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 w(bounds.toWorld *
                              glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f));
            low = glm::min(low, w);
            high = glm::max(high, w);
        }
        bounds.worldLo = low;
        bounds.worldHi = high;
    }
    const glm::mat4& toWorld = bounds.toWorld;
    if (OutsideWorldBox(bounds.worldLo, bounds.worldHi)) {
        entry.drawn.reset();  // off screen its items are not worth their memory
        return;               // nothing of it can reach the screen: skip the per-vertex work and the draw
    }
    const std::shared_ptr<Material>& material = renderer.SharedMaterial();
    const MeshDrawCache key{&mesh,
                            mesh.vertices.data(),
                            n,
                            mesh.Version(),
                            stamp,
                            material.get(),
                            material ? material->Stamp() : 0,
                            styleStamp_,
                            {}};
    if (entry.drawn && entry.drawn->SameAs(key)) {
        list.world.insert(list.world.end(), entry.drawn->items.begin(), entry.drawn->items.end());
        return;
    }
    auto cache = std::make_shared<MeshDrawCache>(key);
    glm::vec4 tint = material ? MaterialColor(*material) : glm::vec4(1.0f);
    if (material && material->HasProperty(kGradientTopY)) {
        tint = GradientAt(*material, (toWorld * glm::vec4((lo + hi) * 0.5f, 1.0f)).y);
    }
    const bool lit = mesh.normals.size() == n;
    const glm::mat3 normalToWorld = lit ? glm::transpose(glm::inverse(glm::mat3(toWorld))) : glm::mat3(1.0f);

    MeshItem all;
    all.transform = toWorld;
    all.positions = mesh.vertices;
    all.colors.resize(n, tint);
    const bool vertexColors = mesh.colors.size() == n;
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec4 c = vertexColors ? ToVec4(mesh.colors[i]) * tint : tint;
        if (lit) {
            // Faces turned away from the camera (the walls of a cut) read darker, like a rim.
            const glm::vec3 normal = normalToWorld * mesh.normals[i];
            const float len = glm::length(normal);
            const float facing = len > 1e-6f ? std::abs(normal.z) / len : 1.0f;
            const float shade = 0.55f + 0.45f * facing;
            c = glm::vec4(glm::vec3(c) * shade, c.a);
        }
        all.colors[i] = c;
    }
    // Triangles go into layers by world depth so that a mesh with walls behind its face (the
    // ground's tunnels) sorts with the rest of the scene layer by layer, farther layers first.
    std::vector<std::pair<long, std::vector<std::uint32_t>>> layers;
    // World depth of every vertex once; a flat mesh (most of them) is a single layer.
    worldZ_.resize(n);
    float zMin = std::numeric_limits<float>::max(), zMax = std::numeric_limits<float>::lowest();
    const glm::vec4 zRow(toWorld[0][2], toWorld[1][2], toWorld[2][2], toWorld[3][2]);
    for (std::size_t i = 0; i < n; ++i) {
        const float z = glm::dot(zRow, glm::vec4(mesh.vertices[i], 1.0f));
        worldZ_[i] = z;
        zMin = std::min(zMin, z);
        zMax = std::max(zMax, z);
    }
    const bool flat = zMax - zMin < 1e-4f;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i];
        const int b = mesh.triangles[i + 1];
        const int c = mesh.triangles[i + 2];
        const auto count = static_cast<int>(n);
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        const float za = worldZ_[static_cast<std::size_t>(a)];
        const float zb = worldZ_[static_cast<std::size_t>(b)];
        const float zc = worldZ_[static_cast<std::size_t>(c)];
        const float nearZ = flat ? zMin : std::min({za, zb, zc});
        const float farZ = flat ? zMin : std::max({za, zb, zc});
        // Both triangles of a wall quad get the same depth, and a wall that reaches back past
        // something (the dark plate behind dug ground) is seen in front of it, as its near part
        // would be with a depth buffer.
        const long key = std::lround((nearZ + 0.25f * (farZ - nearZ)) * 100.0f);
        auto it = flat && !layers.empty()
                      ? layers.begin()
                      : std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.first == key; });
        if (it == layers.end()) {
            layers.emplace_back(key, std::vector<std::uint32_t>{});
            it = layers.end() - 1;
        }
        it->second.insert(it->second.end(), {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                                             static_cast<std::uint32_t>(c)});
    }
    const std::string& levelProperty = CurrentStyle().liquidLevelProperty;
    const bool liquid = material && !levelProperty.empty() && material->HasProperty(levelProperty);
    // A liquid's level: the fraction of the mesh's own height that is filled.
    const float cut = liquid ? lo.y + (hi.y - lo.y) * std::clamp(material->GetFloat(levelProperty), 0.0f, 1.0f) : 0.0f;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        MeshItem item;
        if (k + 1 == layers.size()) {
            item = std::move(all);
        } else {
            item.transform = all.transform;
            item.positions = all.positions;
            item.colors = all.colors;
        }
        item.indices = std::move(layers[k].second);
        item.depth = static_cast<float>(layers[k].first) / 100.0f;
        if (liquid) {
            item = MeshClip::Below(item, cut);
        }
        const float depth = item.depth;
        cache->items.emplace_back(SharedMeshItem{std::make_shared<const MeshItem>(std::move(item)), depth});
    }
    list.world.insert(list.world.end(), cache->items.begin(), cache->items.end());
    entry.drawn = std::move(cache);
}

void SceneDrawCollector::AddLine(DrawList& list, const LineRenderer& line) {
    const std::vector<Vec3>& positions = line.Positions();
    if (positions.empty()) {
        return;
    }
    const glm::vec4 tint = line.SharedMaterial() ? MaterialColor(*line.SharedMaterial()) : glm::vec4(1.0f);
    // Points already in world space pass through an identity matrix; others follow the object's
    // transform.
    const glm::mat4 toWorld = line.useWorldSpace ? glm::mat4(1.0f) : line.GetTransform().LocalToWorldMatrix();
    PolylineItem item;
    item.closed = line.loop;
    item.points.reserve(positions.size());
    for (const Vec3& p : positions) {
        item.points.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    }
    // Width and colour run from start to end by distance along the line.
    std::vector<float> along(item.points.size(), 0.0f);
    for (std::size_t i = 1; i < item.points.size(); ++i) {
        along[i] = along[i - 1] + glm::length(item.points[i] - item.points[i - 1]);
    }
    const float total = along.back();
    float depth = 0.0f;
    for (std::size_t i = 0; i < item.points.size(); ++i) {
        // Segments of length 1 and 3 put the middle point at t = 0.25. When all points coincide,
        // the start width and colour apply.
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        item.widths.push_back((line.startWidth + (line.endWidth - line.startWidth) * t) * line.widthMultiplier);
        item.colors.push_back(glm::mix(ToVec4(line.startColor), ToVec4(line.endColor), t) * tint);
        depth += item.points[i].z;
    }
    // The whole line sorts at the mean depth of its points; the early return on an empty list
    // keeps this from dividing by zero.
    item.depth = depth / static_cast<float>(item.points.size());
    list.world.emplace_back(std::move(item));
}

void SceneDrawCollector::AddParticles(DrawList& list, const ParticleEffect& effect) {
    for (const Particle& p : effect.Particles()) {
        const glm::vec4 color = ToVec4(p.color);
        const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Particles fade and shrink over their life.
        CircleItem dot;
        dot.center = p.position;
        const float radius = 0.5f * p.size * (1.0f - 0.6f * life);
        if (radius <= 0.0f) {
            continue;
        }
        dot.radii = {radius, radius};
        dot.centerColor = dot.edgeColor = glm::vec4(color.r, color.g, color.b, color.a * (1.0f - life));
        dot.depth = p.position.z;
        list.world.emplace_back(dot);
    }
}

void SceneDrawCollector::AddCanvas(DrawList& list, const Canvas& canvas, glm::vec2 screenSize) {
    for (const Graphic* graphic : canvas.GraphicsInDrawOrder()) {
        const glm::vec4 color = ToVec4(graphic->DrawColor());
        if (color.a <= 0.0f) {
            continue;
        }
        const ScreenRect rect = ToScreen(graphic->ScreenRect(), screenSize.y);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            UiTextItem item;
            item.text = text->GetText();
            item.pixelSize = text->FontSizePixels();
            item.color = color;
            item.rect = rect;
            if (text->outlineWidth > 0.0f) {
                const float scale = text->fontSize > 0.0f ? item.pixelSize / text->fontSize : 1.0f;
                item.outlinePixels = text->outlineWidth * scale;
                item.outlineColor = ToVec4(text->outlineColor);
                item.outlineColor.a *= color.a;
            }
            Alignment(text->alignment, item.hAlign, item.vAlign);
            list.ui.emplace_back(std::move(item));
        } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            std::shared_ptr<const ProceduralImage> sprite;
            if (!image->SpritePath().empty()) {
                // SVG sprites are rasterised at the size they cover on screen, so they stay sharp.
                sprite = sprites_.Get(image->SpritePath(),
                                      {static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))});
            }
            if (sprite) {
                ScreenRect at = rect;
                if (image->preserveAspect && sprite->Width() > 0 && sprite->Height() > 0) {
                    const float scale = std::min(rect.w / static_cast<float>(sprite->Width()),
                                                 rect.h / static_cast<float>(sprite->Height()));
                    at.w = static_cast<float>(sprite->Width()) * scale;
                    at.h = static_cast<float>(sprite->Height()) * scale;
                    at.x = rect.x + 0.5f * (rect.w - at.w);
                    at.y = rect.y + 0.5f * (rect.h - at.h);
                }
                // The canvas is y up and the screen y down: a turn to the left on the canvas is
                // anticlockwise on screen.
                const float turn = -image->GetTransform().EulerAngles().z;
                list.ui.emplace_back(UiImageItem{at, std::move(sprite), color, std::remainder(turn, 360.0f)});
            } else {
                UiRectItem item;
                item.rect = rect;
                item.cornerRadius = image->CornerRadiusPixels();
                item.topColor = item.bottomColor = color;
                list.ui.emplace_back(item);
            }
        }
    }
}

void SceneDrawCollector::SetStyle(Style style) {
    CurrentStyle() = std::move(style);
    ++StyleClock();
}

glm::mat4 SceneDrawCollector::Collect(DrawList& list, glm::vec2 screenSize) {
    list.Clear();
    const Style& style = CurrentStyle();
    styleStamp_ = StyleClock();
    list.clearColor = ToVec4(style.skyHorizon);
    UiRectItem sky;
    sky.rect = {0.0f, 0.0f, screenSize.x, screenSize.y};
    sky.topColor = ToVec4(style.skyTop);
    sky.bottomColor = ToVec4(style.skyHorizon);
    const Camera* camera = Camera::Main();
    DrawContext context{list, camera != nullptr ? camera->ViewProjection() : FallbackCamera(screenSize), screenSize};
    cullViewProjection_ = context.viewProjection;
    const Backdrop* backdrop = Backdrop::Shown();
    if (backdrop && backdrop->IsActiveAndEnabled()) {
        // The horizon's screen row (game-screen pixels, y down): sky above it, ground below.
        const glm::vec4 clip = context.viewProjection * glm::vec4(backdrop->GetTransform().Position().x,
                                                                  backdrop->HorizonY(), backdrop->HorizonZ(), 1);
        float row = 0.0f;
        if (clip.w > 0.0f) {
            row = std::clamp((0.5f - 0.5f * clip.y / clip.w) * screenSize.y, 0.0f, screenSize.y);
        }
        sky.rect.h = row;
        if (row > 0.0f) {
            list.backdrop.emplace_back(sky);
        }
        if (row < screenSize.y) {
            UiRectItem ground;
            ground.rect = {0.0f, row, screenSize.x, screenSize.y - row};
            ground.topColor = ground.bottomColor = ToVec4(backdrop->GroundColor());
            list.backdrop.emplace_back(ground);
        }
    } else {
        list.backdrop.emplace_back(sky);
    }
    overlays_.clear();
    for (const DrawEntry& entry : Runtime::Drawables()) {
        switch (entry.kind) {
            case DrawKind::Mesh:
                AddMesh(list, entry);
                break;
            case DrawKind::Line:
                AddLine(list, *static_cast<const LineRenderer*>(entry.component));
                break;
            case DrawKind::Particles:
                AddParticles(list, *static_cast<const ParticleEffect*>(entry.component));
                break;
            case DrawKind::Custom:
                if (entry.custom->DrawsOverCanvases()) {
                    overlays_.push_back(entry.custom);
                } else {
                    entry.custom->CollectDraw(context);
                }
                break;
            case DrawKind::None:
                break;
        }
    }
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        AddCanvas(list, *canvas, screenSize);
    }
    for (const Drawable* overlay : overlays_) {
        overlay->CollectDraw(context);
    }
    return context.viewProjection;
}

}  // namespace Engine
