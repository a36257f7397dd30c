/*
 * Finds the folder holding the game's levels, recognised by its levels/levels.json. A folder named
 * by the user is the only one tried, so a mistyped name gives an error instead of silently loading
 * other content. Otherwise the first match in Candidates order wins.
 */
#include "app/ContentLocator.h"

#include <fmt/format.h>

namespace Maplewick::App {
namespace fs = std::filesystem;

namespace {
bool LooksLikeContent(const fs::path& dir) {
    // Taking an error code makes an unreadable path count as no match instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(dir / "levels" / "levels.json", ec);
}
}  // namespace

std::vector<fs::path> ContentLocator::Candidates(const fs::path& exe) {
    std::vector<fs::path> out;
    if (!exe.empty()) {
        const fs::path bin = exe.parent_path();
        out.push_back(bin / "content");
        // For /opt/bin/game this gives /opt/share/maplewick/content.
        out.push_back((bin / ".." / "share" / "maplewick" / "content").lexically_normal());
    }
    out.emplace_back(MAPLEWICK_CONTENT_DIR);
    return out;
}

std::optional<fs::path> ContentLocator::Find(const std::string& explicitDir, const fs::path& exe, std::string& error) {
    if (!explicitDir.empty()) {
        if (LooksLikeContent(explicitDir)) return fs::absolute(explicitDir).lexically_normal();
        error = fmt::format("{} is not a content folder (expected a folder with levels/levels.json)", explicitDir);
        return std::nullopt;
    }
    std::string tried;
    for (const fs::path& dir : Candidates(exe)) {
        if (LooksLikeContent(dir)) return dir;
        tried += (tried.empty() ? "" : ", ") + dir.string();
    }
    error = fmt::format("no content folder found (tried {}); name one with --content-dir DIR", tried);
    return std::nullopt;
}

fs::path ContentLocator::ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path makes Candidates skip both places relative to the executable.
    return ec ? fs::path() : exe;
}

}  // namespace Maplewick::App
