#include "platform/FontFinder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <fmt/format.h>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace Engine {

namespace {

bool Scalable(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::error_code ec;
    return (ext == ".ttf" || ext == ".otf" || ext == ".ttc") && std::filesystem::is_regular_file(path, ec);
}

void AddOnce(std::vector<std::string>& fonts, const std::string& file) {
    if (Scalable(file) && std::find(fonts.begin(), fonts.end(), file) == fonts.end()) fonts.push_back(file);
}

}  // namespace

#ifdef __EMSCRIPTEN__

// The page packs the fonts it needs under /fonts, the family's own file first by name.
std::vector<std::string> FontFinder::Find(const std::string& family, std::size_t maxFonts) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/fonts", ec)) found.push_back(entry.path().string());
    std::string stem = family;
    stem.erase(std::remove(stem.begin(), stem.end(), ' '), stem.end());
    std::sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) {
        const bool aFirst = std::filesystem::path(a).stem() == stem;
        const bool bFirst = std::filesystem::path(b).stem() == stem;
        return aFirst != bFirst ? aFirst : a < b;
    });
    std::vector<std::string> fonts;
    for (const std::string& file : found) {
        if (fonts.size() < maxFonts) AddOnce(fonts, file);
    }
    return fonts;
}

#else

std::vector<std::string> FontFinder::Find(const std::string& family, std::size_t maxFonts) {
    std::vector<std::string> fonts;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return fonts;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern == nullptr) {
        FcConfigDestroy(config);
        return fonts;
    }
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Sorted by closeness to the family: the first is what a plain match would give, the rest
    // are the fallbacks in the order the system prefers them, trimmed to those that add letters
    // (a bold or condensed cut of the first adds none).
    FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    if (sorted != nullptr) {
        // A fallback letter in bold or italic would stand out among upright ones: the fallbacks
        // keep the first font's weight and slant.
        int weight = -1;
        int slant = -1;
        for (int i = 0; i < sorted->nfont && fonts.size() < maxFonts; ++i) {
            FcChar8* file = nullptr;
            FcBool scalable = FcFalse;
            if (FcPatternGetBool(sorted->fonts[i], FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
            int w = -1;
            int sl = -1;
            FcPatternGetInteger(sorted->fonts[i], FC_WEIGHT, 0, &w);
            FcPatternGetInteger(sorted->fonts[i], FC_SLANT, 0, &sl);
            if (!fonts.empty() && (w != weight || sl != slant)) continue;
            if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
                if (fonts.empty()) {
                    weight = w;
                    slant = sl;
                }
                AddOnce(fonts, reinterpret_cast<const char*>(file));
            }
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return fonts;
}

#endif

}  // namespace Engine
