#pragma once
// What lies behind everything the scene draws: the sky above a world-space horizon and a flat
// ground colour below it. The collector draws both as screen bands, which cost far less than a
// world mesh covering the screen (the software rasteriser walks every triangle's bounding box).
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class Backdrop : public Component {
public:
    /// World height of the horizon; below it the ground colour shows (through dug tunnels).
    float horizonY = 0;
    /// The plane (world z) at which the horizon is placed on screen.
    float horizonZ = 0;
    Color groundColor = Color::FromHex(0x2B1A10);
};

}  // namespace Engine
