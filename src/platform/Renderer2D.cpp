#include "platform/Renderer2D.h"

#include "platform/FileRotation.h"

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/FontFinder.h"
#include "platform/Log.h"

namespace Engine {

namespace {

// The system's fonts are asked for once: every renderer of the run sets text in the same ones.
std::vector<std::string> SystemFonts() {
    static const std::vector<std::string> fonts = FontFinder::Find();
    return fonts;
}

constexpr float kPi = 3.14159265358979f;

SDL_Color ToSdl(glm::vec4 c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Values outside 0..1
    // are clamped, since the cast would not be defined for them.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Vertex MakeVertex(glm::vec2 p, SDL_Color c) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0.0f, 0.0f}};
}

/// World to game-screen pixels: clip space, perspective divide, then y flipped into a y-down
/// screen whose origin is the viewport's top-left corner.
struct Projector {
    glm::mat4 matrix;
    float width;
    float height;

    bool Project(const glm::vec4& clip, glm::vec2& out) const {
        if (clip.w <= 1e-6f) {
            return false;  // behind a perspective camera
        }
        const float x = clip.x / clip.w;
        const float y = clip.y / clip.w;
        // In an 800x600 viewport the divided point (0.5, 0.5) lands at x = 0.75 * 800 = 600 and y
        // = 0.25 * 600 = 150.
        out = {(x * 0.5f + 0.5f) * width, (0.5f - y * 0.5f) * height};
        // A point that is not finite counts as not projectable, so NaN or infinity does not reach
        // the vertex array.
        return std::isfinite(out.x) && std::isfinite(out.y);
    }
    bool Project(glm::vec3 p, glm::vec2& out) const { return Project(matrix * glm::vec4(p, 1.0f), out); }
};

/// Collects triangles for one SDL_RenderGeometry call.
struct Batch {
    // References to the caller's storage: several Batch objects may append to the same arrays, and
    // their contents outlive the Batch until the next flush.
    std::vector<SDL_Vertex>& vertices;
    std::vector<int>& indices;
    // Counts real triangles only; the degenerate fillers are left out.
    std::size_t& triangles;

    int Add(glm::vec2 p, SDL_Color c) {
        vertices.push_back(MakeVertex(p, c));
        // The returned index is what lets neighbouring triangles share this vertex. It is valid
        // until the arrays are flushed.
        return static_cast<int>(vertices.size() - 1);
    }
    void Triangle(int a, int b, int c) {
        // SDL's software renderer turns two consecutive triangles that share an edge and make an
        // axis-aligned rectangle into a filled rect, which rounds differently from triangles and
        // leaves hairline gaps beside its neighbours. A degenerate triangle in between keeps
        // every triangle on the same rasteriser.
        const std::size_t n = indices.size();
        if (n >= 3) {
            const int* p = &indices[n - 3];
            // Counts how many corners the new triangle has in common with the last one. For a quad
            // sent as (0,1,2) and (0,2,3) that is two, so the filler 0,0,0 goes between them.
            const int shared = (p[0] == a || p[1] == a || p[2] == a) + (p[0] == b || p[1] == b || p[2] == b) +
                               (p[0] == c || p[1] == c || p[2] == c);
            if (shared >= 2) {
                indices.insert(indices.end(), {a, a, a});
            }
        }
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
        ++triangles;
    }

    /// A convex polygon as a fan around `center`, with a one-pixel transparent fringe outside
    /// the rim that smooths the edge (SDL's triangles have no antialiasing).
    void ConvexFan(glm::vec2 center, SDL_Color centerColor, const std::vector<glm::vec2>& rim,
                   const std::vector<SDL_Color>& rimColors, bool fringe) {
        const int n = static_cast<int>(rim.size());
        if (n < 3) {
            return;
        }
        // With one colour throughout, the centre vertex is not needed, because the rim alone can
        // be split into triangles.
        const bool uniform = std::all_of(rimColors.begin(), rimColors.end(), [&](SDL_Color k) {
            return k.r == centerColor.r && k.g == centerColor.g && k.b == centerColor.b && k.a == centerColor.a;
        });
        const int c = uniform ? -1 : Add(center, centerColor);
        // The rim vertices lie in one unbroken run from here, so rim point i is vertex `first +
        // i`.
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i < n; ++i) {
            Add(rim[i], rimColors[i]);
        }
        if (uniform) {
            // SDL's software rasteriser walks each triangle's bounding box, and the thin wedges
            // of a fan have large ones; a zigzag across the polygon keeps the boxes tight.
            int lo = 0;
            int hi = n - 1;
            bool fromLow = true;
            // Advances from both ends in turn. Six points give (0,1,5), (1,4,5), (1,2,4) and
            // (2,3,4): n - 2 triangles, each sharing an edge with the one before.
            while (hi - lo >= 2) {
                if (fromLow) {
                    Triangle(first + lo, first + lo + 1, first + hi);
                    ++lo;
                } else {
                    Triangle(first + lo, first + hi - 1, first + hi);
                    --hi;
                }
                fromLow = !fromLow;
            }
        } else {
            for (int i = 0; i < n; ++i) {
                // The modulo joins the last rim point to the first and so closes the fan.
                Triangle(c, first + i, first + (i + 1) % n);
            }
        }
        if (!fringe) {
            return;
        }
        const int outer = static_cast<int>(vertices.size());
        for (int i = 0; i < n; ++i) {
            glm::vec2 dir = rim[i] - center;
            const float len = glm::length(dir);
            // A rim point on top of the centre has no outward direction; its fringe vertex then
            // stays where it is instead of dividing by zero.
            dir = len > 1e-4f ? dir / len : glm::vec2(0.0f);
            // Only alpha drops to zero. Keeping the red, green and blue makes the edge fade out
            // without shifting towards black.
            SDL_Color clear = rimColors[i];
            clear.a = 0;
            Add(rim[i] + dir, clear);
        }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // Two triangles per rim edge fill the ring between the rim and the points one pixel
            // further out.
            Triangle(first + i, outer + i, outer + j);
            Triangle(first + i, outer + j, first + j);
        }
    }

    void Disc(glm::vec2 center, float radius, SDL_Color color) {
        // A radius of 10 gives 8 segments; the limits keep tiny discs round enough and large ones
        // cheap.
        const int segments = std::clamp(static_cast<int>(radius * 0.8f), 6, 24);
        std::vector<glm::vec2> rim(static_cast<std::size_t>(segments));
        for (int i = 0; i < segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            rim[static_cast<std::size_t>(i)] = center + radius * glm::vec2(std::cos(a), std::sin(a));
        }
        ConvexFan(center, color, rim, std::vector<SDL_Color>(rim.size(), color), false);
    }
};

/// Outline of a rounded rectangle centred on the origin, counter-clockwise in a y-up frame.
std::vector<glm::vec2> RoundedRectOutline(glm::vec2 half, float radius, int cornerSegments) {
    // A radius over half the shorter side would make the corner arcs overlap; at the limit the
    // short sides become full half circles.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    std::vector<glm::vec2> out;
    const glm::vec2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    // CornerSegments returns 0 for tiny radii, which ends here with the four plain corners and
    // avoids a division by zero below.
    if (radius <= 1e-4f || cornerSegments < 1) {
        out.assign(std::begin(corners), std::end(corners));
        return out;
    }
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 sign = glm::sign(corners[k]);
        // The arc's centre lies one radius inwards from the corner on both axes.
        const glm::vec2 arcCenter = corners[k] - sign * radius;
        // Corner k sweeps from k to k + 1 quarter turns, both ends included, so two segments per
        // corner give 4 * 3 = 12 points. The straight sides arise between the end of one arc and
        // the start of the next.
        for (int s = 0; s <= cornerSegments; ++s) {
            const float a =
                (static_cast<float>(k) + static_cast<float>(s) / static_cast<float>(cornerSegments)) * 0.5f * kPi;
            out.push_back(arcCenter + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return out;
}

int CornerSegments(float radiusPx) {
    // Roughly one segment per three pixels of radius: 20 pixels give ceil(6.67) = 7.
    return radiusPx <= 0.5f ? 0 : std::clamp(static_cast<int>(std::ceil(radiusPx / 3.0f)), 2, 12);
}

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

// Projects a mesh's vertices and adds its triangles. A triangle with a corner that cannot be
// projected is dropped whole; there is no clipping against the camera plane.
void AddMesh(Batch& batch, const Projector& proj, const MeshItem& mesh) {
    const std::size_t n = mesh.positions.size();
    if (n == 0) {
        return;
    }
    const glm::mat4 m = proj.matrix * mesh.transform;
    const int base = static_cast<int>(batch.vertices.size());
    std::vector<char> ok(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 s{0.0f};
        // The vertex is added even when projection fails, so mesh index i stays at `base + i`;
        // `ok` keeps such vertices out of the triangles.
        ok[i] = proj.Project(m * glm::vec4(mesh.positions[i], 1.0f), s) ? 1 : 0;
        // Colours apply per vertex only when the counts match. Otherwise the first colour covers
        // the whole mesh, or white if there is none.
        const glm::vec4 color = mesh.colors.size() == n ? mesh.colors[i]
                                : mesh.colors.empty()   ? glm::vec4(1.0f)
                                                        : mesh.colors.front();
        batch.Add(s, ToSdl(color));
    }
    auto tri = [&](std::size_t a, std::size_t b, std::size_t c) {
        // Also discards indices beyond the vertex count, which would read past the end of `ok`.
        if (a < n && b < n && c < n && ok[a] && ok[b] && ok[c]) {
            batch.Triangle(base + static_cast<int>(a), base + static_cast<int>(b), base + static_cast<int>(c));
        }
    };
    if (mesh.indices.empty()) {
        // Without indices, each three positions in a row form a triangle, and one or two left over
        // are ignored.
        for (std::size_t i = 0; i + 2 < n; i += 3) {
            tri(i, i + 1, i + 2);
        }
    } else {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            tri(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
        }
    }
}

// Builds a strip in screen space. Points are projected, cleaned of repeats and widened along their
// normals; open lines then get round caps. The cleaning must come first, because the direction
// between two equal points cannot be normalized.
void AddPolyline(Batch& batch, const Projector& proj, const PolylineItem& line) {
    const std::size_t n = line.points.size();
    // A list of another length is ignored and the single width or colour applies to all points.
    const bool perPointWidth = line.widths.size() == n;
    const bool perPointColor = line.colors.size() == n;
    if (n == 0 || (!perPointWidth && line.width <= 0.0f)) {
        return;
    }
    std::vector<glm::vec2> pts;
    std::vector<float> halfWidths;
    std::vector<SDL_Color> pointColors;
    pts.reserve(n);
    halfWidths.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = line.points[i];
        const float width = perPointWidth ? line.widths[i] : line.width;
        glm::vec2 s;
        glm::vec2 side;
        // Written as a negation so that a NaN width is refused as well. A refused point is left
        // out, and its neighbours are joined directly.
        if (!(width > 0.0f) || !proj.Project(p, s) || !proj.Project(p + glm::vec3(width * 0.5f, 0.0f, 0.0f), side)) {
            continue;
        }
        pts.push_back(s);
        // The half width is measured by projecting a point shifted sideways in the world, so the
        // line gets thinner with distance under perspective. The floor of 0.5 keeps it at least
        // one pixel wide.
        halfWidths.push_back(std::max(glm::length(side - s), 0.5f));
        pointColors.push_back(ToSdl(perPointColor ? line.colors[i] : line.color));
    }
    // Drop repeated points: they have no direction.
    std::vector<glm::vec2> p;
    std::vector<float> hw;
    std::vector<SDL_Color> colors;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Compares with the last point kept, not the last one seen, so a run of tiny steps still
        // adds a point once it has moved far enough.
        if (p.empty() || glm::length(pts[i] - p.back()) > 1e-3f) {
            p.push_back(pts[i]);
            hw.push_back(halfWidths[i]);
            colors.push_back(pointColors[i]);
        }
    }
    const bool closed = line.closed && p.size() > 2;
    // A closed outline may list its start again at the end, such as a square given with five
    // points; the loop back is made by index, so the copy goes.
    if (closed && glm::length(p.front() - p.back()) <= 1e-3f) {
        p.pop_back();
        hw.pop_back();
        colors.pop_back();
    }
    const std::size_t count = p.size();
    // When the points all fall on one spot, the line still shows as a dot of its own width.
    if (count == 1) {
        batch.Disc(p[0], hw[0], colors[0]);
        return;
    }
    if (count == 0) {
        return;
    }
    auto normalOf = [&](std::size_t from, std::size_t to) {
        const glm::vec2 d = glm::normalize(p[to] - p[from]);
        // A quarter turn of the direction: (1, 0) becomes (0, 1).
        return glm::vec2(-d.y, d.x);
    };
    // One pair of vertices per point, offset along the mitred normal, shared by the quads on
    // both sides: no overlaps (so translucent lines blend evenly) and no cracks.
    std::vector<int> left(count);
    std::vector<int> right(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < count;
        // Adding `count` before subtracting keeps the unsigned index from wrapping at point 0. An
        // open line's first point has no previous segment and takes the normal of its first one.
        const glm::vec2 nPrev = hasPrev ? normalOf((i + count - 1) % count, i) : normalOf(i, i + 1);
        const glm::vec2 nNext = hasNext ? normalOf(i, (i + 1) % count) : nPrev;
        glm::vec2 miter = nPrev + nNext;
        const float len = glm::length(miter);
        // When the line doubles back on itself the two normals cancel, and the next segment's
        // normal stands in for the mitre.
        miter = len > 1e-4f ? miter / len : nNext;
        // Sharp bends would throw the miter far out; cap it at twice the half width.
        const float scale = 1.0f / std::max(glm::dot(miter, nNext), 0.5f);
        // Stretching by 1 / cos of the half angle keeps both segments at full width through the
        // bend: at a right angle the cosine is 0.707 and the offset grows by 1.41.
        left[i] = batch.Add(p[i] + miter * hw[i] * scale, colors[i]);
        right[i] = batch.Add(p[i] - miter * hw[i] * scale, colors[i]);
    }
    // A closed line has one more segment, from the last point back to the first.
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % count;
        batch.Triangle(left[i], right[i], right[j]);
        batch.Triangle(left[i], right[j], left[j]);
    }
    if (closed) {
        return;
    }
    // Round caps: half discs behind the first point and beyond the last, on the strip's own
    // end vertices.
    auto cap = [&](std::size_t end, glm::vec2 outward, int from, int to) {
        // A half width of 10 pixels gives 6 steps around the half circle.
        const int steps = std::clamp(static_cast<int>(hw[end] * 0.6f), 3, 12);
        const glm::vec2 n{-outward.y, outward.x};
        const SDL_Color color = colors[end];
        const int centre = batch.Add(p[end], color);
        int prev = from;
        for (int k = 1; k < steps; ++k) {
            const float a = kPi * static_cast<float>(k) / static_cast<float>(steps);
            // The angle runs from n at 0 through the outward direction at a quarter turn to the
            // opposite side at a half turn. The first and last rim points are the strip's own
            // vertices, so only the points between them are added.
            const int v = batch.Add(p[end] + (n * std::cos(a) + outward * std::sin(a)) * hw[end], color);
            batch.Triangle(centre, prev, v);
            prev = v;
        }
        batch.Triangle(centre, prev, to);
    };
    // Both directions are defined because at least two distinct points remain at this stage.
    const glm::vec2 dStart = glm::normalize(p[0] - p[1]);
    const glm::vec2 dEnd = glm::normalize(p[count - 1] - p[count - 2]);
    // Lines under two pixels wide end without caps, which would hardly show.
    if (hw[0] >= 1.0f) {
        // Behind the start, sweep from the right side to the left side (n points to the left).
        cap(0, dStart, right[0], left[0]);
    }
    if (hw[count - 1] >= 1.0f) {
        cap(count - 1, dEnd, left[count - 1], right[count - 1]);
    }
}

void AddCircle(Batch& batch, const Projector& proj, const CircleItem& circle) {
    glm::vec2 center;
    if (!proj.Project(circle.center, center) || circle.radii.x <= 0.0f || circle.radii.y <= 0.0f) {
        return;
    }
    const float cs = std::cos(circle.rotation);
    const float sn = std::sin(circle.rotation);
    auto world = [&](float angle) {
        const glm::vec2 local{circle.radii.x * std::cos(angle), circle.radii.y * std::sin(angle)};
        return circle.center + glm::vec3(cs * local.x - sn * local.y, sn * local.x + cs * local.y, 0.0f);
    };
    glm::vec2 r0;
    glm::vec2 r1;
    if (!proj.Project(world(0.0f), r0) || !proj.Project(world(0.5f * kPi), r1)) {
        return;
    }
    const float radiusPx = std::max(glm::length(r0 - center), glm::length(r1 - center));
    const bool radial = circle.centerColor != circle.edgeColor;
    // A soft radial fade hides facets, so it needs fewer wedges than a hard-edged disc. The
    // wedges follow the rim's length in pixels down to small dots (a dust particle a few pixels
    // across): each translucent triangle costs the software renderer a scratch surface, so a
    // fixed floor of 16 wedges and 32 fringe triangles made such a dot cost as much as a pool.
    const int segments = std::clamp(static_cast<int>(std::ceil(2.0f * kPi * radiusPx / (radial ? 12.0f : 4.0f))),
                                    radial ? 8 : 6, radial ? 40 : 128);
    std::vector<glm::vec2> rim;
    rim.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        glm::vec2 s;
        if (!proj.Project(world(2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments)), s)) {
            return;
        }
        rim.push_back(s);
    }
    batch.ConvexFan(center, ToSdl(circle.centerColor), rim, std::vector<SDL_Color>(rim.size(), ToSdl(circle.edgeColor)),
                    circle.edgeColor.a > 0.0f);
}

void AddWorldRect(Batch& batch, const Projector& proj, const WorldRectItem& rect) {
    const glm::vec2 half = rect.size * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    glm::vec2 c;
    glm::vec2 edge;
    // The corner radius is in world units; projecting a point that far from the centre tells its
    // length in pixels, which sets the number of corner segments.
    if (!proj.Project(rect.center, c) ||
        !proj.Project(rect.center + glm::vec3(std::max(rect.cornerRadius, 0.0f), 0.0f, 0.0f), edge)) {
        return;
    }
    const auto outline = RoundedRectOutline(half, rect.cornerRadius, CornerSegments(glm::length(edge - c)));
    const float cs = std::cos(rect.rotation);
    const float sn = std::sin(rect.rotation);
    std::vector<glm::vec2> rim;
    std::vector<SDL_Color> colors;
    for (const glm::vec2& l : outline) {
        glm::vec2 s;
        // The outline is rotated about the rectangle's centre before projection.
        if (!proj.Project(rect.center + glm::vec3(cs * l.x - sn * l.y, sn * l.x + cs * l.y, 0.0f), s)) {
            return;
        }
        rim.push_back(s);
        // The share is taken from the unrotated height, -half.y giving 0 and +half.y giving 1, so
        // the gradient turns with the rectangle.
        colors.push_back(ToSdl(Mix(rect.bottomColor, rect.topColor, (l.y + half.y) / (2.0f * half.y))));
    }
    batch.ConvexFan(c, ToSdl(Mix(rect.bottomColor, rect.topColor, 0.5f)), rim, colors, true);
}

void AddUiRect(Batch& batch, const UiRectItem& item) {
    const glm::vec2 half{item.rect.w * 0.5f, item.rect.h * 0.5f};
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    // UI rectangles are given in viewport pixels by their top-left corner, so no projection is
    // needed.
    const glm::vec2 center{item.rect.x + half.x, item.rect.y + half.y};
    const auto outline = RoundedRectOutline(half, item.cornerRadius, CornerSegments(item.cornerRadius));
    std::vector<glm::vec2> rim;
    std::vector<SDL_Color> colors;
    for (const glm::vec2& l : outline) {
        // The outline is y-up; the screen is y-down, so +y of the outline is the bottom edge.
        rim.push_back(center + glm::vec2(l.x, -l.y));
        // An outline point at l.y = half.y gets share 0 and so the top colour; the flipped sign
        // above places it at the smaller screen y, the upper edge.
        colors.push_back(ToSdl(Mix(item.topColor, item.bottomColor, (half.y - l.y) / (2.0f * half.y))));
    }
    // Square rectangles sit on pixel edges already; a fringe would only blur them.
    batch.ConvexFan(center, ToSdl(Mix(item.topColor, item.bottomColor, 0.5f)), rim, colors, item.cornerRadius > 0.5f);
}

}  // namespace

// Builds a renderer that draws into memory. It throws on a size that is not positive or when SDL
// refuses, and releases what it had created by then.
std::unique_ptr<Renderer2D> Renderer2D::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("offscreen size must be positive");
    }
    // Created before the first surface or renderer, and destroyed by its unique_ptr if a later
    // step throws.
    auto runtime = std::make_unique<SdlRuntime>(false);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // No Renderer2D owns the surface yet, so it has to be freed by hand before the throw.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Renderer2D>(new Renderer2D(std::move(runtime), renderer, surface));
}

std::unique_ptr<Renderer2D> Renderer2D::CreateForWindow(SDL_Window* window, bool vsync) {
    auto runtime = std::make_unique<SdlRuntime>(true);
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        // Without an accelerated renderer, drawing falls back to software, and this second attempt
        // does not ask for vsync.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        throw std::runtime_error(std::string("window renderer: ") + SDL_GetError());
    }
    // The null surface marks window mode; Present, ReadPixel and SavePng decide by it.
    return std::unique_ptr<Renderer2D>(new Renderer2D(std::move(runtime), renderer, nullptr));
}

Renderer2D::Renderer2D(std::unique_ptr<SdlRuntime> runtime, SDL_Renderer* renderer, SDL_Surface* surface)
    : runtime_(std::move(runtime)),
      renderer_(renderer),
      surface_(surface),
      text_(std::make_unique<TextCache>(renderer, SystemFonts())) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer2D::~Renderer2D() {
    for (auto& [id, entry] : images_) {
        // SDL textures belong to a renderer, so they go before it. The surface goes after it,
        // being what an offscreen renderer draws into. The runtime member is destroyed only after
        // this body, so SDL is still up for these calls.
        SDL_DestroyTexture(entry.texture);
    }
    images_.clear();
    text_.reset();  // glyph textures must go before their renderer
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

glm::ivec2 Renderer2D::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

ScreenRect Renderer2D::Viewport() const {
    const glm::ivec2 size = OutputSize();
    return letterbox_.Viewport(size.x, size.y);
}

void Renderer2D::Draw(const DrawList& list, const glm::mat4& viewProjection) {
    stats_ = {};
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color bar = ToSdl(barColor_);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);

    viewport_ = Viewport();
    // A logical size draws everything in its pixels, scaled onto the viewport by SDL.
    float sx = 1.0f;
    float sy = 1.0f;
    if (logical_.x > 0 && logical_.y > 0 && viewport_.w > 0 && viewport_.h > 0) {
        sx = viewport_.w / static_cast<float>(logical_.x);
        sy = viewport_.h / static_cast<float>(logical_.y);
    }
    DrawBars(list.backdrop, {sx, sy});
    SDL_RenderSetScale(renderer_, sx, sy);
    const SDL_Rect vp{static_cast<int>(viewport_.x / sx), static_cast<int>(viewport_.y / sy),
                      static_cast<int>(viewport_.w / sx + 0.5f), static_cast<int>(viewport_.h / sy + 0.5f)};
    SDL_RenderSetViewport(renderer_, &vp);
    const SDL_Rect clip{0, 0, vp.w, vp.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_Color bg = ToSdl(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    DrawUi(list.backdrop);

    // Painter's order: farthest first; equal depths keep the order they were added in.
    std::vector<std::size_t> order(list.world.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return DepthOf(list.world[a]) > DepthOf(list.world[b]); });
    const Projector proj{viewProjection, static_cast<float>(vp.w), static_cast<float>(vp.h)};
    Batch batch{vertices_, indices_, stats_.triangles};
    for (std::size_t i : order) {
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, MeshItem>) {
                    AddMesh(batch, proj, item);
                } else if constexpr (std::is_same_v<T, SharedMeshItem>) {
                    if (item.mesh) AddMesh(batch, proj, *item.mesh);
                } else if constexpr (std::is_same_v<T, PolylineItem>) {
                    AddPolyline(batch, proj, item);
                } else if constexpr (std::is_same_v<T, CircleItem>) {
                    AddCircle(batch, proj, item);
                } else {
                    AddWorldRect(batch, proj, item);
                }
            },
            list.world[i]);
    }
    FlushGeometry();

    DrawUi(list.ui);
    SDL_RenderFlush(renderer_);
    // SDL rewrites each finger event relative to the renderer's viewport of the moment the event
    // arrives, which is between frames. Left on the whole output, a finger arrives in window
    // terms like the mouse, and the window applies the letterbox to both, once.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    EndFrameCaches();
}

void Renderer2D::DrawUi(const std::vector<UiItem>& items) {
    Batch batch{vertices_, indices_, stats_.triangles};
    for (const UiItem& item : items) {
        if (const auto* rect = std::get_if<UiRectItem>(&item)) {
            if (rect->cornerRadius <= 0.5f) {
                FlushGeometry();
                FillBands(*rect);
            } else {
                AddUiRect(batch, *rect);
            }
        } else if (const auto* image = std::get_if<UiImageItem>(&item)) {
            FlushGeometry();
            if (SDL_Texture* texture = ImageTexture(image->image)) {
                DrawTexture(texture, image->rect, image->tint, image->rotation);
            }
        } else if (const auto* text = std::get_if<UiTextItem>(&item)) {
            FlushGeometry();
            const int lineAlign = text->hAlign == HAlign::Left ? 0 : text->hAlign == HAlign::Right ? 2 : 1;
            // A label too big for its rectangle is set in a smaller size until it fits, so it
            // never runs over the panel it sits on (FontChain::Fit says how).
            const FontChain::Fitted fitted = text_->Fit(text->text, text->pixelSize, text->rect.w, text->rect.h);
            const TextCache::Glyphs glyphs =
                text_->Get(text->text, static_cast<float>(fitted.pixelSize), lineAlign, fitted.wrapWidth);
            if (glyphs.texture == nullptr) {
                continue;
            }
            const float w = static_cast<float>(glyphs.size.x);
            const float h = static_cast<float>(glyphs.size.y);
            float x = text->rect.x;
            float y = text->rect.y;
            if (text->hAlign == HAlign::Center) {
                x += (text->rect.w - w) * 0.5f;
            } else if (text->hAlign == HAlign::Right) {
                x += text->rect.w - w;
            }
            if (text->vAlign == VAlign::Middle) {
                y += (text->rect.h - h) * 0.5f;
            } else if (text->vAlign == VAlign::Bottom) {
                y += text->rect.h - h;
            }
            const int outline = static_cast<int>(std::lround(text->outlinePixels));
            if (outline > 0) {
                const TextCache::Glyphs ring =
                    text_->Get(text->text, static_cast<float>(fitted.pixelSize), lineAlign, fitted.wrapWidth, outline);
                if (ring.texture != nullptr) {
                    DrawTexture(ring.texture,
                                ScreenRect{std::round(x) - static_cast<float>(outline),
                                           std::round(y) - static_cast<float>(outline), static_cast<float>(ring.size.x),
                                           static_cast<float>(ring.size.y)},
                                text->outlineColor);
                }
            }
            DrawTexture(glyphs.texture, ScreenRect{std::round(x), std::round(y), w, h}, text->color);
        }
    }
    FlushGeometry();
}

void Renderer2D::DrawBars(const std::vector<UiItem>& backdrop, glm::vec2 scale) {
    // The bars around the game screen continue its backdrop: each square band runs out to the
    // sides, the first one up to the top edge and the last one down to the bottom edge.
    const glm::ivec2 output = OutputSize();
    if (viewport_.x <= 0.0f && viewport_.y <= 0.0f) return;
    std::vector<const UiRectItem*> bands;
    for (const UiItem& item : backdrop)
        if (const auto* rect = std::get_if<UiRectItem>(&item); rect && rect->rect.h > 0.0f) bands.push_back(rect);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        UiRectItem band = *bands[i];
        band.rect.x = 0.0f;
        band.rect.w = static_cast<float>(output.x);
        band.rect.y = band.rect.y * scale.y + viewport_.y;  // from the game's pixels to the output's
        band.rect.h *= scale.y;
        if (i == 0 && band.rect.y > 0.0f) {
            // Above the game screen the band's top colour holds.
            UiRectItem above = band;
            above.rect = {0.0f, 0.0f, band.rect.w, band.rect.y};
            above.bottomColor = band.topColor;
            FillBands(above);
        }
        if (i + 1 == bands.size()) {
            const float bottom = band.rect.y + band.rect.h;
            if (bottom < static_cast<float>(output.y)) {
                UiRectItem below = band;
                below.rect = {0.0f, bottom, band.rect.w, static_cast<float>(output.y) - bottom};
                below.topColor = band.bottomColor;
                FillBands(below);
            }
        }
        FillBands(band);
    }
}

void Renderer2D::FillBands(const UiRectItem& item) {
    // A square-cornered rectangle is filled as horizontal bands of one colour each: far cheaper
    // than triangles on the software renderer, and exact on every renderer.
    const float top = item.rect.y;
    const float bottom = item.rect.y + item.rect.h;
    if (item.rect.w <= 0.0f || item.rect.h <= 0.0f) {
        return;
    }
    // Callers pass the middle of a pixel row, so each row gets the colour the gradient has at its
    // centre.
    auto colorAt = [&](float y) {
        const float t = std::clamp((y - top) / item.rect.h, 0.0f, 1.0f);
        return ToSdl(Mix(item.topColor, item.bottomColor, t));
    };
    auto fill = [&](float y0, float y1, SDL_Color c) {
        if (c.a == 0 || y1 <= y0) {
            return;
        }
        // An opaque band overwrites what lies below and needs no blending.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect r{item.rect.x, y0, item.rect.w, y1 - y0};
        SDL_RenderFillRectF(renderer_, &r);
        ++stats_.drawCalls;
    };
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    float bandStart = top;
    SDL_Color bandColor = colorAt(top + 0.5f);
    // Starts at the next whole row, so a top of 10.3 makes 11 the first possible border. A flat
    // colour ends as one fill, while a gradient whose colour changes in each of 100 rows takes
    // 100.
    for (float y = std::floor(top) + 1.0f; y < bottom; y += 1.0f) {
        const SDL_Color c = colorAt(y + 0.5f);
        if (!same(c, bandColor)) {
            fill(bandStart, y, bandColor);
            bandStart = y;
            bandColor = c;
        }
    }
    // The last band has no colour change to end it and is filled here.
    fill(bandStart, bottom, bandColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer2D::FlushGeometry() {
    // The software renderer blends a triangle through a scratch surface the size of its bounding
    // box, allocated per triangle; opaque triangles can be written straight. So the batch goes
    // out as runs of opaque and of translucent triangles, in their painter's order.
    auto opaque = [&](std::size_t t) {
        // `t` is the position of a triangle's first index, not a triangle number. One translucent
        // corner makes the whole triangle translucent.
        return vertices_[static_cast<std::size_t>(indices_[t])].color.a == 255 &&
               vertices_[static_cast<std::size_t>(indices_[t + 1])].color.a == 255 &&
               vertices_[static_cast<std::size_t>(indices_[t + 2])].color.a == 255;
    };
    // Fillers cover no pixels, so they may join either kind of run and do not split it.
    auto degenerate = [&](std::size_t t) { return indices_[t] == indices_[t + 1] && indices_[t] == indices_[t + 2]; };
    std::size_t start = 0;
    while (start + 2 < indices_.size()) {
        std::size_t t = start;
        // Leading fillers are passed over to find the first real triangle, which decides the kind
        // of this run; they are still sent, since the run begins at `start`.
        while (t + 2 < indices_.size() && degenerate(t)) {
            t += 3;
        }
        const bool runOpaque = t + 2 < indices_.size() && opaque(t);
        std::size_t end = t;
        // The triangle at `t` matches its own run, so `end` moves on whenever a real one is left
        // and the outer loop makes progress. For translucent, filler, opaque the first run takes
        // two entries and the second one.
        while (end + 2 < indices_.size() && (degenerate(end) || opaque(end) == runOpaque)) {
            end += 3;
        }
        SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // The complete vertex array goes along with each run, because indices count from its
        // beginning.
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + start, static_cast<int>(end - start));
        ++stats_.drawCalls;
        start = end;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Emptied together, since indices refer to positions in the vertex array. The memory is kept
    // for the next batch.
    vertices_.clear();
    indices_.clear();
}

void Renderer2D::DrawTexture(SDL_Texture* texture, const ScreenRect& rect, glm::vec4 tint, float rotation) {
    const SDL_Color c = ToSdl(tint);
    if (c.a == 0 || rect.w <= 0.0f || rect.h <= 0.0f) {
        return;
    }
    // Tint is state stored in the texture, and cached textures are drawn many times, so both
    // values are set again for each draw.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    // SDL takes the angle in degrees, clockwise, and a null centre turns the picture about the
    // middle of its rectangle.
    if (rotation != 0.0f)
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
    else
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    ++stats_.drawCalls;
}

SDL_Texture* Renderer2D::ImageTexture(const std::shared_ptr<const ProceduralImage>& image) {
    if (!image) {
        return nullptr;
    }
    // The cache looks only at the id: pixels are uploaded once, and a later change under the same
    // id would not show until the entry is dropped.
    auto it = images_.find(image->Id());
    if (it != images_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->Width(), image->Height());
    if (texture == nullptr) {
        return nullptr;
    }
    // The pitch is the length of a row in bytes, four for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, image->Bytes().data(), image->Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Sprites are drawn close to, but not always exactly at, their pixel size: filter them.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The entry observes the image without keeping it alive; EndFrameCaches removes the texture
    // once the image has gone.
    images_.emplace(image->Id(), ImageEntry{texture, image, frame_});
    return texture;
}

void Renderer2D::EndFrameCaches() {
    constexpr std::uint64_t kKeepFrames = 120;
    for (auto it = images_.begin(); it != images_.end();) {
        // An image last drawn in frame 10 is dropped at the end of frame 130, when the difference
        // reaches 120.
        if (it->second.owner.expired() || frame_ - it->second.lastUsed >= kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // Erasing invalidates the iterator, so the loop goes on from the one returned.
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
    text_->EndFrame();
    // Advanced last, so that ages in this frame are measured with the number its draws recorded.
    ++frame_;
}

// Does nothing offscreen, where the surface already holds the picture.
void Renderer2D::Present() {
    if (surface_ == nullptr) {
        SDL_RenderPresent(renderer_);
    }
}

// Copies the current output into a new surface that the caller must free, or returns null on
// failure. For a window this belongs before Present, after which the back buffer's contents are
// undefined.
SDL_Surface* Renderer2D::CaptureSurface() {
    const glm::ivec2 size = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) {
        return nullptr;
    }
    // Draw leaves the viewport on the game area; resetting it makes the read cover the whole
    // output, bars included.
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

// Returns transparent black for coordinates outside the picture or a failed capture. On a window
// each call copies the whole output, so reading many pixels this way is slow.
glm::u8vec4 Renderer2D::ReadPixel(int x, int y) {
    SDL_RenderFlush(renderer_);
    SDL_Surface* source = surface_;
    SDL_Surface* shot = nullptr;
    if (source == nullptr) {
        shot = CaptureSurface();
        source = shot;
    }
    glm::u8vec4 out{0, 0, 0, 0};
    if (source != nullptr && x >= 0 && y >= 0 && x < source->w && y < source->h) {
        SDL_LockSurface(source);
        // The pitch counts bytes and may exceed the width times four, so the row is found through
        // a byte pointer and only then read as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(source->pixels) + static_cast<std::ptrdiff_t>(y) * source->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        SDL_GetRGBA(pixel, source->format, &out.r, &out.g, &out.b, &out.a);
        SDL_UnlockSurface(source);
    }
    if (shot != nullptr) {
        SDL_FreeSurface(shot);
    }
    return out;
}

bool Renderer2D::SavePng(const std::string& path) {
    SDL_RenderFlush(renderer_);
    SDL_Surface* shot = surface_ != nullptr ? surface_ : CaptureSurface();
    // Through a temp name: a run killed mid-write leaves no truncated picture behind.
    bool ok = shot != nullptr && FileRotation::WriteWhole(path, [shot](const std::string& tmp) {
                  return IMG_SavePNG(shot, tmp.c_str()) == 0;
              });
    if (!ok) {
        // Said once per folder: a folder that takes no pictures refuses every one of them.
        Log::Warning("screenshot:" + std::filesystem::path(path).parent_path().string(),
                     fmt::format("Screenshot {} could not be written: {}", path, IMG_GetError()));
    }
    if (shot != nullptr && shot != surface_) {
        SDL_FreeSurface(shot);
    }
    return ok;
}

}  // namespace Engine
