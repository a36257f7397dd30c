/*
 * Opens a path without waiting, then examines the open descriptor rather than the name, so the
 * check and the later transfers concern the same file even if the path is replaced meanwhile. Read
 * and OpenForAppend both go through KeepIfRegular, which closes the descriptor when it refuses it.
 * Read closes what it opened before returning, while OpenForAppend hands the descriptor to the
 * caller, who must close it.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

/// Keeps the open file only when it is a regular one; clears O_NONBLOCK for what follows.
int KeepIfRegular(int fd, std::string& error, bool& notRegular) {
    notRegular = false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // The message is taken before close, which may overwrite errno.
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        notRegular = true;
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

RegularFile::ReadResult RegularFile::Read(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A folder normally opens read-only without error, so it is usually KeepIfRegular that
        // turns it away.
        result.status = errno == ENOENT ? Status::Missing : errno == EISDIR ? Status::NotRegular : Status::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    bool notRegular = false;
    if (KeepIfRegular(fd, result.error, notRegular) < 0) {
        result.status = notRegular ? Status::NotRegular : Status::Failed;
        return result;
    }
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = Status::Failed;
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.text.append(buf, static_cast<std::size_t>(n));
        // Checked after each append, so memory exceeds the cap by at most one buffer. With a cap
        // of 10, a 50-byte file is appended whole, then cut to 11.
        if (result.text.size() > maxBytes) {
            result.text.resize(maxBytes + 1);
            result.status = Status::TooLarge;
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    result.status = Status::Ok;
    return result;
}

int RegularFile::OpenForAppend(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // A FIFO without a reader answers ENXIO at once instead of waiting for one.
        error = errno == ENXIO    ? "is not a regular file"
                : errno == EISDIR ? "is a folder, not a file"
                                  : std::strerror(errno);
        return -1;
    }
    bool notRegular = false;
    return KeepIfRegular(fd, error, notRegular);
}

bool RegularFile::WriteAll(int fd, const std::string& data, std::string& error) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        // A write may take only part: if 60 of 100 bytes go out, the next pass sends the remaining
        // 40 from offset 60. After a failure, the bytes already written stay.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool RegularFile::RegularOrMissing(const std::string& path) {
    struct stat st {};
    // A dangling link also gives ENOENT and counts as missing; other errors give false.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

}  // namespace Engine
