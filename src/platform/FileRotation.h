#pragma once
// Files the game appends to for as long as it is played (the log, analytics) are rotated at a
// size: the current file becomes "<file>.1" (replacing the one before) and a new one starts.
#include <cstdint>
#include <string>

namespace Engine {

class FileRotation {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;  // 1 MiB each, two files kept

    /// Rotates `path` when it holds `maxBytes` or more; true when it did.
    static bool RotateIfLarger(const std::string& path, std::uintmax_t maxBytes = kDefaultMaxBytes);
    /// Writes a whole file through a temp name and a rename, so that a reader (or a crash)
    /// never sees it half-written. `write` gets the temp path and returns whether it wrote it.
    template <class Write>
    static bool WriteWhole(const std::string& path, Write write) {
        const std::string tmp = TempNameFor(path);
        if (!write(tmp)) {
            Discard(tmp);
            return false;
        }
        return Publish(tmp, path);
    }

private:
    static std::string TempNameFor(const std::string& path);
    static bool Publish(const std::string& tmp, const std::string& path);
    static void Discard(const std::string& tmp);
};

}  // namespace Engine
