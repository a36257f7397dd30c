/*
 * Turns the pot's current state into world draw items on each call and keeps nothing between
 * calls. Body, water, water surface, marker line and rim are emitted with falling depth, from z +
 * 0.02 to z - 0.01, so each lies nearer the camera than the one before. All of them are scaled by
 * one alpha, so the pot fades as a whole.
 */
#include "levels/PotView.h"
#include "core/GameNames.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace Orvane::Maplewick::Levels {
namespace {
// Splits a 0xRRGGBB value into channels from 0 to 1: 0xC2603F gives 194, 96 and 63, or about 0.76,
// 0.38 and 0.25.
glm::vec4 Hex(uint32_t rgb, float a) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// Corners run round the shape from bottom left, and the two triangles share the diagonal from bl
// to tr. Another corner order would cross the shape and mix up the bottom and top colours.
Engine::MeshItem Quad(glm::vec3 bl, glm::vec3 br, glm::vec3 tr, glm::vec3 tl, glm::vec4 bottom, glm::vec4 top,
                      float depth) {
    Engine::MeshItem m;
    m.positions = {bl, br, tr, tl};
    m.colors = {bottom, bottom, top, top};
    m.indices = {0, 1, 2, 0, 2, 3};
    m.depth = depth;
    return m;
}
}  // namespace

void PotView::CollectDraw(Engine::DrawContext& context) const {
    float alpha = 1;
    // Without a renderer or material the pot is drawn opaque.
    if (potRenderer && potRenderer->SharedMaterial()) alpha = potRenderer->SharedMaterial()->GetColor().a;
    if (alpha <= 0.01f) return;
    const glm::vec3 base = GetTransform().Position();
    const float z = base.z;
    const float bottomHalf = width * 0.36f, topHalf = width * 0.5f;
    auto at = [&](float x, float y) { return glm::vec3(base.x + x, base.y + y, z); };
    // Half the pot's width at height y, so that water and marker follow the sloping sides. With
    // width 1.8 it runs from 0.648 at the bottom to 0.9 at the top, and is 0.774 halfway. The
    // height must not be zero.
    auto halfAt = [&](float y) { return bottomHalf + (topHalf - bottomHalf) * (y / height); };

    // Body, then the water inside it, then the rim on top.
    context.list.world.emplace_back(Quad(at(-bottomHalf, 0), at(bottomHalf, 0), at(topHalf, height),
                                         at(-topHalf, height), Hex(0xC2603F, alpha), Hex(0xD9734E, alpha), z + 0.02f));
    float level = 0;
    if (waterRenderer && waterRenderer->SharedMaterial())
        level = waterRenderer->SharedMaterial()->GetFloat(GameNames::MaterialProperties::Height);
    const float inner = 0.1f;
    // The clamp keeps an overfull level inside the walls. With the default sizes, level 1.1 of 2.2
    // fills half of the 1.1 between the margins, which is 0.55.
    const float fill = std::clamp(level / fullLevel, 0.0f, 1.0f) * (height - 2 * inner);
    if (fill > 0.01f) {
        float y0 = inner, y1 = inner + fill;
        context.list.world.emplace_back(Quad(at(-halfAt(y0) + inner, y0), at(halfAt(y0) - inner, y0),
                                             at(halfAt(y1) - inner, y1), at(-halfAt(y1) + inner, y1),
                                             Hex(0x2F8FD8, alpha), Hex(0x3FA9F5, alpha), z + 0.01f));
        Engine::PolylineItem surface;
        surface.points = {at(-halfAt(y1) + inner, y1), at(halfAt(y1) - inner, y1)};
        surface.width = 0.05f;
        surface.color = Hex(0x9AD8FF, alpha);
        surface.depth = z + 0.005f;
        context.list.world.emplace_back(surface);
    }
    // The marker: red until enough pools have been drunk, then green.
    const float my = inner + std::clamp(markerLevel / fullLevel, 0.0f, 1.0f) * (height - 2 * inner);
    glm::vec4 markerColor = Hex(0xE94F37, alpha);
    // The image's colour replaces the default, and its alpha is multiplied by the pot's so the
    // line fades too.
    if (marker) {
        Engine::Color c = marker->color;
        markerColor = {c.r, c.g, c.b, c.a * alpha};
    }
    Engine::PolylineItem line;
    // The marker's height uses the same scale as the water, so the surface meets the line when the
    // level equals markerLevel: 2.05 of 2.2 puts both at about 1.125.
    line.points = {at(-halfAt(my) + 0.04f, my), at(halfAt(my) - 0.04f, my)};
    line.width = 0.07f;
    line.color = markerColor;
    line.depth = z;
    context.list.world.emplace_back(line);
    Engine::WorldRectItem rim;
    rim.center = at(0, height);
    rim.size = {topHalf * 2 + 0.16f, 0.22f};
    rim.cornerRadius = 0.06f;
    rim.topColor = Hex(0xC9684A, alpha);
    rim.bottomColor = Hex(0xB65A3A, alpha);
    rim.depth = z - 0.01f;
    context.list.world.emplace_back(rim);
}

}  // namespace Orvane::Maplewick::Levels
