/*
 * Builds the coloured meshes for level objects out of LevelArt's primitives. A builder starts with
 * an empty mesh, lays down a filled base shape and adds strokes, discs or smaller polygons, then
 * returns the mesh as a shared pointer. Layers differ by a small offset handed to the primitives:
 * 0 for the base, steps of -0.001 for details. Pool and Seal spread their details over the
 * outline's bounding box and keep those that LevelArt::Inside accepts. Attach then puts a finished
 * mesh on a game object.
 */
#include "levels/LevelMeshes.h"

#include <cmath>

#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"

namespace Orvane::Maplewick::Levels {
using Engine::Color;
using Engine::Vec2;

// The outline needs at least one point, because the bounding box starts from its first. Starting
// there and not at zero keeps the box tight when the pool lies to one side of the origin.
std::shared_ptr<Engine::Mesh> LevelMeshes::Pool(LiquidKind kind, const std::vector<Vec2>& outline) {
    auto mesh = std::make_shared<Engine::Mesh>();
    Bounds2 b{outline.front(), outline.front()};
    for (Vec2 p : outline) {
        b.lower = glm::min(b.lower, p);
        b.upper = glm::max(b.upper, p);
    }
    Vec2 size = b.upper - b.lower;
    // A kind other than water or poison gets the finishing colour here and the sparkles in the
    // last branch, so a new LiquidKind needs a case in both places.
    Color body = kind == LiquidKind::Water    ? LevelArt::Water()
                 : kind == LiquidKind::Poison ? LevelArt::Poison()
                                              : LevelArt::Finish();
    Color deep{body.r * 0.8f, body.g * 0.8f, body.b * 0.85f, 1};
    LevelArt::AddPolygonGradient(*mesh, outline, body, deep, 0);
    auto inside = [&](Vec2 p) { return LevelArt::Inside(outline, p); };
    if (kind == LiquidKind::Water) {
        for (float y = b.lower.y + size.y * 0.3f; y < b.upper.y - 0.1f; y += 0.35f)
            for (float x = b.lower.x + 0.2f; x < b.upper.x - 0.4f; x += 0.7f) {
                // The shift differs by row so that ripples do not form columns: at y = 1.0 it is
                // fmod(3.1, 0.35) = 0.3. It is negative for negative y, which can move a start
                // left of the box, where the Inside test drops it.
                Vec2 a{x + std::fmod(y * 3.1f, 0.35f), y}, c{a.x + 0.3f, y};
                if (inside(a) && inside(c)) LevelArt::AddStroke(*mesh, a, c, 0.05f, LevelArt::WaterLine(), -0.001f);
            }
    } else if (kind == LiquidKind::Poison) {
        Color hatch{body.r * 0.7f, body.g * 0.6f, body.b * 0.75f, 1};
        // Strokes climb at 45 degrees, moving size.y both across and up. Starting k at -size.y
        // covers the upper left corner too: for a box 4 wide and 2 high, k runs from -2 to just
        // under 4.
        for (float k = -size.y; k < size.x; k += 0.3f) {
            Vec2 a{b.lower.x + k, b.lower.y}, c{b.lower.x + k + size.y, b.upper.y};
            // Keep only the part of the stroke inside the pool.
            const int n = 24;
            // Testing 24 short pieces keeps the middle of a stroke whose ends lie outside the
            // outline; testing the stroke as a whole would lose it.
            for (int i = 0; i < n; ++i) {
                Vec2 p0 = a + (c - a) * (float(i) / n), p1 = a + (c - a) * (float(i + 1) / n);
                if (inside(p0) && inside(p1)) LevelArt::AddStroke(*mesh, p0, p1, 0.06f, hatch, -0.001f);
            }
        }
        for (int i = 0; i < 6; ++i) {
            Vec2 p{b.lower.x + size.x * (0.2f + 0.12f * i), b.lower.y + size.y * (0.3f + 0.08f * (i % 3))};
            if (inside(p)) LevelArt::AddDisc(*mesh, p, 0.07f + 0.02f * (i % 2), LevelArt::PoisonBubble(), -0.002f, 10);
        }
    } else {
        for (int i = 0; i < 9; ++i) {
            Vec2 p{b.lower.x + size.x * (0.15f + 0.09f * i), b.lower.y + size.y * (0.25f + 0.18f * (i % 3))};
            if (inside(p)) LevelArt::AddDisc(*mesh, p, 0.05f, Color{1, 1, 1, 0.9f}, -0.002f, 8);
        }
    }
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::Seal(const std::vector<Vec2>& outline) {
    auto mesh = std::make_shared<Engine::Mesh>();
    LevelArt::AddPolygon(*mesh, outline, LevelArt::SealFill(), 0);
    // The modulo joins the last corner to the first, which closes the rim.
    for (size_t k = 0; k < outline.size(); ++k)
        LevelArt::AddStroke(*mesh, outline[k], outline[(k + 1) % outline.size()], 0.09f, LevelArt::SealEdge(), -0.001f);
    Bounds2 b{outline.front(), outline.front()};
    for (Vec2 p : outline) {
        b.lower = glm::min(b.lower, p);
        b.upper = glm::max(b.upper, p);
    }
    const Vec2 size = b.upper - b.lower;
    // A lattice of short bars, kept inside the lid.
    for (float k = -size.y; k < size.x; k += 0.45f) {
        // The same diagonal sweep as the poison hatch in Pool, but with wider spacing and 16
        // pieces a bar.
        const Vec2 a{b.lower.x + k, b.lower.y}, c{b.lower.x + k + size.y, b.upper.y};
        const int n = 16;
        for (int i = 0; i < n; ++i) {
            const Vec2 p0 = a + (c - a) * (float(i) / n), p1 = a + (c - a) * (float(i + 1) / n);
            if (LevelArt::Inside(outline, p0) && LevelArt::Inside(outline, p1))
                LevelArt::AddStroke(*mesh, p0, p1, 0.05f, LevelArt::SealEdge(), -0.001f);
        }
    }
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::Rock(const std::vector<Vec2>& outline) {
    auto mesh = std::make_shared<Engine::Mesh>();
    LevelArt::AddPolygonGradient(*mesh, outline, LevelArt::RockLight(), LevelArt::RockDark(), 0);
    // Scaling a corner moves it along the line to the local origin, so the outline should surround
    // that origin. Corner (1, 0) gives a line from (0.35, 0) to (0.92, 0).
    for (size_t i = 0; i < outline.size(); i += 3)
        LevelArt::AddStroke(*mesh, outline[i] * 0.35f, outline[i] * 0.92f, 0.05f, LevelArt::RockDark(), -0.001f);
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::Worm(float length) {
    auto mesh = std::make_shared<Engine::Mesh>();
    const int segments = 5;
    for (int s = 0; s < segments; ++s) {
        // The disc centres span exactly length, from -0.5 to 0.5 of it. The end discs reach
        // further, so the whole worm measures 1.24 times length.
        float x = (static_cast<float>(s) / (segments - 1) - 0.5f) * length;
        float r = length * (s == segments - 1 ? 0.13f : 0.11f);
        Color c = s % 2 ? LevelArt::Worm() : Color{0.86f, 0.45f, 0.58f, 1};
        LevelArt::AddDisc(*mesh, {x, 0.04f * std::sin(s * 1.7f)}, r, c, -0.001f * s, 12);
    }
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::Coin() {
    auto mesh = std::make_shared<Engine::Mesh>();
    LevelArt::AddDisc(*mesh, {0, 0}, 0.28f, LevelArt::CoinRim(), 0);
    LevelArt::AddDisc(*mesh, {0, 0}, 0.21f, LevelArt::Coin(), -0.001f);
    LevelArt::AddStroke(*mesh, {-0.08f, 0.1f}, {0.02f, 0.16f}, 0.05f, Color{1, 1, 1, 0.9f}, -0.002f);
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::Seed() {
    auto mesh = std::make_shared<Engine::Mesh>();
    LevelArt::AddPolygon(*mesh, LevelArt::Circle({0, 0}, {0.18f, 0.28f}, 20), LevelArt::Seed(), 0);
    // The stripe stops at 0.22, short of the seed's half height of 0.28.
    LevelArt::AddStroke(*mesh, {0, -0.22f}, {0, 0.22f}, 0.05f, LevelArt::SeedStripe(), -0.001f);
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::PlantTrap(float r) {
    auto mesh = std::make_shared<Engine::Mesh>();
    LevelArt::AddPolygon(*mesh, LevelArt::Circle({0, 0}, {r * 0.8f, r * 0.55f}, 20), LevelArt::TrapInside(), 0);
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec2> jaw;
        for (int i = 0; i <= 8; ++i) {
            float a = 3.14159f * (static_cast<float>(i) / 8.0f);
            jaw.push_back({std::cos(a) * r * side, std::sin(a) * r * 0.5f + r * 0.3f});
        }
        // The inner arc is walked backwards so that the jaw's outline is one loop; walked
        // forwards, it would cross itself.
        for (int i = 8; i >= 0; --i) {
            float a = 3.14159f * (static_cast<float>(i) / 8.0f);
            jaw.push_back({std::cos(a) * r * 0.7f * side, std::sin(a) * r * 0.25f + r * 0.2f});
        }
        LevelArt::AddPolygon(*mesh, jaw, LevelArt::TrapJaw(), -0.001f);
        // Tooth spacing grows with r but tooth width stays 0.1, so neighbouring teeth touch once r
        // falls to 0.4.
        for (int t = -2; t <= 2; ++t)
            LevelArt::AddPolygon(
                *mesh,
                {{t * r * 0.25f - 0.05f, r * 0.3f}, {t * r * 0.25f + 0.05f, r * 0.3f}, {t * r * 0.25f, r * 0.1f}},
                Color{1, 1, 1, 1}, -0.002f);
    }
    // The stem starts at -0.5r, just inside the mouth's lower edge at -0.55r, so no gap shows. Its
    // offset has the opposite sign to that of the other details.
    LevelArt::AddStroke(*mesh, {0, -r * 0.5f}, {0, -r * 1.2f}, 0.08f, LevelArt::TrapJaw(), 0.001f);
    return mesh;
}

std::shared_ptr<Engine::Mesh> LevelMeshes::RootTip() {
    auto mesh = std::make_shared<Engine::Mesh>();
    LevelArt::AddDisc(*mesh, {0, 0}, 0.24f, LevelArt::RootTip(), 0, 16);
    LevelArt::AddDisc(*mesh, {0, 0}, 0.17f, LevelArt::RootBody(), -0.001f, 16);
    return mesh;
}

Engine::MeshRenderer* LevelMeshes::Attach(Engine::GameObject* obj, std::shared_ptr<Engine::Mesh> mesh,
                                          const char* material) {
    obj->AddComponent<Engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* renderer = obj->AddComponent<Engine::MeshRenderer>();
    // Each call makes its own material, so objects set up here do not share one.
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>(material, Color{1, 1, 1, 1}));
    return renderer;
}

}  // namespace Orvane::Maplewick::Levels
