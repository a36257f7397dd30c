#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// An sRGB colour from 0xRRGGBB and an alpha in [0, 1], as the palette is written.
glm::vec4 ColorFromHex(std::uint32_t rgb, float alpha = 1.0f);

/// Pixels made in code (RGBA, 8 bits each, row-major, top row first). Immutable once shared:
/// the renderer caches one texture per image and keys it by `Id()`, so change pixels by building a
/// new image rather than editing a shared one.
class ProceduralImage {
public:
    ProceduralImage(int width, int height);
    /// From `width * height * 4` bytes of RGBA; throws std::invalid_argument on a size mismatch.
    ProceduralImage(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint64_t Id() const { return id_; }

    void SetPixel(int x, int y, glm::vec4 rgba);
    glm::u8vec4 Pixel(int x, int y) const;
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    int width_;
    int height_;
    std::uint64_t id_;
    std::vector<std::uint8_t> bytes_;
};

// ---- world-space items: sorted by depth, larger depth (farther along +z) drawn first ----

/// Triangles with a colour per vertex (a single colour applies to every vertex).
struct MeshItem {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    glm::mat4 transform{1.0f};  ///< local to world
    float depth = 0.0f;
};

/// A line strip in world units with mitred joins and round caps.
struct PolylineItem {
    std::vector<glm::vec3> points;
    float width = 0.1f;
    glm::vec4 color{1.0f};
    /// Optional, one per point: widths replacing `width`, colours replacing `color`.
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    bool closed = false;
    float depth = 0.0f;
};

/// A filled ellipse. The colour runs from `centerColor` to `edgeColor`, so a centre colour with
/// alpha and a transparent edge gives a soft glow.
struct CircleItem {
    glm::vec3 center{0.0f};
    glm::vec2 radii{0.5f};
    float rotation = 0.0f;  ///< radians, counter-clockwise
    glm::vec4 centerColor{1.0f};
    glm::vec4 edgeColor{1.0f};
    float depth = 0.0f;
};

/// A rounded rectangle in the x-y plane with a vertical gradient.
struct WorldRectItem {
    glm::vec3 center{0.0f};
    glm::vec2 size{1.0f};
    float cornerRadius = 0.0f;
    float rotation = 0.0f;
    glm::vec4 topColor{1.0f};
    glm::vec4 bottomColor{1.0f};
    float depth = 0.0f;
};

/// A mesh item kept by whoever made it and drawn as it stands: the collector keeps the items of
/// a mesh that did not change between frames and hands them out without copying the vertices.
struct SharedMeshItem {
    std::shared_ptr<const MeshItem> mesh;
    float depth = 0.0f;  ///< the mesh's own depth, here so that sorting needs no pointer chase
};

using WorldItem = std::variant<MeshItem, PolylineItem, CircleItem, WorldRectItem, SharedMeshItem>;

/// The mesh of a mesh item, shared or not; nullptr for any other item.
const MeshItem* MeshOf(const WorldItem& item);

// ---- screen-space UI items: game-screen pixels (origin top left, y down), drawn in order ----

/// A screen rectangle: position of its top-left corner and its size, in game-screen pixels.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

struct UiRectItem {
    ScreenRect rect;
    float cornerRadius = 0.0f;
    glm::vec4 topColor{1.0f};
    glm::vec4 bottomColor{1.0f};
};

struct UiImageItem {
    ScreenRect rect;
    std::shared_ptr<const ProceduralImage> image;
    glm::vec4 tint{1.0f};   ///< multiplies the pixels; alpha fades the image
    float rotation = 0.0f;  ///< degrees clockwise on screen, about the rectangle's centre
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct UiTextItem {
    std::string text;  ///< UTF-8
    float pixelSize = 24.0f;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    ScreenRect rect;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlinePixels = 0.0f;  ///< 0: no outline
};

using UiItem = std::variant<UiRectItem, UiImageItem, UiTextItem>;

/// Everything one frame draws: a clear colour, screen-space backdrop items (a sky gradient),
/// world items through the camera, then UI items on top. Plain data so that building it needs no
/// renderer.
struct DrawList {
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<UiItem> backdrop;
    std::vector<WorldItem> world;
    std::vector<UiItem> ui;

    void Clear() {
        backdrop.clear();
        world.clear();
        ui.clear();
    }
};

/// Depth of any world item.
float DepthOf(const WorldItem& item);

}  // namespace Engine
