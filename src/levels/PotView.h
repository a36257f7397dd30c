#pragma once
// Draws the flower pot: a terracotta pot on the soil with the water inside at the level the
// pot's water material holds, and the marker line whose colour turns from red to green. The
// pot fades with its own material's alpha (faded out while the player digs).
#include "platform/Component.h"
#include "platform/Drawable.h"

namespace Engine {
class MeshRenderer;
class Image;
}  // namespace Engine

namespace Orvane::Maplewick::Levels {

class PotView : public Engine::Component, public Engine::Drawable {
public:
    /// Draws the pot of `pot` (its material's alpha fades the pot), the water of `water` (its
    /// material's GameNames::MaterialProperties::Height is the water level) and the marker line
    /// in `markerLine`'s colour.
    PotView(Engine::MeshRenderer* pot, Engine::MeshRenderer* water, Engine::Image* markerLine)
        : potRenderer(pot), waterRenderer(water), marker(markerLine) {}

    /// Water level that fills the pot to the brim.
    float fullLevel = 2.2f;
    /// Water level at which the marker sits.
    float markerLevel = 2.05f;
    float width = 1.8f;
    float height = 1.3f;

    void CollectDraw(Engine::DrawContext& context) const override;

private:
    Engine::MeshRenderer* potRenderer = nullptr;
    Engine::MeshRenderer* waterRenderer = nullptr;
    Engine::Image* marker = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
