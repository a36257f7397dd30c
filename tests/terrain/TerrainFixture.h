#pragma once
// A terrain built the way a level scene builds it, plus a clip shape with scripted answers.
#include <functional>

#include "TestHarness.h"
#include "platform/PhysicsLayers.h"
#include "terrain/BlockSimplification.h"
#include "terrain/DestructibleTerrain.h"

namespace TerrainTesting {

/// A clip whose polygon, bounds and overlap answer are set by the test.
struct ScriptedClip : IClip {
    std::vector<Engine::Vec2L> polygon;
    ClipBounds bounds;
    std::function<bool(Engine::Vec2, float)> overlaps = [](Engine::Vec2, float) { return true; };
    ClipBounds GetBounds() override { return bounds; }
    std::vector<Engine::Vec2L> GetVertices() override { return polygon; }
    bool CheckBlockOverlapping(Engine::Vec2 p, float size) override { return overlaps(p, size); }
};

class TerrainTest : public Testing::EngineTest {
protected:
    static constexpr long long S = 100000;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::PhysicsLayers::Reset();
    }

    DestructibleTerrain* MakeTerrain(int columns, int rows, float blockSize = 1.0f, Engine::Vec3 position = {0, 0, 0},
                                     float epsilonPercent = 0.0f) {
        Engine::Runtime::BeginBatch();
        Engine::GameObject* node = Engine::Runtime::CreateObject("Terrain");
        node->GetTransform().SetPosition(position);
        DestructibleTerrain::Settings grid;
        grid.material = std::make_shared<Engine::Material>("Soil");
        grid.columns = columns;
        grid.rows = rows;
        grid.blockSize = blockSize;
        grid.simplifyEpsilonPercent = epsilonPercent;
        auto* t = node->AddComponent<DestructibleTerrain>(std::move(grid));
        Engine::Runtime::EndBatch();
        return t;
    }

    /// Filled area of a block's front face (its first triangles, all at z = 0), world units.
    static double FrontArea(const DestructibleBlock& block) {
        const auto& m = *block.GetMesh();
        double area = 0;
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            const auto &a = m.vertices[m.triangles[t]], &b = m.vertices[m.triangles[t + 1]],
                       &c = m.vertices[m.triangles[t + 2]];
            if (a.z != 0 || b.z != 0 || c.z != 0) continue;
            area -= 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
        }
        return area;
    }
};

}  // namespace TerrainTesting
