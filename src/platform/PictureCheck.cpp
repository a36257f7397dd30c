/*
 * Vets one picture file in stages, from cheap to costly, and words each fault for the caller.
 * Existence, location, a size-capped read and a match between extension and content come first,
 * and the first of these to fail ends the check. Only when drawing is asked for does the file go
 * through the sprite loader, and an SVG that decodes is then searched for parts that would be
 * lost, where several faults can gather in one result. The helpers scan the raw text for markup
 * and do not parse it.
 */
#include "platform/PictureCheck.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/SpriteCache.h"
#include "platform/SvgColours.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPngMagic = "\x89PNG\r\n\x1a\n";

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

/// The start of an XML document: after a byte-order mark and blanks comes markup.
bool LooksLikeSvg(const std::string& text) {
    // rfind with position 0 can match only at the start, so this is a prefix test; a byte-order
    // mark moves the scan past its 3 bytes.
    std::size_t at = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    // The <svg tag may come later in the text, since an XML declaration or a comment can stand
    // before the root element.
    return at < text.size() && text[at] == '<' && text.find("<svg") != std::string::npos;
}

/// Whether `text` holds an element `<name` or a property `name=`/`name:` outside other names.
bool HasElement(const std::string& text, const std::string& name) {
    for (std::size_t at = text.find("<" + name); at != std::string::npos; at = text.find("<" + name, at + 1)) {
        const std::size_t end = at + 1 + name.size();
        // A letter or digit here means a longer name: for "text" in "<textPath", end is 5 and
        // holds 'P', so the search goes on. A match that ends the text counts as found.
        if (end >= text.size() || !std::isalnum(static_cast<unsigned char>(text[end]))) return true;
    }
    return false;
}
bool HasProperty(const std::string& text, const std::string& name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        // Skips the tail of a longer name, such as "filter" in "backdrop-filter:".
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '-')) continue;
        std::size_t end = at + name.size();
        while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end < text.size() && (text[end] == '=' || text[end] == ':')) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> PictureCheck::Problems(const fs::path& file, const std::string& label, const fs::path& inside,
                                                bool draw) {
    std::vector<std::string> problems;
    // Records the fault and also returns a copy of the list, so a caller can either leave with it
    // or drop it and go on checking.
    auto fail = [&](const std::string& what, const std::string& expected) {
        problems.push_back(fmt::format("\"{}\" {} (expected {})", label, what, expected));
        return problems;
    };
    std::error_code ec;
    // symlink_status looks at the link itself and exists follows it, so a dangling link is
    // reported as missing. This comes before the location check, whose message needs a path that
    // canonical can resolve.
    if (!fs::exists(fs::symlink_status(file, ec)) || !fs::exists(file, ec))
        return fail("does not exist", fmt::format("a picture file below {}", inside.generic_string()));
    if (!Resources::IsInside(file, inside))
        return fail(fmt::format("leads to {}, outside the content folder", fs::canonical(file, ec).generic_string()),
                    fmt::format("a picture file below {}", inside.generic_string()));
    const RegularFile::ReadResult read = RegularFile::Read(file.string(), kMaxBytes);
    switch (read.status) {
        case RegularFile::Status::Ok:
            break;
        case RegularFile::Status::TooLarge:
            return fail(fmt::format("is larger than {} bytes", kMaxBytes), "a picture of at most that size");
        case RegularFile::Status::NotRegular:
            return fail("is not a regular file", "a picture file");
        case RegularFile::Status::Missing:
        case RegularFile::Status::Failed:
            return fail(fmt::format("cannot be read ({})", read.error), "a readable picture file");
    }
    const std::string& text = read.text;
    // Lowered so that ".PNG" is held to the same rules as ".png".
    const std::string ext = Lower(file.extension().string());
    const bool png = text.rfind(kPngMagic, 0) == 0;
    if (ext == ".svg") {
        if (!LooksLikeSvg(text))
            return fail(png ? "is a PNG picture, not an SVG document" : "is not an SVG document",
                        "an SVG picture, as its name says");
    } else if (ext == ".png") {
        if (!png) return fail("is not a PNG picture", "a PNG picture, as its name says");
    } else {
        return fail("is not a picture the game draws", "an .svg or .png file");
    }
    if (!draw) return problems;

    std::string error;
    // Only success matters here: the decoded picture is dropped. The loaders get the path, not the
    // text read above.
    const bool drawn = ext == ".svg" ? SpriteCache::LoadSvgFile(file.string(), 128, 128, error) != nullptr
                                     : SpriteCache::LoadFile(file.string(), error) != nullptr;
    if (!drawn) return fail(fmt::format("cannot be drawn ({})", error), "a picture the game's loader decodes");
    if (ext != ".svg") return problems;
    // From here on the result of fail is ignored, so one SVG can be reported for text, filters and
    // colours together.
    if (HasElement(text, "text")) fail("holds text, which the game's renderer does not draw", "text turned into paths");
    if (HasElement(text, "filter") || HasProperty(text, "filter"))
        fail("uses filters (blur, shadows), which the game's renderer leaves out", "plain fills and strokes");
    std::vector<std::string> unknown;
    // Called only for the list of unknown names; the converted text is discarded.
    SvgColours::WithValues(text, &unknown);
    if (!unknown.empty())
        fail(
            fmt::format("names colours the renderer does not know ({}), which come out grey", fmt::join(unknown, ", ")),
            "#rrggbb values or CSS colour names");
    return problems;
}

}  // namespace Engine
