#pragma once
// Opening files the player's machine may have put anything in place of. A FIFO would block
// open or read for good, a device could stream for ever, a folder cannot be written: every file
// the game reads or appends to is opened without blocking and checked to be a regular file
// before a byte moves, and reads stop at a size cap.
#include <cstddef>
#include <string>

namespace Engine {

class RegularFile {
public:
    enum class Status {
        Ok,
        Missing,     ///< nothing there (reads only)
        NotRegular,  ///< a FIFO, device, socket or folder
        TooLarge,    ///< more than the cap: `text` holds the first cap + 1 bytes
        Failed       ///< it is there but could not be opened or read; `error` says why
    };

    struct ReadResult {
        Status status = Status::Failed;
        std::string text;
        std::string error;
    };

    /// Reads the whole file if it is a regular one of at most `maxBytes` bytes.
    static ReadResult Read(const std::string& path, std::size_t maxBytes);

    /// Opens for appending, creating a missing file; -1 with `error` set when it cannot be
    /// opened or is not a regular file (a FIFO without a reader is refused, not waited for).
    static int OpenForAppend(const std::string& path, std::string& error);

    /// Writes all of `data` to `fd`; false with `error` set when the write fails.
    static bool WriteAll(int fd, const std::string& data, std::string& error);

    /// True when nothing is at `path` or it is a regular file (symbolic links followed).
    static bool RegularOrMissing(const std::string& path);
};

}  // namespace Engine
