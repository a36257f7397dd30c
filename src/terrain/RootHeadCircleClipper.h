#pragma once
// A single circle cutter at its own node's position; the steering input keeps it on the input
// follower while digging and game code calls Clip on demand.
#include <vector>

#include "platform/Component.h"
#include "terrain/IClip.h"

class DestructibleTerrain;

class RootHeadCircleClipper : public Engine::Component, public IClip {
public:
    DestructibleTerrain* terrain = nullptr;
    float diameter = 1.2f;
    float radius = 1.2f;
    int segmentCount = 10;
    float _interval = 1.0f / 30.0f;
    float _counter = 0.0f;
    Engine::Vec2 clipPosition{0, 0};
    std::vector<Engine::Vec2L> vertices;

    /// Cuts a circle at the node's world (x, y).
    void Clip();

    ClipBounds GetBounds() override;
    std::vector<Engine::Vec2L> GetVertices() override;
    bool CheckBlockOverlapping(Engine::Vec2 p, float size) override;

protected:
    /// Finds the terrain and parks the node far from the ground.
    void Awake() override;
};
