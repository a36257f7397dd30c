/*
 * Turns resource names into files under one content folder and reads them as text or JSON. A name
 * is first checked as written, then looked up on disk, and the file found is checked again by its
 * real path with links followed. Loading and existence tests go through all three steps, while
 * listing applies the same checks to a folder and its entries. The content root is shared by every
 * call, so changing it redirects later lookups.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <vector>

#ifndef MAPLEWICK_CONTENT_DIR
#define MAPLEWICK_CONTENT_DIR "content"
#endif

namespace Engine {
namespace fs = std::filesystem;

namespace {
fs::path& Root() {
    // Initialised on the first call, so it is ready even for code that runs during static
    // initialisation.
    static fs::path root = MAPLEWICK_CONTENT_DIR;
    return root;
}
}  // namespace

const fs::path& Resources::ContentRoot() {
    return Root();
}

void Resources::SetContentRoot(const fs::path& root) {
    Root() = root.empty() ? fs::path(MAPLEWICK_CONTENT_DIR) : root;
}

fs::path Resources::ResourcesRoot() {
    return ContentRoot() / "resources";
}

fs::path Resources::CheckedRelative(std::string_view path) {
    if (path.empty()) throw ResourcePathError("Resource path is empty");
    fs::path p{std::string(path)};
    // is_absolute alone is not enough: on Windows "C:x" and "/x" are not absolute, yet appending
    // them to the root can discard it.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        throw ResourcePathError(fmt::format("Resource path \"{}\" is absolute; resources are loaded from {}", path,
                                            ResourcesRoot().string()));
    // Any ".." is refused, even one that would come back inside: a resource name never needs it.
    for (const auto& part : p)
        if (part == "..")
            throw ResourcePathError(
                fmt::format("Resource path \"{}\" leaves the resources folder {}", path, ResourcesRoot().string()));
    return p.lexically_normal();
}

fs::path Resources::Resolve(std::string_view path) {
    const fs::path found = Find(path);
    // A link inside the folder may lead anywhere: what is read must really be inside.
    // (The resources folder itself may be a link: it is where the content keeps them.)
    if (!IsInside(found, ResourcesRoot()))
        throw ResourcePathError(
            fmt::format("Resource \"{}\" leads outside the resources folder {}", path, ResourcesRoot().string()));
    return found;
}

bool Resources::IsInside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    if (ec) return false;
    const fs::path realFolder = fs::canonical(folder, ec);
    if (ec) return false;
    // Compares whole path components, so for folder /c/res the file /c/res/a uses up the folder
    // and passes, while /c/res2/a stops at "res2".
    const auto [end, unused] = std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end());
    return end == realFolder.end();
}

fs::path Resources::Find(std::string_view path) {
    fs::path rel = CheckedRelative(path);
    fs::path full = ResourcesRoot() / rel;
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full;
    fs::path dir = full.parent_path();
    // The whole last component is compared with each entry's stem, so "6DNoise" matches
    // "6DNoise.json".
    std::string stem = full.filename().string();
    std::vector<fs::path> matches;
    if (!stem.empty() && fs::is_directory(dir, ec)) {
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec) && entry.path().stem().string() == stem) matches.push_back(entry.path());
    }
    if (matches.empty())
        throw FileNotFoundError(fmt::format("Resource \"{}\" not found in {}", path, ResourcesRoot().string()));
    // Directory order is unspecified; sorting makes a.json win over a.png on every system.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

bool Resources::Exists(std::string_view path) {
    try {
        Resolve(path);
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

std::string Resources::LoadText(std::string_view path) {
    fs::path file = Resolve(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileNotFoundError(fmt::format("Resource file {} cannot be read", file.string()));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

nlohmann::json Resources::LoadJson(std::string_view path) {
    std::string text = LoadText(path);
    // With exceptions off, a syntax error comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded())
        throw FileNotFoundError(fmt::format("Resource file {} is not valid JSON", Resolve(path).string()));
    return j;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    const fs::path rel = CheckedRelative(folder);
    std::vector<std::string> out;
    std::error_code ec;
    // Links in the root are resolved too, so it can be compared with the entries' real paths
    // below.
    const fs::path root = fs::weakly_canonical(ResourcesRoot(), ec);
    const fs::path dir = ResourcesRoot() / rel;
    if (!fs::is_directory(dir, ec)) return out;
    // Linked subfolders are not entered by default, and an iteration error ends the listing with
    // what was gathered.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path real = fs::weakly_canonical(it->path(), ec);
        const fs::path inside = real.lexically_relative(root);
        if (ec || inside.empty() || *inside.begin() == "..") continue;
        // Named by its place in the folder, not its link target, so the result can be passed back
        // to Resolve.
        fs::path name = it->path().lexically_relative(ResourcesRoot());
        name.replace_extension();
        out.push_back(name.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Engine
