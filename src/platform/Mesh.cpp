/*
 * Empties a mesh and rebuilds its smooth vertex normals, bumping the version both times.
 */
#include "platform/Mesh.h"

namespace Engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    normals.clear();
    ++_version;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    const size_t n = vertices.size();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || size_t(a) >= n || size_t(b) >= n || size_t(c) >= n) continue;
        // The cross product keeps its length, twice the face's area, so large faces weigh more in
        // a shared normal.
        const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& v : normals) {
        const float len = glm::length(v);
        // A vertex that no valid face uses keeps a zero normal.
        v = len > 0.0f ? v / len : Vec3(0.0f);
    }
    ++_version;
}

}  // namespace Engine
