#pragma once
// Procedural art for level content: palette colours and flat meshes (filled outlines, rings,
// hatch strokes) built into Mesh data that the mesh renderer draws.
#include <memory>
#include <vector>

#include "platform/Mesh.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Levels {

class LevelArt {
public:
    // Palette (sRGB).
    static Engine::Color Soil() { return Engine::Color::FromHex(0x8A5A3B); }
    static Engine::Color TunnelWall() { return Engine::Color::FromHex(0x2B1A10); }
    static Engine::Color RootBody() { return Engine::Color::FromHex(0xE9D3A6); }
    static Engine::Color RootTip() { return Engine::Color::FromHex(0xC9A46B); }
    // Old roots in the soil: the root's outline colour, so they read as scenery.
    static Engine::Color OldRoot() { return Engine::Color::FromHex(0xC9A46B); }
    static Engine::Color SoilDeep() { return Engine::Color::FromHex(0x5E3B26); }
    static Engine::Color Water() { return Engine::Color::FromHex(0x3FA9F5); }
    static Engine::Color WaterLine() { return Engine::Color::FromHex(0x9AD8FF); }
    static Engine::Color Poison() { return Engine::Color::FromHex(0x8E44AD); }
    static Engine::Color PoisonBubble() { return Engine::Color::FromHex(0xB7F34A); }
    static Engine::Color Finish() { return Engine::Color::FromHex(0x1ED3C4); }
    static Engine::Color RockLight() { return Engine::Color::FromHex(0x8C8C94); }
    static Engine::Color RockDark() { return Engine::Color::FromHex(0x5F6068); }
    static Engine::Color Worm() { return Engine::Color::FromHex(0xF28CA8); }
    static Engine::Color Coin() { return Engine::Color::FromHex(0xF7C948); }
    static Engine::Color CoinRim() { return Engine::Color::FromHex(0xE0A800); }
    static Engine::Color Seed() { return Engine::Color::FromHex(0x7CC46B); }
    static Engine::Color SeedStripe() { return Engine::Color::FromHex(0x4E8A3F); }
    static Engine::Color TrapJaw() { return Engine::Color::FromHex(0x3E8E41); }
    static Engine::Color TrapInside() { return Engine::Color::FromHex(0xE94F37); }
    // The finishing water's seal: the pot marker's red, so the two read as one rule.
    static Engine::Color SealFill() { return Engine::Color{0.91f, 0.31f, 0.22f, 0.55f}; }
    static Engine::Color SealEdge() { return Engine::Color::FromHex(0xE94F37); }

    /// Appends a filled simple polygon (either winding) with one colour, at depth z.
    static void AddPolygon(Engine::Mesh& mesh, const std::vector<Engine::Vec2>& outline, Engine::Color color,
                           float z = 0);
    /// Appends a filled polygon whose colour runs from `top` to `bottom` by height.
    static void AddPolygonGradient(Engine::Mesh& mesh, const std::vector<Engine::Vec2>& outline, Engine::Color top,
                                   Engine::Color bottom, float z = 0);
    /// Appends a quad stroke from a to b of the given width.
    static void AddStroke(Engine::Mesh& mesh, Engine::Vec2 a, Engine::Vec2 b, float width, Engine::Color color,
                          float z = 0);
    /// Appends a filled circle.
    static void AddDisc(Engine::Mesh& mesh, Engine::Vec2 centre, float radius, Engine::Color color, float z = 0,
                        int segments = 20);
    /// Circle outline points, counter-clockwise.
    static std::vector<Engine::Vec2> Circle(Engine::Vec2 centre, Engine::Vec2 radii, int segments = 32,
                                            float rotation = 0);
    /// Whether a point lies inside a simple polygon.
    static bool Inside(const std::vector<Engine::Vec2>& outline, Engine::Vec2 p);
};

}  // namespace Orvane::Maplewick::Levels
