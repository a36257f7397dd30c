#pragma once
// An exclusive lock on a data folder for as long as this object lives, so that two copies of
// the game never write one save at the same time. The lock is the kernel's (flock on
// "<dir>/.lock"), so it goes away with the process however the process ends.
#include <string>

namespace Engine {

class FolderLock {
public:
    enum class Result { Locked, HeldElsewhere, Unavailable };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Locks `dir`. HeldElsewhere: another process holds it. Unavailable: the lock file cannot
    /// be made, opened or locked (a read-only folder, a lock file of another user, a folder or
    /// FIFO in its place); `error` names the file, what is wrong and the owner if not us.
    Result Acquire(const std::string& dir, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace Engine
