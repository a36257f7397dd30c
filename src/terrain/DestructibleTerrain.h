#pragma once
// The destructible ground of a level: a grid of square blocks in the terrain node's x-y plane.
// Digging subtracts clip shapes from the blocks they may touch; only those blocks are rebuilt.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Types.h"
#include "terrain/DestructibleBlock.h"
#include "terrain/IClip.h"

/// A colour gradient of the content: colours at positions 0..1.
struct ColorGradient {
    struct Key {
        float time;
        Engine::Color color;
    };
    std::vector<Key> keys;
};

class DestructibleTerrain : public Engine::Component {
public:
    /// The grid a level lays out; the block grid is built from it when the component wakes.
    struct Settings {
        /// Drawn on every block. Required.
        std::shared_ptr<Engine::Material> material;
        /// Blocks across and down.
        int columns = 10;
        int rows = 10;
        /// Side of one square block, world units.
        float blockSize = 1.0f;
        /// Simplification tolerance, percent of a block's side.
        float simplifyEpsilonPercent = 0.0f;
        /// Thickness of the block meshes along z.
        float depth = 1.0f;
        /// Colours from the soil's top (0) to its bottom (1).
        ColorGradient gradientColor;
    };
    /// A terrain laid out by `settings`. A missing material is logged as an error (and stops a
    /// debug build).
    explicit DestructibleTerrain(Settings settings);

    /// Builds the block grid.
    void Awake() override;

    /// The terrain node's world (x, y); clip shapes subtract it from world points.
    Engine::Vec2 GetPositionOffset() const;

    /// Cuts the clip shape out of every block it may touch. A clip whose bounds are not finite,
    /// or whose points lie beyond the integer range, is refused with a warning.
    void ExecuteClip(IClip& clip);

    /// A new block object under the terrain node, with the terrain's material.
    DestructibleBlock* CreateBlock();
    /// The simplification inputs of block (x, y): the terrain's tolerance and the block's
    /// rectangle, whose outer sides reach past the grid so that the grid's rim keeps colliders.
    BlockSimplification::Inputs UpdateBlockBounds(int x, int y) const;
    /// Builds the block grid, every block a full square.
    void Initialize();

    const std::vector<DestructibleBlock*>& Blocks() const { return blocks; }
    /// The material the blocks are drawn with, shared by all of them.
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return material; }
    /// Side of one block in integer clip coordinates.
    long long BlockSizeScaled() const { return blockSizeScaled; }
    /// The grid's size in world units, known once it wakes.
    float Width() const { return width; }
    float Height() const { return height; }
    float Depth() const { return depth; }
    DestructibleBlock* Block(int x, int y) const { return blocks.at(static_cast<size_t>(x + y * resolutionX)); }

private:
    long long EpsilonScaled() const;

    std::shared_ptr<Engine::Material> material;
    float blockSize = 1.0f;
    long long blockSizeScaled = 0;
    float simplifyEpsilonPercent = 0.0f;
    int resolutionX = 10;
    int resolutionY = 10;
    float depth = 1.0f;
    float colorRatio = 0.0f;
    float colorRatioScaler = 1.2f;
    ColorGradient gradientColor;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<DestructibleBlock*> blocks;
};
