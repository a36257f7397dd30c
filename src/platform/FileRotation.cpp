#include "platform/FileRotation.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fmt/format.h>

namespace Engine {
namespace fs = std::filesystem;

bool FileRotation::RotateIfLarger(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size < maxBytes) return false;
    fs::rename(path, path + ".1", ec);
    return !ec;
}

std::string FileRotation::TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const fs::path p(path);
    // The temp keeps the folder (a rename within it) but not the extension, so that nothing
    // collecting "*.png" picks a half-written one up.
    return (p.parent_path() / fmt::format(".{}.tmp-{}-{}", p.filename().string(), ::getpid(), ++counter)).string();
}

bool FileRotation::Publish(const std::string& tmp, const std::string& path) {
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) Discard(tmp);
    return !ec;
}

void FileRotation::Discard(const std::string& tmp) {
    std::error_code ec;
    fs::remove(tmp, ec);
}

}  // namespace Engine
