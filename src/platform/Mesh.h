#pragma once
// Triangle mesh data for the renderer: positions, texture coordinates, optional per-vertex
// colours, triangle index triples and normals. Plain data; the renderer draws whatever is here.
#include <vector>

#include "platform/Types.h"

namespace Engine {

class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors;  // empty: the material colour is used
    std::vector<int> triangles;
    std::vector<Vec3> normals;

    /// Marks the mesh as rebuilt often (kept for the renderer's choice of buffers).
    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

    void Clear();
    /// Per-vertex normals: the normalised sum of the faces using the vertex.
    void RecalculateNormals();
    /// Bumped by Clear and RecalculateNormals, so that a renderer can tell a rebuilt mesh. The
    /// draw collector keeps a mesh's bounds until this, the vertex storage or the vertex count
    /// changes: moving vertices in place needs a Touch().
    unsigned Version() const { return _version; }
    void Touch() { ++_version; }

private:
    bool _dynamic = false;
    unsigned _version = 0;
};

}  // namespace Engine
