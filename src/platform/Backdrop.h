#pragma once
// What lies behind everything the scene draws: the sky above a world-space horizon and a flat
// ground colour below it. The collector draws both as screen bands, which cost far less than a
// world mesh covering the screen (the software rasteriser walks every triangle's bounding box).
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class Backdrop : public Component {
public:
    Backdrop() : Backdrop(0, Color::FromHex(0x2B1A10)) {}
    /// Ground of `ground` colour below the world height `horizon`, on the plane z = 0.
    Backdrop(float horizon, Color ground);
    ~Backdrop() override;

    /// The first backdrop made that is alive on an active object, or nullptr. The collector asks
    /// every frame, so this keeps its own list rather than look through every component.
    static Backdrop* Shown();

    /// World height of the horizon; below it the ground colour shows (through dug tunnels).
    float HorizonY() const { return horizonY; }
    /// The plane (world z) at which the horizon is placed on screen.
    float HorizonZ() const { return horizonZ; }
    Color GroundColor() const { return groundColor; }

private:
    float horizonY = 0;
    float horizonZ = 0;
    Color groundColor = Color::FromHex(0x2B1A10);
};

}  // namespace Engine
