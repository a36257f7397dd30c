/*
 * Cuts a draw item's triangles at a height and writes each kept polygon as a fan of new vertices,
 * so the result is indexed and source triangles no longer share vertices.
 */
#include "platform/MeshClip.h"

#include <array>

namespace Engine {

MeshItem MeshClip::Below(const MeshItem& mesh, float y) {
    MeshItem out;
    out.transform = mesh.transform;
    out.depth = mesh.depth;
    const std::size_t n = mesh.positions.size();
    // One colour per vertex if the counts match, white if there are none, otherwise the first
    // colour for the whole mesh.
    auto colorOf = [&](std::size_t i) {
        return mesh.colors.size() == n ? mesh.colors[i] : mesh.colors.empty() ? glm::vec4(1.0f) : mesh.colors.front();
    };
    struct V {
        glm::vec3 p;
        glm::vec4 c;
    };
    auto emit = [&](const V& v) {
        out.positions.push_back(v.p);
        out.colors.push_back(v.c);
        return static_cast<std::uint32_t>(out.positions.size() - 1);
    };
    // Leftovers that make no full triangle are dropped: 8 indices are read as 6.
    const std::size_t count = mesh.indices.empty() ? n - n % 3 : mesh.indices.size() - mesh.indices.size() % 3;
    for (std::size_t t = 0; t < count; t += 3) {
        std::array<std::size_t, 3> idx{};
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            idx[k] = mesh.indices.empty() ? t + k : mesh.indices[t + k];
            valid = valid && idx[k] < n;
        }
        if (!valid) {
            continue;
        }
        // Clip the triangle against y <= level (one plane of Sutherland-Hodgman): at most a quad.
        std::array<V, 4> poly{};
        std::size_t m = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const V a{mesh.positions[idx[k]], colorOf(idx[k])};
            const V b{mesh.positions[idx[(k + 1) % 3]], colorOf(idx[(k + 1) % 3])};
            const bool aIn = a.p.y <= y;
            const bool bIn = b.p.y <= y;
            if (aIn) {
                poly[m++] = a;
            }
            if (aIn != bIn) {
                // The ends lie on different sides, so the divisor is not zero. From y = 0 to 4
                // with the level at 1, f is 0.25.
                const float f = (y - a.p.y) / (b.p.y - a.p.y);
                poly[m++] = V{a.p + (b.p - a.p) * f, a.c + (b.c - a.c) * f};
            }
        }
        // One corner inside gives 3 points, two give 4, three give 3, and none gives 0.
        if (m < 3) {
            continue;
        }
        const std::uint32_t first = emit(poly[0]);
        std::uint32_t prev = emit(poly[1]);
        for (std::size_t k = 2; k < m; ++k) {
            const std::uint32_t cur = emit(poly[k]);
            out.indices.insert(out.indices.end(), {first, prev, cur});
            prev = cur;
        }
    }
    return out;
}

}  // namespace Engine
