/*
 * Each rebuild runs the given regions through simplification, which yields both the outlines kept
 * as the subject of the next cut and the chains that side walls and colliders are made from. Holes
 * are bridged only in the copies used to fill the front face; the stored outlines stay unbridged.
 * The mesh and renderer are set up on first use, so a caller may set the material or the geometry
 * without waiting for Awake.
 */
#include "terrain/DestructibleBlock.h"

#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Runtime.h"
#include "terrain/HoleBridge.h"
#include "terrain/Triangulate.h"
#include "terrain/VectorEx.h"

using Engine::Vec2;
using Engine::Vec3;

void DestructibleBlock::Awake() {
    EnsureParts();
}

void DestructibleBlock::EnsureParts() {
    // The mesh doubles as the "already set up" mark: Awake, SetMaterial and the rebuild all come
    // through here, and without this test each call would add another renderer.
    if (mesh) return;
    mesh = std::make_shared<Engine::Mesh>();
    mesh->MarkDynamic();
    auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>();
    if (!filter) filter = GetGameObject().AddComponent<Engine::MeshFilter>();
    filter->SetMesh(mesh);
    meshRenderer = GetGameObject().AddComponent<Engine::MeshRenderer>();
}

void DestructibleBlock::SetMaterial(std::shared_ptr<Engine::Material> material) {
    EnsureParts();
    meshRenderer->SetSharedMaterial(std::move(material));
    meshRenderer->SetCastShadows(false);
    meshRenderer->SetReceiveShadows(false);
}

void DestructibleBlock::UpdateGeometryWithMoreVertices(const std::vector<Engine::PolygonWithHoles>& inPolygons,
                                                       float width, float height, float depth,
                                                       const BlockSimplification::Inputs& simplification) {
    EnsureParts();
    polygons.clear();
    std::vector<BlockSimplification::Polyline> chains;

    // Simplify every outline; each region is then filled as one outline with its holes bridged in.
    std::vector<HoleBridge::Outline> fronts;
    int vertexCount = 0;
    for (const Engine::PolygonWithHoles& region : inPolygons) {
        Polygon outer = BlockSimplification::Execute(region.outer, chains, simplification);
        // An outer outline that simplifies to nothing takes its whole region with it, holes
        // included.
        if (outer.empty()) continue;
        std::vector<Polygon> holes;
        for (const Polygon& hole : region.holes) {
            Polygon kept = BlockSimplification::Execute(hole, chains, simplification);
            if (!kept.empty()) holes.push_back(std::move(kept));
        }
        if (holes.empty()) {
            polygons.push_back(outer);
            vertexCount += static_cast<int>(outer.size());
            fronts.push_back(std::move(outer));
            continue;
        }
        // Thinned on their own, a hole may now cross its outer outline; such a set would draw
        // wrongly and, as the next cut's subject, count the part outside as ground.
        std::vector<Polygon> outlines = {std::move(outer)};
        outlines.insert(outlines.end(), holes.begin(), holes.end());
        for (const Engine::PolygonWithHoles& fixed : Engine::PolygonClipper::Normalize(outlines)) {
            polygons.push_back(fixed.outer);
            polygons.insert(polygons.end(), fixed.holes.begin(), fixed.holes.end());
            // Counted after merging, because each bridge repeats both its ends: an outer of 4
            // points joined to a hole of 4 gives 10 vertices, not 8.
            fronts.push_back(HoleBridge::Merge(fixed.outer, fixed.holes));
            vertexCount += static_cast<int>(fronts.back().size());
        }
    }
    int sideIndexCount = 0;
    for (const auto& chain : chains) {
        // Each segment gets its own 4 vertices and 6 indices, so a chain of 5 points adds 16 and
        // 24. No segment runs from the last point back to the first; a closed chain has to repeat
        // its first point.
        vertexCount += (static_cast<int>(chain.size()) - 1) * 4;
        sideIndexCount += (static_cast<int>(chain.size()) - 1) * 6;
    }

    std::vector<Vec3> vertices(static_cast<size_t>(vertexCount));
    std::vector<Vec2> uv(static_cast<size_t>(vertexCount), Vec2(0.0f));
    std::vector<int> front;
    std::vector<int> sides(static_cast<size_t>(sideIndexCount));

    // Front face: points written in reverse turn the counter-clockwise outlines clockwise, the
    // winding the triangulator takes.
    int v = 0;
    int start = 0;
    for (const HoleBridge::Outline& outline : fronts) {
        for (auto it = outline.rbegin(); it != outline.rend(); ++it) {
            vertices[v] = VectorEx::ToVec3(*it);
            // The terrain passes the size of the whole grid, so the texture runs on across
            // neighbouring blocks: with width 10, x = 2.5 maps to u = 0.25.
            uv[v] = Vec2(vertices[v].x / width, vertices[v].y / height);
            ++v;
        }
        const int count = static_cast<int>(outline.size());
        // The two bounds mark this outline's run in the shared vertex array: after a first outline
        // of 4 points, one of 10 is passed as 4 to 14.
        Triangulate::Execute(vertices, start, start + count, front);
        start += count;
    }

    int s = 0;
    for (const auto& chain : chains) {
        for (size_t k = 0; k + 1 < chain.size(); ++k) {
            const Vec2 p = chain[k], q = chain[k + 1];
            // Walls share no vertices with the front face or with each other, and their uv stays
            // at zero.
            vertices[v] = Vec3(p, 0.0f);
            vertices[v + 1] = Vec3(p, depth);
            vertices[v + 2] = Vec3(q, 0.0f);
            vertices[v + 3] = Vec3(q, depth);
            const int tri[6] = {v, v + 2, v + 1, v + 2, v + 3, v + 1};
            for (int i : tri) sides[s++] = i;
            v += 4;
        }
    }

    mesh->Clear();
    mesh->vertices = std::move(vertices);
    mesh->uv = std::move(uv);
    mesh->triangles = std::move(front);
    mesh->triangles.insert(mesh->triangles.end(), sides.begin(), sides.end());
    mesh->RecalculateNormals();

    UpdateColliders(chains);
}

void DestructibleBlock::UpdateColliders(const std::vector<BlockSimplification::Polyline>& edgesList) {
    while (colliders.size() < edgesList.size()) {
        colliders.push_back(GetGameObject().AddComponent<Engine::EdgeCollider>());
    }
    while (colliders.size() > edgesList.size()) {
        Engine::EdgeCollider* extra = colliders.back();
        // Dropped from the list before it is destroyed, so Colliders() never hands out a component
        // that is on its way out.
        colliders.pop_back();
        extra->SetEnabled(false);  // out of the physics world now; the component goes at frame end
        Engine::Runtime::Destroy(extra);
    }
    for (size_t i = 0; i < edgesList.size(); ++i) colliders[i]->SetPoints(edgesList[i]);
}
