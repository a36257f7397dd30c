#pragma once
// Cuts one hole at its own position when it first becomes active (placed in the level content).
#include <vector>

#include "platform/Component.h"
#include "terrain/IClip.h"

class DestructibleTerrain;

class StartupCircleClipper : public Engine::Component, public IClip {
public:
    DestructibleTerrain* terrain = nullptr;
    float diameter = 1.2f;
    float radius = 1.2f;
    int segmentCount = 10;
    Engine::Vec2 clipPosition{0, 0};

    void Awake() override;
    void Start() override;

    ClipBounds GetBounds() override;
    std::vector<Engine::Vec2L> GetVertices() override;
    bool CheckBlockOverlapping(Engine::Vec2 p, float size) override;
};
