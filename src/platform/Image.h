#pragma once
// A UI image: a procedural rounded rectangle in its colour, or one of our sprites (a resource
// path under content/resources, tinted by the colour).
#include <string>

#include "platform/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    /// Resource path of the sprite; empty draws the procedural shape. An SVG is drawn sharp at
    /// its on-screen size; SpriteCache::CellPath names one cell of an SVG cut into a grid.
    std::string sprite;
    /// Corner radius in canvas units (0: square corners; half the short side: a pill or circle).
    float cornerRadius = 0;
    /// Draws the sprite at its own aspect, as large as fits and centred in the rectangle, instead
    /// of stretched to fill it.
    bool preserveAspect = false;

    /// The sprite's resource path (empty: the procedural shape).
    const std::string& SpritePath() const { return sprite; }
    /// Draws the sprite at this resource path from the next frame.
    void SetSprite(std::string path) { sprite = std::move(path); }
    void SetCornerRadius(float radius) { cornerRadius = radius; }
    /// Draws the sprite at its own aspect (true) or stretched to the rectangle (false).
    void SetPreserveAspect(bool keep) { preserveAspect = keep; }
    /// Corner radius on screen, clamped to half the short side.
    float CornerRadiusPixels() const;
};

}  // namespace Engine
