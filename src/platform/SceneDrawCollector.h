#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/DrawList.h"
#include "platform/SpriteCache.h"
#include "platform/Types.h"

namespace Engine {

class Canvas;
class Material;
class Mesh;

/// A mesh's items as the collector made them, and what they were made from.
struct MeshDrawCache {
    const Mesh* mesh = nullptr;
    const void* data = nullptr;
    std::size_t count = 0;
    unsigned version = 0;
    std::uint64_t worldStamp = 0;
    const Material* material = nullptr;
    std::uint64_t materialStamp = 0;
    std::uint64_t styleStamp = 0;
    std::vector<WorldItem> items;  ///< SharedMeshItem each, handed out as they are

    bool SameAs(const MeshDrawCache& o) const {
        return mesh == o.mesh && data == o.data && count == o.count && version == o.version &&
               worldStamp == o.worldStamp && material == o.material && materialStamp == o.materialStamp &&
               styleStamp == o.styleStamp;
    }
};
class LineRenderer;
class MeshRenderer;
class ParticleEffect;

/// Walks the live scenes and turns their renderable components into a DrawList seen through
/// the main camera: mesh renderers (with their mesh filters), line renderers, particle effects, the screen
/// canvases' images and texts, and any component that implements Drawable. Only active objects
/// with enabled components are drawn.
class SceneDrawCollector {
public:
    /// Height of the world the fallback camera shows when the scene has none.
    static constexpr float kFallbackViewHeight = 16.0f;

    /// What the game gives the drawing at start-up: the sky's colours (top of the screen and
    /// horizon, also the clear colour) and the material property holding a liquid's level.
    struct Style {
        Color skyTop{1, 1, 1, 1};
        Color skyHorizon{1, 1, 1, 1};
        /// A material with this float draws only that fraction of its mesh's height, from the
        /// bottom (0 empty, 1 full); empty: no liquids.
        std::string liquidLevelProperty;
    };
    static void SetStyle(Style style);

    /// Clears and fills `list` for a game screen of `screenSize` pixels; returns the
    /// world-to-clip matrix to draw it with.
    glm::mat4 Collect(DrawList& list, glm::vec2 screenSize);

    /// The colour a material draws with: its Material::kBaseColor, else its Material::kColor,
    /// else its main colour.
    static glm::vec4 MaterialColor(const class Material& material);

    /// A material with "_GradientTopY" draws each mesh in the colour of where its centre lies
    /// between that height ("_GradientTopColor", else the material's colour) and
    /// "_GradientBottomY" ("_GradientBottomColor"): a depth gradient over ground made of many
    /// small meshes, each staying one flat colour (cheap to fill).
    static constexpr const char* kGradientTopY = "_GradientTopY";
    static constexpr const char* kGradientBottomY = "_GradientBottomY";
    static constexpr const char* kGradientTopColor = "_GradientTopColor";
    static constexpr const char* kGradientBottomColor = "_GradientBottomColor";
    static glm::vec4 GradientAt(const class Material& material, float worldY);

private:
    void AddMesh(DrawList& list, const struct DrawEntry& entry);
    /// Whether a world box lies wholly beside the view or behind the camera.
    bool OutsideWorldBox(glm::vec3 lo, glm::vec3 hi) const;
    glm::mat4 cullViewProjection_{1.0f};
    std::uint64_t styleStamp_ = 0;
    std::vector<float> worldZ_;  // scratch: world depth of each vertex of the mesh being added
    void AddParticles(DrawList& list, const ParticleEffect& effect);
    void AddLine(DrawList& list, const LineRenderer& line);
    void AddCanvas(DrawList& list, const Canvas& canvas, glm::vec2 screenSize);

    SpriteCache sprites_;
    std::vector<const class Drawable*> overlays_;  // scratch: drawn after the canvases
};

}  // namespace Engine
