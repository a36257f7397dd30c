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
    /// The pot's renderer: its material's alpha fades the pot.
    Engine::MeshRenderer* potRenderer = nullptr;
    /// The water's renderer: its material's GameNames::MaterialProperties::Height is the water level.
    Engine::MeshRenderer* waterRenderer = nullptr;
    /// The marker line (its colour is drawn on the pot).
    Engine::Image* marker = nullptr;
    /// Water level that fills the pot to the brim.
    float fullLevel = 2.2f;
    /// Water level at which the marker sits.
    float markerLevel = 2.05f;
    float width = 1.8f;
    float height = 1.3f;

    void CollectDraw(Engine::DrawContext& context) const override;
};

}  // namespace Orvane::Maplewick::Levels
