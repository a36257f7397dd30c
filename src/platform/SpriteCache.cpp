/*
 * Turns sprite paths into RGBA images and keeps them for reuse. Get decides by extension: an SVG
 * goes through GetSvg, which rasterises it near the asked size and keeps several sizes per path,
 * while other pictures are decoded once at their own size. An SVG path may also name one cell of a
 * grid, which is cut from a cached raster of the whole picture. Loaders report failure as a null
 * image plus an error text; the failure is logged and remembered per path, so a broken sprite is
 * not retried on each draw.
 */
#include "platform/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/SvgColours.h"

namespace Engine {

namespace {
// Sprites are UI pictures; anything larger is not one of ours.
constexpr int kMaxSide = 4096;
// SVG sizes are rounded up to this step; the small downscale on drawing is not visible.
constexpr int kSizeStep = 8;
// Joins a picture's file name to its cell part. CellPath writes it, and SplitCell and IsSvg search
// for it, so the three must agree on it.
constexpr const char* kCellMark = "#cell=";
// Our pictures are tens of kilobytes; a file far larger is not one of them.
constexpr std::size_t kMaxSvgBytes = 2u << 20;

// Works by integer division: 13 becomes 20 / 8 * 8 = 16, and 16 stays 16. Zero or less gives 0,
// and nothing exceeds kMaxSide.
int Quantised(int side) {
    if (side <= 0) {
        return 0;
    }
    return std::min(kMaxSide, (side + kSizeStep - 1) / kSizeStep * kSizeStep);
}

// Takes ownership of `loaded` and copies it into an RGBA image.
std::shared_ptr<const ProceduralImage> ToImage(SDL_Surface* loaded, std::string& error) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which the 4 bytes
    // per pixel below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the source is released on the failure path too.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<const ProceduralImage> image;
    if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxSide || rgba->h > kMaxSide) {
        error = fmt::format("size {}x{} is outside 1 to {} pixels a side", rgba->w, rgba->h, kMaxSide);
    } else {
        const std::size_t row = static_cast<std::size_t>(rgba->w) * 4u;
        std::vector<std::uint8_t> bytes(row * static_cast<std::size_t>(rgba->h));
        SDL_LockSurface(rgba);
        // Copied row by row because a surface's pitch may include padding after the pixels, while
        // the image's bytes are tightly packed.
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(bytes.data() + static_cast<std::size_t>(y) * row,
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        row);
        }
        SDL_UnlockSurface(rgba);
        image = std::make_shared<ProceduralImage>(rgba->w, rgba->h, std::move(bytes));
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool EndsWithSvg(const std::string& file) {
    if (file.size() < 4) {
        return false;
    }
    std::string ext = file.substr(file.size() - 4);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}
}  // namespace

std::shared_ptr<const ProceduralImage> SpriteCache::LoadFile(const std::string& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    return ToImage(loaded, error);
}

std::shared_ptr<const ProceduralImage> SpriteCache::LoadSvgFile(const std::string& file, int width, int height,
                                                                std::string& error) {
    // Zero is allowed here: the SVG loader then works that side out from the picture itself.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        error = fmt::format("size {}x{} is outside 0 to {} pixels a side", width, height, kMaxSide);
        return nullptr;
    }
    // Read without blocking (a FIFO in a picture's place) and only up to the cap.
    RegularFile::ReadResult read = RegularFile::Read(file, kMaxSvgBytes);
    if (read.status == RegularFile::Status::TooLarge) {
        error = fmt::format("{} is larger than {} bytes", file, kMaxSvgBytes);
        return nullptr;
    }
    if (read.status != RegularFile::Status::Ok) {
        error = fmt::format("{} cannot be read ({})", file,
                            read.status == RegularFile::Status::Missing ? "no such file" : read.error);
        return nullptr;
    }
    // The library's SVG loader loses memory on a document it cannot size, so a file that is no
    // SVG document at all is refused before it gets there.
    const std::size_t open = read.text.find("<svg");
    if (open == std::string::npos) {
        error = fmt::format("{} is not an SVG document", file);
        return nullptr;
    }
    // Nor does it free what it made of a document cut short: the root element must be closed.
    const std::size_t tagEnd = read.text.find('>', open);
    // The search starts at "<svg", so tagEnd is at least open + 4 and tagEnd - 1 is a valid index.
    // A root closed in its own tag, as in "<svg/>", passes without a separate closing tag.
    if (tagEnd == std::string::npos ||
        (read.text[tagEnd - 1] != '/' && read.text.find("</svg>", tagEnd) == std::string::npos)) {
        error = fmt::format("{} is not a complete SVG document (its svg element is not closed)", file);
        return nullptr;
    }
    // Colour names the rasteriser does not know would come out grey.
    const std::string text = SvgColours::WithValues(read.text);
    // The stream reads straight from text without copying it, so text must outlive rw. The loader
    // leaves the stream open, hence the close right after it.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (loaded == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    return ToImage(loaded, error);
}

// Turns exceptions, such as one from resolving the path, into an error text, so callers only have
// to handle a null image.
std::shared_ptr<const ProceduralImage> SpriteCache::RasteriseSvg(const std::string& path, glm::ivec2 size,
                                                                 std::string& error) {
    try {
        return LoadSvgFile(Resources::Resolve(path).string(), size.x, size.y, error);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<const ProceduralImage> SpriteCache::GridCell(const ProceduralImage& whole, int cols, int rows, int col,
                                                             int row) {
    // With no more columns or rows than pixels, each cell is at least one pixel wide and high.
    if (cols <= 0 || rows <= 0 || cols > whole.Width() || rows > whole.Height() || col < 0 || row < 0 || col >= cols ||
        row >= rows) {
        throw std::invalid_argument(fmt::format("cell ({}, {}) of a {}x{} grid does not fit a {}x{} picture", col, row,
                                                cols, rows, whole.Width(), whole.Height()));
    }
    // 64-bit products: a 4096-pixel side times a large column count stays exact.
    const auto edge = [](int side, int parts, int i) {
        // A cell's end is computed exactly as the next cell's start, so cells neither overlap nor
        // leave gaps when the side does not divide evenly: 10 pixels in 3 columns have edges 0, 3,
        // 6, 10 and widths 3, 3, 4.
        return static_cast<int>(static_cast<std::int64_t>(side) * i / parts);
    };
    const int x0 = edge(whole.Width(), cols, col);
    const int x1 = edge(whole.Width(), cols, col + 1);
    const int y0 = edge(whole.Height(), rows, row);
    const int y1 = edge(whole.Height(), rows, row + 1);
    const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * 4u;
    std::vector<std::uint8_t> bytes(rowBytes * static_cast<std::size_t>(y1 - y0));
    const std::vector<std::uint8_t>& src = whole.Bytes();
    for (int y = y0; y < y1; ++y) {
        const std::size_t from =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(whole.Width()) + static_cast<std::size_t>(x0)) * 4u;
        std::memcpy(bytes.data() + static_cast<std::size_t>(y - y0) * rowBytes, src.data() + from, rowBytes);
    }
    return std::make_shared<ProceduralImage>(x1 - x0, y1 - y0, std::move(bytes));
}

// Column 1, row 0 of a grid of 3 columns and 2 rows gives "a.svg#cell=1,0/3x2". SplitCell parses
// exactly this form.
std::string SpriteCache::CellPath(const std::string& path, int cols, int rows, int col, int row) {
    return fmt::format("{}{}{},{}/{}x{}", path, kCellMark, col, row, cols, rows);
}

bool SpriteCache::SplitCell(const std::string& path, std::string& file, Cell& cell, bool& hasCell) {
    const std::size_t mark = path.find(kCellMark);
    hasCell = mark != std::string::npos;
    // Without a mark, the position is npos and substr yields the whole path. Such a path is valid:
    // the result is true with hasCell false and cell untouched.
    file = path.substr(0, mark);
    if (!hasCell) {
        return true;
    }
    const std::string rest = path.substr(mark + std::strlen(kCellMark));
    char comma = 0;
    char slash = 0;
    char cross = 0;
    int used = 0;
    // The final %n stores how many characters were read and does not count towards the result, so
    // a full match returns 7. Comparing used with the length then rejects trailing text.
    const int n = std::sscanf(rest.c_str(), "%d%c%d%c%d%c%d%n", &cell.col, &comma, &cell.row, &slash, &cell.cols,
                              &cross, &cell.rows, &used);
    return n == 7 && comma == ',' && slash == '/' && cross == 'x' && static_cast<std::size_t>(used) == rest.size() &&
           cell.cols > 0 && cell.rows > 0 && cell.col >= 0 && cell.row >= 0 && cell.col < cell.cols &&
           cell.row < cell.rows && cell.cols <= kMaxSide && cell.rows <= kMaxSide;
}

bool SpriteCache::IsSvg(const std::string& path) {
    return EndsWithSvg(path.substr(0, path.find(kCellMark)));
}

void SpriteCache::Report(const std::string& path, const std::string& error) {
    Log::Warning(fmt::format("Sprite \"{}\" cannot be drawn ({}); its plain shape is drawn instead", path, error));
}

// Finds a kept raster for the path that suits the size and near, or calls make and stores its
// result under the exact size. A null result is not stored; GetSvg records the failure.
std::shared_ptr<const ProceduralImage> SpriteCache::Remember(
    const std::string& path, glm::ivec2 size, Near near,
    const std::function<std::shared_ptr<const ProceduralImage>()>& make) {
    // The map is ordered by path first, so all sizes of a path lie together and a scan from (path,
    // 0, 0) visits just those.
    const auto key = std::make_tuple(path, size.x, size.y);
    ++uses_;
    auto it = svgs_.find(key);
    if (near != Near::Exact) {
        const bool changing = near == Near::EitherWay;
        for (auto e = svgs_.lower_bound(std::make_tuple(path, 0, 0));
             it == svgs_.end() && e != svgs_.end() && std::get<0>(e->first) == path; ++e) {
            const glm::ivec2 kept{std::get<1>(e->first), std::get<2>(e->first)};
            // Both sides must pass the same test. For a side of 96, a kept side of 96 to 152
            // counts as larger (96 * 3 / 2 + 8 = 152), and one of 64 as smaller (64 * 3 / 2 + 8 =
            // 104 reaches 96), but 56 gives only 92 and is refused.
            const bool larger = kept.x >= size.x && kept.y >= size.y && kept.x <= size.x * 3 / 2 + kSizeStep &&
                                kept.y <= size.y * 3 / 2 + kSizeStep;
            const bool smaller = changing && kept.x <= size.x && kept.y <= size.y &&
                                 kept.x * 3 / 2 + kSizeStep >= size.x && kept.y * 3 / 2 + kSizeStep >= size.y;
            if (larger || smaller) {
                it = e;
            }
        }
    }
    if (it != svgs_.end()) {
        it->second.lastUsed = uses_;
        return it->second.image;
    }
    // For a grid cell, make calls Remember again for the whole picture and may add or erase
    // entries, so the scan for the oldest entry has to come after it.
    std::shared_ptr<const ProceduralImage> image = make();
    if (!image) {
        return nullptr;
    }
    // Drop the least recently drawn size once a path holds too many.
    std::size_t sizes = 0;
    auto oldest = svgs_.end();
    for (auto e = svgs_.lower_bound(std::make_tuple(path, 0, 0)); e != svgs_.end() && std::get<0>(e->first) == path;
         ++e) {
        ++sizes;
        if (oldest == svgs_.end() || e->second.lastUsed < oldest->second.lastUsed) {
            oldest = e;
        }
    }
    // Checked before the insertion, so the new entry does not take the path over the limit.
    // Callers still holding the erased image keep it alive through their shared_ptr.
    if (sizes >= kSizesPerPath && oldest != svgs_.end()) {
        svgs_.erase(oldest);
    }
    svgs_.emplace(key, SvgEntry{image, uses_});
    return image;
}

std::shared_ptr<const ProceduralImage> SpriteCache::GetSvg(const std::string& path, glm::ivec2 pixelSize) {
    if (failed_.count(path) != 0) {
        return nullptr;
    }
    const glm::ivec2 size{Quantised(pixelSize.x), Quantised(pixelSize.y)};
    glm::ivec2& last = lastAsked_[path];
    // A size that differs from the last one asked counts as changing, so a somewhat smaller raster
    // will do and a growing sprite is not rasterised at each step. When the same size is asked
    // again, only an equal or larger raster is accepted. The comparison uses unrounded pixels, so
    // 100 followed by 101 is a change although both round to 104.
    const Near near = last != pixelSize ? Near::EitherWay : Near::Larger;
    last = pixelSize;
    std::string file;
    Cell cell;
    bool hasCell = false;
    std::string error;
    std::shared_ptr<const ProceduralImage> image;
    const auto whole = [&](glm::ivec2 wholeSize, Near wholeNear) {
        return Remember(file, wholeSize, wholeNear, [&] { return RasteriseSvg(file, wholeSize, error); });
    };
    if (!SplitCell(path, file, cell, hasCell)) {
        error = "its cell part is not \"#cell=<col>,<row>/<cols>x<rows>\" with the cell inside the grid";
    } else if (!hasCell) {
        image = whole(size, near);
    } else {
        // The pieces of one picture share one raster of the whole picture.
        image = Remember(path, size, near, [&]() -> std::shared_ptr<const ProceduralImage> {
            // Cells of 64x64 in a 3x2 grid need a picture of 192x128. Near::Exact makes all cells
            // asked at one size share the same raster. At the kMaxSide cap, cells come out smaller
            // than asked. SplitCell limits the grid to kMaxSide, so these products fit an int.
            const auto picture =
                whole({std::min(kMaxSide, size.x * cell.cols), std::min(kMaxSide, size.y * cell.rows)}, Near::Exact);
            if (!picture) {
                return nullptr;
            }
            try {
                return GridCell(*picture, cell.cols, cell.rows, cell.col, cell.row);
            } catch (const std::invalid_argument& e) {
                error = e.what();
                return nullptr;
            }
        });
    }
    if (!image) {
        // Blocks the path at every size, so the warning appears once and later calls return null
        // at the top.
        failed_.insert(path);
        Report(path, error);
    }
    return image;
}

std::shared_ptr<const ProceduralImage> SpriteCache::Get(const std::string& path, glm::ivec2 pixelSize) {
    if (IsSvg(path)) {
        return GetSvg(path, pixelSize);
    }
    auto it = sprites_.find(path);
    // A stored null counts as found, so a picture that failed to load is neither read nor reported
    // again.
    if (it != sprites_.end()) {
        return it->second;
    }
    std::shared_ptr<const ProceduralImage> image;
    std::string error;
    try {
        image = LoadFile(Resources::Resolve(path).string(), error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!image) {
        Report(path, error);
    }
    sprites_.emplace(path, image);
    return image;
}

}  // namespace Engine
