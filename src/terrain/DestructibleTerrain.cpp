/*
 * Holds diggable ground as a grid of square blocks and cuts shapes out of it. Awake builds the
 * grid from the constructor's settings, and this must happen before the first clip. ExecuteClip
 * then narrows a cutter's polygon down to the blocks it may touch, subtracts it from their
 * outlines and rebuilds those whose area changed. Outlines are scaled integers, while bounds and
 * overlap tests use unscaled floats, both terrain-local.
 */
#include "terrain/DestructibleTerrain.h"

#include <cmath>
#include <cstdlib>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PolygonClipper.h"
#include "platform/RequiredSetting.h"
#include "platform/Runtime.h"
#include "terrain/BlockSimplification.h"
#include "terrain/VectorEx.h"

using Engine::Vec2;
using Engine::Vec2L;

namespace {

// Points that saturated on conversion (non-finite or out-of-range coordinates).
constexpr long long kScaledLimit = 0x3FFFFFFFFFFFFFFFLL;

// Ground covered, in scaled units squared: outer outlines count up, holes down.
double NetArea(const std::vector<Engine::Path>& outlines) {
    double area = 0;
    for (const Engine::Path& p : outlines) area += Engine::PolygonClipper::SignedArea(p);
    return area;
}
double NetArea(const std::vector<Engine::PolygonWithHoles>& regions) {
    double area = 0;
    // Holes wind clockwise, so their area is negative and adding it subtracts: an outer of 100
    // with a hole of -30 gives 70.
    for (const Engine::PolygonWithHoles& r : regions)
        area += Engine::PolygonClipper::SignedArea(r.outer) + NetArea(r.holes);
    return area;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// trunc(v) as a block index clamped to [lo, hi] before conversion, so huge values stay defined.
int ClampedIndex(float v, int lo, int hi) {
    // Truncation goes towards zero, so -0.4 becomes index 0 and not -1.
    const float t = std::trunc(v);
    if (t <= static_cast<float>(lo)) return lo;
    if (t >= static_cast<float>(hi)) return hi;
    return static_cast<int>(t);
}

}  // namespace

DestructibleTerrain::DestructibleTerrain(Settings settings)
    : material(std::move(settings.material)),
      blockSize(settings.blockSize),
      simplifyEpsilonPercent(settings.simplifyEpsilonPercent),
      resolutionX(settings.columns),
      resolutionY(settings.rows),
      depth(settings.depth),
      gradientColor(std::move(settings.gradientColor)) {
    // Tests the member, since the parameter has already been moved from.
    Engine::RequireSetting(material != nullptr, "DestructibleTerrain", "a material");
}

void DestructibleTerrain::Awake() {
    Initialize();
}

long long DestructibleTerrain::EpsilonScaled() const {
    // The tolerance is a percentage of the block's side: 2 percent of a 0.5 block is 0.01 before
    // scaling. A result that is not finite or not positive becomes 0, which removes no points.
    const float e = simplifyEpsilonPercent / 100.0f * blockSize * VectorEx::float2int64;
    return std::isfinite(e) && e > 0.0f ? static_cast<long long>(e) : 0;
}

Vec2 DestructibleTerrain::GetPositionOffset() const {
    const Engine::Vec3 p = GetTransform().Position();
    return Vec2(p.x, p.y);
}

DestructibleBlock* DestructibleTerrain::CreateBlock() {
    Engine::GameObject* obj = Engine::Runtime::CreateObject("DestructableBlock");
    obj->GetTransform().SetParent(&GetTransform(), false);
    // Outlines are already in terrain coordinates, so each block sits at the terrain's origin; a
    // grid offset here would be applied twice.
    obj->GetTransform().SetLocalPosition({0, 0, 0});
    auto* block = obj->AddComponent<DestructibleBlock>();
    block->SetMaterial(material);
    return block;
}

BlockSimplification::Inputs DestructibleTerrain::UpdateBlockBounds(int x, int y) const {
    const long long S = blockSizeScaled;
    BlockSimplification::Inputs in;
    in.epsilon = EpsilonScaled();
    // Sides on the terrain's border are pushed out by one block, so outline points there do not
    // count as block edges and the outer border gets colliders. Inner sides stay exact: with 10
    // columns, column 9 runs from 9 * S to 11 * S, column 4 from 4 * S to 5 * S.
    in.currentLowerPoint = Vec2L{S * (x == 0 ? -1 : x), S * (y == 0 ? -1 : y)};
    in.currentUpperPoint = Vec2L{S * (x + 1 == resolutionX ? resolutionX + 1 : x + 1),
                                 S * (y + 1 == resolutionY ? resolutionY + 1 : y + 1)};
    return in;
}

void DestructibleTerrain::Initialize() {
    // Size of the whole terrain, passed to each block's mesh build; it is not the size of one
    // block.
    width = static_cast<float>(resolutionX) * blockSize;
    height = static_cast<float>(resolutionY) * blockSize;
    blockSizeScaled = static_cast<long long>(blockSize * VectorEx::float2int64);
    const long long S = blockSizeScaled;

    blocks.assign(static_cast<size_t>(resolutionX * resolutionY), nullptr);
    for (int y = 0; y < resolutionY; ++y) {
        for (int x = 0; x < resolutionX; ++x) {
            Engine::PolygonWithHoles square;
            // Counter-clockwise from the top left, which gives the positive area NetArea expects
            // of an outer. Corners are multiples of the same integer S, so neighbours share them
            // exactly.
            square.outer = {{x * S, (y + 1) * S}, {x * S, y * S}, {(x + 1) * S, y * S}, {(x + 1) * S, (y + 1) * S}};
            DestructibleBlock* block = CreateBlock();
            // Row by row: with 10 columns, block (3, 2) is at index 23.
            blocks[static_cast<size_t>(x + y * resolutionX)] = block;
            block->UpdateGeometryWithMoreVertices({square}, width, height, depth, UpdateBlockBounds(x, y));
        }
    }
}

void DestructibleTerrain::ExecuteClip(IClip& clip) {
    const std::vector<Vec2L> clipPolygon = clip.GetVertices();
    const ClipBounds bounds = clip.GetBounds();

    bool usable = Finite(bounds.lowerPoint) && Finite(bounds.upperPoint);
    for (const Vec2L& p : clipPolygon) {
        if (std::llabs(p.x) >= kScaledLimit || std::llabs(p.y) >= kScaledLimit) usable = false;
    }
    // Refused as a whole before any block is touched, so a bad cut never leaves the ground half
    // changed.
    if (!usable) {
        Engine::Log::Warning("Clip refused: its coordinates are not finite.");
        return;
    }

    const float lx = bounds.lowerPoint.x / blockSize, ly = bounds.lowerPoint.y / blockSize;
    const float ux = bounds.upperPoint.x / blockSize, uy = bounds.upperPoint.y / blockSize;
    // A cut past the last column or row must leave here, because the clamping below would pull it
    // back onto that last one.
    if (std::trunc(lx) > static_cast<float>(resolutionX - 1)) return;
    if (std::trunc(ly) > static_cast<float>(resolutionY - 1)) return;
    const int x0 = ClampedIndex(lx, 0, resolutionX - 1);
    const int y0 = ClampedIndex(ly, 0, resolutionY - 1);
    // The lower limit of -1 lets a cut wholly left of the terrain end before it starts: an upper
    // bound of -1.2 gives x1 = -1 against x0 = 0, and the loop does not run.
    const int x1 = ClampedIndex(ux, -1, resolutionX - 1);
    const int y1 = ClampedIndex(uy, -1, resolutionY - 1);

    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const Vec2 centre((static_cast<float>(x) + 0.5f) * blockSize, (static_cast<float>(y) + 0.5f) * blockSize);
            if (!clip.CheckBlockOverlapping(centre, blockSize)) continue;
            DestructibleBlock* block = Block(x, y);
            auto result = Engine::PolygonClipper::Difference(block->Polygons(), clipPolygon);
            // A cut can only take ground away, so an unchanged area means an unchanged block: the
            // tip passing through its own tunnel rebuilt mesh and colliders for nothing.
            if (std::fabs(NetArea(result) - NetArea(block->Polygons())) < 1.0) continue;
            // The result may be empty when the cut takes the last ground; the block is then
            // rebuilt with no regions, and later cuts skip it because its area stays 0.
            block->UpdateGeometryWithMoreVertices(result, width, height, depth, UpdateBlockBounds(x, y));
        }
    }
}
