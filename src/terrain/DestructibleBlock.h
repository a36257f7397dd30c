#pragma once
// One square block of destructible ground: its outlines, the mesh built from them (front face
// plus side walls) and one edge collider per outline chain.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/EdgeCollider.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/PolygonClipper.h"
#include "terrain/BlockSimplification.h"

class DestructibleBlock : public Engine::Component {
public:
    using Polygon = std::vector<Engine::Vec2L>;

    /// Current ground outlines (simplified; outers counter-clockwise, holes clockwise).
    const std::vector<Polygon>& Polygons() const { return polygons; }
    const std::vector<Engine::EdgeCollider*>& Colliders() const { return colliders; }
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return mesh; }
    Engine::MeshRenderer* GetMeshRenderer() const { return meshRenderer; }

    void Awake() override;

    /// Renderer material; shadows off.
    void SetMaterial(std::shared_ptr<Engine::Material> material);

    /// Replaces the block's ground with the given regions, simplified with `simplification`,
    /// and rebuilds mesh and colliders. Each region's holes are cut out of its front face.
    void UpdateGeometryWithMoreVertices(const std::vector<Engine::PolygonWithHoles>& inPolygons, float width,
                                        float height, float depth, const BlockSimplification::Inputs& simplification);

    /// Matches the edge colliders to the outline chains (terrain-local world units).
    void UpdateColliders(const std::vector<BlockSimplification::Polyline>& edgesList);

private:
    void EnsureParts();

    std::vector<Polygon> polygons;
    std::vector<Engine::EdgeCollider*> colliders;
    std::shared_ptr<Engine::Mesh> mesh;
    Engine::MeshRenderer* meshRenderer = nullptr;
};
