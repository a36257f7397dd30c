#include "platform/FolderLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>

namespace Engine {
namespace {

std::string UserName(uid_t uid) {
    if (const passwd* pw = ::getpwuid(uid)) return pw->pw_name;
    return fmt::format("user {}", uid);
}

/// Why the lock file cannot be used, naming its owner when that is someone else (a lock left
/// by a run under sudo, say).
std::string Explain(const std::string& path, int err) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return fmt::format("{} is not a regular file", path);
        if (st.st_uid != ::geteuid())
            return fmt::format("{} belongs to {} and cannot be opened ({})", path, UserName(st.st_uid),
                               std::strerror(err));
    }
    return fmt::format("{} cannot be opened ({})", path, std::strerror(err));
}

}  // namespace

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Result FolderLock::Acquire(const std::string& dir, std::string& error) {
    Release();
    const std::string path = (std::filesystem::path(dir) / ".lock").string();
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO put in its place is refused, never waited on.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        error = Explain(path, errno);
        return Result::Unavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = fmt::format("{} is not a regular file", path);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::HeldElsewhere;
        error = fmt::format("{} cannot be locked ({})", path, std::strerror(err));
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Locked;
}

void FolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace Engine
