#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/DrawList.h"

namespace Engine {

/// Sprite files from the content's resources folder, decoded into images that the renderer can
/// draw. PNG sprites are decoded once at their own size. SVG sprites are rasterised at the pixel
/// size they are drawn at (rounded up to 8 px), so they stay sharp at any size. A kept raster
/// up to half again as large serves a smaller size, and while the size keeps changing (a scale
/// tween) a slightly smaller one serves too, so a tween rasterises a few sizes rather than one
/// per frame; the size it settles at is rasterised exactly. A path keeps its last few sizes. A sprite that is missing
/// or unreadable is reported once and then drawn as its procedural shape.
///
/// A sprite path may name one cell of an SVG cut into a grid (see CellPath): the whole picture
/// is rasterised at the cell's size times the grid and the cell is cut from it, so the cells of
/// one picture line up exactly, and the cells drawn at one size share one raster of the picture.
class SpriteCache {
public:
    /// The sprite at a resource path, or null when it cannot be loaded. `pixelSize` is the size
    /// it is drawn at on screen; SVGs are rasterised to fit it (keeping their aspect), PNGs ignore
    /// it. A zero size draws an SVG at the size its file declares.
    std::shared_ptr<const ProceduralImage> Get(const std::string& path, glm::ivec2 pixelSize = {0, 0});

    /// Decodes an image file (PNG or any other format SDL_image reads at its own size) into RGBA
    /// pixels; null (and `error` set) on failure.
    static std::shared_ptr<const ProceduralImage> LoadFile(const std::string& file, std::string& error);
    /// Rasterises an SVG file to fit `width` x `height` pixels, keeping its aspect (a side of 0
    /// follows from the other; both 0: the file's own size). Null (and `error` set) on failure.
    static std::shared_ptr<const ProceduralImage> LoadSvgFile(const std::string& file, int width, int height,
                                                              std::string& error);

    /// The RGBA image of the SVG at a resource path, fitted into `size` pixels as LoadSvgFile
    /// does. Null (and `error` set) for a missing, refused or unreadable file.
    static std::shared_ptr<const ProceduralImage> RasteriseSvg(const std::string& path, glm::ivec2 size,
                                                               std::string& error);
    /// Cell (`col`, `row`) of `whole` cut into a grid of `cols` x `rows` equal cells, counted from
    /// the top left. Cell edges fall on whole pixels, so the cells tile the image exactly. Throws
    /// std::invalid_argument for a grid or cell outside the image.
    static std::shared_ptr<const ProceduralImage> GridCell(const ProceduralImage& whole, int cols, int rows, int col,
                                                           int row);

    /// The sprite path that draws cell (`col`, `row`) of a `cols` x `rows` grid of the SVG at
    /// `path`: "<path>#cell=<col>,<row>/<cols>x<rows>".
    static std::string CellPath(const std::string& path, int cols, int rows, int col, int row);

    /// True when the path names an SVG file (by its extension, before any cell part).
    static bool IsSvg(const std::string& path);

    /// How many sizes of one SVG path are kept at once.
    static constexpr std::size_t kSizesPerPath = 6;

private:
    struct Cell {
        int cols = 1;
        int rows = 1;
        int col = 0;
        int row = 0;
    };
    // Splits "<file>#cell=c,r/CxR"; false for a cell part that does not parse.
    static bool SplitCell(const std::string& path, std::string& file, Cell& cell, bool& hasCell);
    std::shared_ptr<const ProceduralImage> GetSvg(const std::string& path, glm::ivec2 pixelSize);
    // Which kept rasters of another size may serve: none, one a little larger, or (while the
    // drawn size keeps changing) one a little larger or smaller.
    enum class Near { Exact, Larger, EitherWay };
    // The cached image of `path` at `size`, made by `make` when absent (a null result is not kept).
    std::shared_ptr<const ProceduralImage> Remember(
        const std::string& path, glm::ivec2 size, Near near,
        const std::function<std::shared_ptr<const ProceduralImage>()>& make);
    void Report(const std::string& path, const std::string& error);

    std::map<std::string, std::shared_ptr<const ProceduralImage>> sprites_;
    struct SvgEntry {
        std::shared_ptr<const ProceduralImage> image;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, int>, SvgEntry> svgs_;
    std::set<std::string> failed_;                 // SVG paths already reported
    std::map<std::string, glm::ivec2> lastAsked_;  // the size each SVG path was last drawn at
    std::uint64_t uses_ = 0;
};

}  // namespace Engine
