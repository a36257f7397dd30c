/*
 * Writes small picture files into scratch folders and checks which ones the picture checker
 * refuses and why, which colours the SVG loader paints, and that resource lookup refuses a link
 * leading out of its folder. The first two tests run a table of cases through one loop, so a new
 * case is a new row. The last one changes the static content root and has to put it back.
 */
#include "platform/PictureCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ScratchDir.h"
#include "platform/Resources.h"
#include "platform/SpriteCache.h"
#include "platform/SvgColours.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
// The viewBox equals the width and height, so at 16 by 16 one user unit is one pixel.
std::string Svg(const std::string& body) {
    return R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)" +
           body + "</svg>";
}
// The eight-byte PNG signature and then zeros: recognisable by its first bytes, with no image data
// behind it.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0');

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}
}  // namespace

// What passed the checker as "fine" before: each is refused, or warned about, with the reason.
TEST(PictureCheckTest, PicturesThatAreNotWhatTheyClaimOrCannotBeDrawnAreRefused) {
    Testing::ScratchDir dir{"mw_pictures"};
    const fs::path inside = dir / "content";
    fs::create_directories(inside);
    // Drawable in itself and placed beside the content folder, so the link case can fail only for
    // where it leads.
    std::ofstream(dir / "outside.svg") << Svg(R"(<rect width="16" height="16" fill="#ff0000"/>)");
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> make;
        const char* fragment;  // "" for a picture that is fine
    };
    // Each faulty row must trip exactly one check, as the loop demands a single problem. card.svg
    // holds "<svg" inside a JSON string, so merely searching for the tag would accept it;
    // broken.svg starts with the tag and has to be caught by loading it.
    const Case cases[] = {
        {"a plain SVG", "fine.svg",
         [](const fs::path& p) { std::ofstream(p) << Svg(R"(<circle r="4" fill="#3a7"/>)"); }, ""},
        {"CSS colour names the loader now knows", "named.svg",
         [](const fs::path& p) {
             std::ofstream(p) << Svg(R"(<rect width="4" height="4" style="fill: ForestGreen"/>)");
         },
         ""},
        {"garbage", "garbage.svg", [](const fs::path& p) { std::ofstream(p) << "\x01\x02 not a picture"; },
         "is not an SVG document"},
        {"a PNG renamed .svg", "renamed.svg", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << kPng; },
         "is a PNG picture, not an SVG document"},
        {"a JSON file as a PNG", "card.png", [](const fs::path& p) { std::ofstream(p) << R"({"kind": "Seed"})"; },
         "is not a PNG picture"},
        {"a JSON file as an SVG", "card.svg", [](const fs::path& p) { std::ofstream(p) << R"({"svg": "<svg"})"; },
         "is not an SVG document"},
        {"a 17 MB file", "huge.svg", [](const fs::path& p) { std::ofstream(p) << Svg(std::string(17'000'000, ' ')); },
         "is larger than"},
        {"a link out of the content", "linked.svg",
         [&](const fs::path& p) { fs::create_symlink(dir / "outside.svg", p); }, "outside the content folder"},
        {"a FIFO", "fifo.svg", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is not a regular file"},
        {"not a picture kind", "notes.txt", [](const fs::path& p) { std::ofstream(p) << "hello"; },
         "is not a picture the game draws"},
        {"an SVG the loader cannot read", "broken.svg", [](const fs::path& p) { std::ofstream(p) << "<svg"; },
         "cannot be drawn"},
        {"text", "text.svg", [](const fs::path& p) { std::ofstream(p) << Svg(R"(<text x="1" y="9">Hi</text>)"); },
         "holds text"},
        {"a blur filter", "blur.svg",
         [](const fs::path& p) {
             // The svg delimiter is needed because url(#b)" contains the two characters that would
             // end a plain raw string.
             std::ofstream(p) << Svg(R"svg(<filter id="b"><feGaussianBlur stdDeviation="2"/></filter>
                                        <circle r="4" filter="url(#b)" fill="#000"/>)svg");
         },
         "uses filters"},
        {"a colour name that is none", "grassy.svg",
         [](const fs::path& p) { std::ofstream(p) << Svg(R"(<rect width="4" height="4" fill="grassy"/>)"); },
         "names colours the renderer does not know (grassy)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = inside / c.file;
        c.make(file);
        const auto problems = PictureCheck::Problems(file, c.file, inside, true);
        // Fine pictures leave the loop body here, since the checks below index the first problem.
        if (*c.fragment == '\0') {
            EXPECT_TRUE(problems.empty()) << Joined(problems);
            continue;
        }
        // ASSERT because problems[0] does not exist in an empty list; a failure here ends the test
        // and skips the remaining rows.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        // Every refusal has to quote the file name as passed in, give the reason and say what was
        // expected.
        EXPECT_NE(problems[0].find(std::string("\"") + c.file + "\" "), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.fragment), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("(expected "), std::string::npos) << problems[0];
    }
}

// Pictures drawn elsewhere name their colours; the loader keeps them instead of painting grey.
TEST(PictureCheckTest, CssColourNamesAreDrawnInTheirColours) {
    Testing::ScratchDir dir{"mw_colours"};
    struct Case {
        const char* markup;
        std::uint8_t r, g, b;
    };
    const Case cases[] = {
        {R"(fill="forestgreen")", 34, 139, 34},
        {R"(fill='Tomato')", 255, 99, 71},
        {R"(style="stroke:none; fill: rebeccapurple")", 102, 51, 153},
        {R"(fill="#123456")", 0x12, 0x34, 0x56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const fs::path file = dir / "c.svg";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the loader opens it. Each case overwrites the same c.svg.
        std::ofstream(file) << Svg(std::string(R"(<rect width="16" height="16" )") + c.markup + "/>");
        std::string error;
        const auto image = SpriteCache::LoadSvgFile(file.string(), 16, 16, error);
        ASSERT_NE(image, nullptr) << error;
        const auto& px = image->Bytes();
        // Byte offset of pixel (8, 8) at four bytes a pixel: (8 * 16 + 8) * 4 = 544, with red,
        // green and blue at 544, 545 and 546. The rectangle fills the canvas, so the centre is
        // clear of any edge blending.
        const std::size_t mid = (8u * 16u + 8u) * 4u;
        EXPECT_EQ(px[mid], c.r);
        EXPECT_EQ(px[mid + 1], c.g);
        EXPECT_EQ(px[mid + 2], c.b);
    }
    // Names inside other words and values that are not names stay as they are.
    const std::string kept = R"svg(<g id="redfill" fill="url(#red)" data-fill="red" stroke="none">)svg";
    // Here "red" begins an id, names a url target and is the value of data-fill, an attribute that
    // only ends in "fill". A plain text replacement would damage them, so the string must come
    // back unchanged.
    EXPECT_EQ(SvgColours::WithValues(kept), kept);
}

// At run time too: a resource that leads out of the resources folder through a link is refused.
TEST(PictureCheckTest, AResourceLinkedFromOutsideIsRefusedWhenLoaded) {
    Testing::ScratchDir dir{"mw_resource_link"};
    fs::create_directories(dir / "content/resources/Art");
    // Both pictures have the same content, so only their location can explain the different
    // outcomes.
    std::ofstream(dir / "secret.svg") << Svg("");
    fs::create_symlink(dir / "secret.svg", dir / "content/resources/Art/Prize.svg");
    std::ofstream(dir / "content/resources/Art/Own.svg") << Svg("");
    Resources::SetContentRoot(dir / "content");
    EXPECT_THROW(Resources::Resolve("Art/Prize.svg"), ResourcePathError);
    EXPECT_NO_THROW(Resources::Resolve("Art/Own.svg"));
    std::string error;
    // The same refusal reaches a caller of RasteriseSvg as a null image with the reason in error,
    // not as an exception.
    EXPECT_EQ(SpriteCache::RasteriseSvg("Art/Prize.svg", {16, 16}, error), nullptr);
    EXPECT_NE(error.find("leads outside the resources folder"), std::string::npos) << error;
    // The root is static and would carry over into later tests. The checks above are EXPECTs, so a
    // failed one still lets this line run.
    Resources::SetContentRoot({});
}
