/*
 * Checks how SVG files become rasters, which raster the cache hands out for a requested size, and
 * how a picture is cut into grid cells. The fixture writes small pictures into a scratch folder
 * and makes it the content root, so paths such as Art/Halves.svg resolve under its resources
 * folder. Tests then call the static raster and grid functions directly, or go through a fresh
 * SpriteCache and compare the returned pointers to tell a reused raster from a new one.
 */
#include "platform/SpriteCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "ScratchDir.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// 40 x 30 user units: the left half red, the right half blue, a green square in the top-left
// corner (so a flipped or shifted raster shows).
constexpr const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">
  <rect x="0" y="0" width="20" height="30" fill="#E94F37"/>
  <rect x="20" y="0" width="20" height="30" fill="#3FA9F5"/>
  <rect x="0" y="0" width="5" height="5" fill="#2ECC71"/>
</svg>)";

class SpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderr(false);
        fs::create_directories(root / "resources" / "Art");
        std::ofstream(root / "resources" / "Art" / "Halves.svg") << kHalves;
        std::ofstream(root / "resources" / "Art" / "Broken.svg") << "this is not a picture";
        // A valid picture placed above the resources folder, so refusing it can only be due to
        // where it lies.
        std::ofstream(root / "outside.svg") << kHalves;
        Resources::SetContentRoot(root);
    }
    void TearDown() override {
        // The content root and the stderr switch are static state that outlives the fixture, so
        // both are put back for later tests.
        Resources::SetContentRoot({});
        Log::SetStderr(true);
    }

    // Splits 0xRRGGBB into bytes with full alpha: 0x2ECC71 gives 46, 204, 113, 255.
    static glm::u8vec4 Rgb(std::uint32_t hex) { return {hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF, 255}; }

    Testing::ScratchDir scratch{"maplewick_sprites"};
    // Bound to the path held by scratch, so scratch must stay declared above it: members are
    // initialised in declaration order.
    const fs::path& root = scratch.Path();
    LogCapture log;
};

TEST_F(SpriteCacheTest, SvgIsRasterisedAtTheSizeAsked) {
    struct Case {
        glm::ivec2 size;
        glm::ivec2 expected;
    };
    // Aspect is kept: a box of another shape fits the picture inside it.
    const Case cases[] = {{{80, 60}, {80, 60}}, {{200, 150}, {200, 150}}, {{400, 150}, {200, 150}}, {{0, 0}, {40, 30}}};
    // For 400 x 150 the scale is the smaller of 400 / 40 and 150 / 30, that is 5, giving 200 x
    // 150. A zero size falls back to the picture's own 40 x 30.
    for (const Case& c : cases) {
        std::string error;
        auto image = SpriteCache::RasteriseSvg("Art/Halves.svg", c.size, error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->Width(), c.expected.x) << c.size.x;
        EXPECT_EQ(image->Height(), c.expected.y) << c.size.x;
        const int w = image->Width();
        const int h = image->Height();
        EXPECT_EQ(image->Pixel(1, 1), Rgb(0x2ECC71)) << c.size.x;
        EXPECT_EQ(image->Pixel(w / 4, h / 2), Rgb(0xE94F37)) << c.size.x;
        EXPECT_EQ(image->Pixel(3 * w / 4, h / 2), Rgb(0x3FA9F5)) << c.size.x;
        // The far corner must be painted too, which shows that the raster fills its whole size
        // without an empty border.
        EXPECT_EQ(image->Pixel(w - 1, h - 1), Rgb(0x3FA9F5)) << c.size.x;
    }
}

TEST_F(SpriteCacheTest, CachedSvgFollowsTheDrawnSize) {
    SpriteCache cache;
    auto small = cache.Get("Art/Halves.svg", {80, 60});
    auto large = cache.Get("Art/Halves.svg", {200, 150});
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->Width(), 80);
    EXPECT_EQ(large->Width(), 200);
    // The same size (and sizes within one rounding step) is served from the cache.
    EXPECT_EQ(cache.Get("Art/Halves.svg", {80, 60}), small);
    EXPECT_EQ(cache.Get("Art/Halves.svg", {78, 58}), small);
    // A little smaller is drawn from the larger raster; much smaller is rasterised anew.
    EXPECT_EQ(cache.Get("Art/Halves.svg", {160, 120}), large);
    EXPECT_EQ(cache.Get("Art/Halves.svg", {64, 48}), small);
    // The 80 wide raster is twice this size, too far off to reuse, while 64 from 80 and 160 from
    // 200 were a factor of only 1.25.
    auto tiny = cache.Get("Art/Halves.svg", {40, 30});
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->Width(), 40);
}

TEST_F(SpriteCacheTest, ScaleTweenRasterisesAFewSizesThenTheSizeItSettlesAt) {
    SpriteCache cache;
    std::set<const ProceduralImage*> rasters;
    // Plays a growing sprite: 81 widths from 40 to 200, each asked for once.
    for (int w = 40; w <= 200; w += 2) {
        auto image = cache.Get("Art/Halves.svg", {w, w * 3 / 4});
        ASSERT_TRUE(image);
        // Never drawn from a raster far from the size on screen.
        EXPECT_GE(image->Width() * 3 / 2 + 8, w);
        EXPECT_LE(image->Width(), w * 3 / 2 + 8);
        rasters.insert(image.get());
    }
    EXPECT_LE(rasters.size(), 6u);
    // The loop ended on this size, so this is the second request for it in a row, and now the
    // raster must match exactly instead of being a near one.
    auto settled = cache.Get("Art/Halves.svg", {200, 150});
    EXPECT_EQ(settled->Width(), 200);
    EXPECT_EQ(cache.Get("Art/Halves.svg", {200, 150}), settled);
}

TEST_F(SpriteCacheTest, OldSizesOfAPathAreDropped) {
    SpriteCache cache;
    // A weak pointer does not keep the image alive, so after this statement only the cache does,
    // and expiry shows that the cache let it go.
    std::weak_ptr<const ProceduralImage> first = cache.Get("Art/Halves.svg", {16, 12});
    ASSERT_FALSE(first.expired());
    for (std::size_t i = 1; i <= SpriteCache::kSizesPerPath; ++i) {
        // Each size asked twice, as an image that settled at it, so each is rasterised.
        const int k = static_cast<int>(i) + 1;
        const glm::ivec2 size{16 * k, 12 * k};
        cache.Get("Art/Halves.svg", size);
        cache.Get("Art/Halves.svg", size);
    }
    EXPECT_TRUE(first.expired());
}

TEST_F(SpriteCacheTest, GridCellsTileTheWholePicture) {
    std::string error;
    // An odd size that divides by neither 3 nor 2: the cells still cover every pixel exactly once.
    auto whole = SpriteCache::RasteriseSvg("Art/Halves.svg", {101, 76}, error);
    ASSERT_TRUE(whole) << error;
    const int cols = 3;
    const int rows = 2;
    int y0 = 0;
    for (int row = 0; row < rows; ++row) {
        int x0 = 0;
        int cellH = 0;
        for (int col = 0; col < cols; ++col) {
            // Cells may differ in size by position, since 101 columns do not split evenly in
            // three. The offsets therefore add up the real cell sizes instead of multiplying one.
            auto cell = SpriteCache::GridCell(*whole, cols, rows, col, row);
            cellH = cell->Height();
            for (int y = 0; y < cell->Height(); ++y) {
                for (int x = 0; x < cell->Width(); ++x) {
                    ASSERT_EQ(cell->Pixel(x, y), whole->Pixel(x0 + x, y0 + y)) << col << "," << row;
                }
            }
            x0 += cell->Width();
        }
        // With the pixels already matched, the widths adding up to the whole shows that no column
        // is left over at the right edge.
        EXPECT_EQ(x0, whole->Width());
        y0 += cellH;
    }
    EXPECT_EQ(y0, whole->Height());
}

TEST_F(SpriteCacheTest, CellPathDrawsTheCellOfThePictureAtTheGridSize) {
    SpriteCache cache;
    const std::string path = SpriteCache::CellPath("Art/Halves.svg", 2, 2, 1, 0);
    EXPECT_TRUE(SpriteCache::IsSvg(path));
    // The size asked for is that of one cell, so the whole picture is rasterised for a box of 2 *
    // 40 by 2 * 32, the 80 x 64 used below.
    auto cell = cache.Get(path, {40, 32});
    ASSERT_TRUE(cell);
    std::string error;
    auto whole = SpriteCache::RasteriseSvg("Art/Halves.svg", {80, 64}, error);
    ASSERT_TRUE(whole) << error;
    auto expected = SpriteCache::GridCell(*whole, 2, 2, 1, 0);
    EXPECT_EQ(cell->Width(), expected->Width());
    EXPECT_EQ(cell->Height(), expected->Height());
    EXPECT_EQ(cell->Bytes(), expected->Bytes());
    EXPECT_EQ(cell->Pixel(0, 0), Rgb(0x3FA9F5));  // the top-right quarter is all blue
}

TEST_F(SpriteCacheTest, CellsOfOnePictureShareOneRaster) {
    SpriteCache cache;
    ASSERT_TRUE(cache.Get(SpriteCache::CellPath("Art/Halves.svg", 2, 1, 0, 0), {40, 32}));
    // With the file gone, the second cell can only come from the raster the first was cut from.
    fs::remove(root / "resources" / "Art" / "Halves.svg");
    // The grid and cell size must equal those of the first request, so that both cells need the
    // same raster of the whole.
    auto second = cache.Get(SpriteCache::CellPath("Art/Halves.svg", 2, 1, 1, 0), {40, 32});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Pixel(second->Width() / 2, second->Height() / 2), Rgb(0x3FA9F5));
}

TEST_F(SpriteCacheTest, GridOutsideThePictureIsRefused) {
    const ProceduralImage image(4, 3);
    // Each row is columns, rows, column, row. In turn: no columns, no rows, column past the end,
    // negative row, more columns than the 4 pixels of width, more rows than the 3 of height.
    const int bad[][4] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 2, 2, 0}, {2, 2, 0, -1}, {5, 1, 0, 0}, {1, 4, 0, 0}};
    for (const auto& b : bad) {
        EXPECT_THROW(SpriteCache::GridCell(image, b[0], b[1], b[2], b[3]), std::invalid_argument)
            << b[0] << "x" << b[1] << " cell " << b[2] << "," << b[3];
    }
}

TEST_F(SpriteCacheTest, UnusableSvgIsReportedOnceAndGivesNoImage) {
    // Covers a missing file, unreadable content, a path leaving the resources folder, a cell index
    // outside its 2 x 2 grid, and two malformed cell suffixes.
    const char* paths[] = {"Art/Missing.svg",         "Art/Broken.svg",
                           "../outside.svg",          "Art/Halves.svg#cell=2,0/2x2",
                           "Art/Halves.svg#cell=a,b", "Art/Halves.svg#cell=0,0/2x2junk"};
    SpriteCache cache;
    for (const char* path : paths) {
        EXPECT_FALSE(cache.Get(path, {64, 48})) << path;
        // A second size for the same path, so the single warning is shown to be per path and not
        // per size.
        EXPECT_FALSE(cache.Get(path, {128, 96})) << path;
        EXPECT_EQ(log.Count(path, LogLevel::Warning), 1) << path;
    }
    std::string error;
    // Called directly, the rasteriser explains the failure through the error string.
    EXPECT_FALSE(SpriteCache::RasteriseSvg("../outside.svg", {40, 30}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
