// The game's SVG pictures go through the real loader: each one parses, draws something, keeps to
// the SVG subset the built-in rasteriser understands, and is listed in the art README. With
// MAPLEWICK_ART_SHEETS=<folder> set, one contact sheet per art folder is drawn through the
// renderer and written there as PNG, to look at the pictures as the game draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Renderer2D.h"
#include "platform/Resources.h"
#include "platform/SpriteCache.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

const fs::path& ArtRoot() {
    static const fs::path root = Resources::ResourcesRoot() / "Art";
    return root;
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, not an error, so callers must notice that themselves.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Resource paths ("Art/Flowers/Rose_1.svg") of every SVG under Art, in name order.
std::vector<std::string> ArtFiles() {
    std::vector<std::string> files;
    // The directory iterator would throw on a missing folder; an empty list lets the first test
    // fail with a clear message instead.
    if (!fs::is_directory(ArtRoot())) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(ArtRoot())) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            // generic_string writes forward slashes on Windows too, which the "Art/Flowers/"
            // prefix test in the README check needs.
            files.push_back(fs::relative(entry.path(), Resources::ResourcesRoot()).generic_string());
        }
    }
    // Directory iteration has no fixed order. Sorting also puts the stages of one flower next to
    // each other, which the contact sheet's rows rely on.
    std::sort(files.begin(), files.end());
    return files;
}

// The opening tags of every linear and radial gradient.
std::vector<std::string> GradientTags(const std::string& source) {
    std::vector<std::string> tags;
    for (const char* open : {"<linearGradient", "<radialGradient"}) {
        // Each tag is cut just before its '>', so the gradient's stops are not part of the result.
        for (std::size_t at = source.find(open); at != std::string::npos; at = source.find(open, at + 1)) {
            tags.push_back(source.substr(at, source.find('>', at) - at));
        }
    }
    return tags;
}

// The value of attribute `name` in an opening tag, empty when absent.
std::string Attribute(const std::string& tag, const std::string& name) {
    // The leading space keeps a short name from matching the end of a longer one: "r" must not be
    // found in fr="10%".
    const std::string key = " " + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

// Extent of the visible pixels, with inclusive edges: left 10 and right 19 give a width of 10. The
// edges start inverted so that the first pixel sets all four; until then, with count 0, Width()
// and Height() are negative and mean nothing.
struct Ink {
    int count = 0;
    int left = 1 << 30;
    int right = -1;
    int top = 1 << 30;
    int bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Ink InkOf(const ProceduralImage& image) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Pixels up to about a quarter opaque are ignored, so faint antialiased fringes do not
            // widen the extent.
            if (image.Pixel(x, y).a > 64) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// Returns null after recording the failure, so callers must check the result before using it. The
// side is given for both directions, but callers still read the real width and height from the
// image.
std::shared_ptr<const ProceduralImage> Raster(const std::string& path, int side) {
    std::string error;
    auto image = SpriteCache::RasteriseSvg(path, {side, side}, error);
    EXPECT_TRUE(image) << path << ": " << error;
    return image;
}

TEST(ArtFilesTest, EveryPictureLoadsDrawsAndKeepsToTheSupportedSubset) {
    const std::vector<std::string> files = ArtFiles();
    ASSERT_FALSE(files.empty()) << "no SVG under " << ArtRoot();
    // Elements the built-in rasteriser ignores or misdraws.
    const char* unsupported[] = {"<text",    "<filter", "<mask",   "<clipPath", "<use",       "<style",
                                 "<pattern", "<image",  "<symbol", "<tspan",    "xlink:href", "class="};
    for (const std::string& path : files) {
        const std::string source = ReadAll(Resources::ResourcesRoot() / path);
        // This is a plain text search, so "<text" also catches "<textPath".
        for (const char* tag : unsupported) {
            EXPECT_EQ(source.find(tag), std::string::npos) << path << " uses " << tag;
        }
        // The rasteriser takes a bare number in a bounding-box gradient as pixels, which squeezes
        // the gradient into one pixel: such gradients must use percentages.
        for (const std::string& tag : GradientTags(source)) {
            // With userSpaceOnUse, coordinates are in the drawing's own units, so bare numbers are
            // right there.
            if (tag.find("userSpaceOnUse") != std::string::npos) {
                continue;
            }
            for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                const std::string value = Attribute(tag, name);
                // An absent attribute is fine, and testing for it first keeps back() off an empty
                // string. "50%" passes, "0.5" fails.
                EXPECT_TRUE(value.empty() || value.back() == '%') << path << ": " << name << "=\"" << value << "\"";
            }
        }
        auto image = Raster(path, 128);
        if (!image) {
            continue;
        }
        // Two percent of the area must be inked: a 128 by 128 image has 16384 pixels, so at least
        // 328 of them.
        EXPECT_GT(InkOf(*image).count, image->Width() * image->Height() / 50) << path << " draws almost nothing";
    }
}

TEST(ArtFilesTest, FlowersGrowInFiveClearlyBiggerStagesFromTheBottomCentre) {
    const char* kinds[] = {"Daisy", "Tulip", "Rose", "Sunflower", "Bluebell", "Lavender", "Poppy", "Lily"};
    for (const char* kind : kinds) {
        // Holds the stage before, starting afresh for each kind so that flowers are not compared
        // with one another.
        Ink previous;
        for (int stage = 1; stage <= 5; ++stage) {
            const std::string path = "Art/Flowers/" + std::string(kind) + "_" + std::to_string(stage) + ".svg";
            auto image = Raster(path, 200);
            if (!image) {
                continue;
            }
            EXPECT_EQ(image->Width(), image->Height()) << path << " is not square";
            const Ink ink = InkOf(*image);
            // The stem stands on the bottom edge, around the middle; the bloom is not cut off.
            EXPECT_GE(ink.bottom, image->Height() - 4) << path;
            // Two clear pixels are required at the top and on both sides: in an image 200 wide,
            // ink may span columns 2 to 197. Ink touching the edge would suggest a cut-off bloom.
            EXPECT_GT(ink.top, 1) << path << " runs off the top";
            EXPECT_GT(ink.left, 1) << path << " runs off the left";
            EXPECT_LT(ink.right, image->Width() - 2) << path << " runs off the right";
            // For a width of 200, the middle of the ink may lie up to 33 pixels from column 100,
            // which leaves room for a leaning stem.
            EXPECT_NEAR((ink.left + ink.right) / 2, image->Width() / 2, image->Width() / 6) << path;
            if (stage > 1) {
                // Multiplying before dividing matters, as 21 / 20 alone is 1 in integers. After a
                // height of 100 the next stage needs at least 106; below, a count of 1000 calls
                // for at least 1201.
                EXPECT_GT(ink.Height(), previous.Height() * 21 / 20)
                    << path << " is not taller than stage " << stage - 1;
                EXPECT_GT(ink.count, previous.count * 6 / 5) << path << " is not bigger than stage " << stage - 1;
            }
            previous = ink;
        }
    }
}

TEST(ArtFilesTest, EveryPictureIsListedInTheArtReadme) {
    const std::string readme = ReadAll(ArtRoot() / "README.md");
    ASSERT_FALSE(readme.empty());
    for (const std::string& path : ArtFiles()) {
        const std::string name = fs::path(path).filename().string();
        const std::string stem = fs::path(path).stem().string();
        // Flower stages are listed once per kind as "<Kind>_1..5.svg".
        const std::size_t cut = stem.find('_');
        // Either the full file name appears or, for flowers only, the shared entry: "Rose_3" is
        // cut at the underscore and looked up as "Rose_1..5.svg". The rfind from position 0 is a
        // starts-with test.
        const bool listed = readme.find(name) != std::string::npos ||
                            (path.rfind("Art/Flowers/", 0) == 0 && cut != std::string::npos &&
                             readme.find(stem.substr(0, cut) + "_1..5.svg") != std::string::npos);
        EXPECT_TRUE(listed) << path << " is not in Art/README.md";
    }
}

// Not a check: draws contact sheets when asked, for looking at the art.
TEST(ArtFilesTest, ContactSheetsWhenAsked) {
    const char* out = std::getenv("MAPLEWICK_ART_SHEETS");
    // A variable that is set but empty counts as not set.
    if (out == nullptr || *out == '\0') {
        GTEST_SKIP() << "set MAPLEWICK_ART_SHEETS to a folder to write contact sheets";
    }
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& path : ArtFiles()) {
        // The key is only the innermost folder's name, which later names the PNG, so folders with
        // equal names would share a sheet.
        byFolder[fs::path(path).parent_path().filename().string()].push_back(path);
    }
    const int cell = std::getenv("MAPLEWICK_ART_CELL") ? std::atoi(std::getenv("MAPLEWICK_ART_CELL")) : 160;
    for (const auto& [folder, paths] : byFolder) {
        // Five columns give each flower kind its own row, stage 1 to 5 from left to right. Other
        // sheets use up to four columns, fewer when there are fewer pictures.
        const int cols = folder == "Flowers" ? 5 : std::min<int>(4, static_cast<int>(paths.size()));
        // Rounds up so that a partly filled last row gets space: 10 pictures in 4 columns need 3
        // rows.
        const int rows = (static_cast<int>(paths.size()) + cols - 1) / cols;
        const int gap = 8;
        // The extra gap closes the right and bottom edges: 5 columns of 160 with gaps of 8 are 848
        // pixels wide.
        auto renderer = Renderer2D::CreateOffscreen(cols * (cell + gap) + gap, rows * (cell + gap) + gap);
        renderer->SetLetterbox(Letterbox(0.0f));
        DrawList list;
        list.clearColor = ColorFromHex(0x9A9A9A);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // Picture 6 of a five-column sheet is in column 1, row 1, so with cells of 160 both x
            // and y are 176.
            const float x = static_cast<float>(gap + static_cast<int>(i) % cols * (cell + gap));
            const float y = static_cast<float>(gap + static_cast<int>(i) / cols * (cell + gap));
            UiRectItem back;
            back.rect = {x, y, static_cast<float>(cell), static_cast<float>(cell)};
            back.topColor = ColorFromHex(0xE8F6FB);
            back.bottomColor = ColorFromHex(0xFFFFFF);
            list.ui.emplace_back(back);
            std::string error;
            auto image = SpriteCache::RasteriseSvg(paths[i], {cell, cell}, error);
            // A picture that cannot be drawn leaves its tile empty and does not fail this test.
            if (image) {
                const float w = static_cast<float>(image->Width());
                const float h = static_cast<float>(image->Height());
                // Centred in its tile: a picture 100 high in a cell of 160 starts 30 pixels down.
                list.ui.emplace_back(UiImageItem{{x + (cell - w) / 2, y + (cell - h) / 2, w, h}, image, glm::vec4(1)});
            }
        }
        renderer->Draw(list, glm::mat4(1.0f));
        EXPECT_TRUE(renderer->SavePng((fs::path(out) / (folder + ".png")).string()));
    }
}

}  // namespace
