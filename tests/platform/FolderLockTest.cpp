/*
 * Checks the answers FolderLock::Acquire gives: the lock is taken, someone else holds it, or the
 * lock file cannot be used, and then the error string says why. Each test that runs works in a
 * scratch folder of its own. Where a second process or another user is needed the test forks: the
 * child calls Acquire and reports by exit status, and by a pipe for the error text, while the
 * parent does the checking.
 */
#include "platform/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScratchDir.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(FolderLockTest, ASecondHolderIsToldTheFolderIsHeld) {
    Testing::ScratchDir dir{"mw_lock"};
    FolderLock first;
    std::string error;
    ASSERT_EQ(first.Acquire(dir.Path().string(), error), FolderLock::Result::Locked);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // `first` still holds the lock in the parent while the child tries. The child leaves by _exit,
    // so it neither unwinds its copies of the parent's objects nor goes on to the remaining tests.
    if (child == 0) {
        FolderLock second;
        std::string e;
        ::_exit(second.Acquire(dir.Path().string(), e) == FolderLock::Result::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// What stands in the lock's place and cannot be opened is named, never waited on or ignored.
TEST(FolderLockTest, ALockThatCannotBeOpenedSaysWhy) {
    Testing::ScratchDir dir{"mw_lock"};
    const fs::path lock = dir / ".lock";
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
        {"symbolic link", [](const fs::path& p) { fs::create_symlink("/etc/hostname", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the case before left here would stand in the way of this one.
        fs::remove_all(lock);
        c.make(lock);
        FolderLock l;
        std::string error;
        EXPECT_EQ(l.Acquire(dir.Path().string(), error), FolderLock::Result::Unavailable);
        EXPECT_NE(error.find(lock.string() + " is not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(l.Held());
    }
}

// A lock file left by a run under another account (sudo) is named with its owner. Only a
// test run as root can make a file of another user, and become that user to try it.
TEST(FolderLockTest, ALockFileOfAnotherUserIsNamedWithItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    Testing::ScratchDir dir{"mw_lock"};
    // The folder is open to all and the file below is writable only by its owner, so what stops
    // the child is the lock file, not the folder.
    fs::permissions(dir.Path(), fs::perms::all);
    std::ofstream(dir / ".lock") << "";
    fs::permissions(dir / ".lock",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first: once the user ID is given up, the process may no longer change its
        // group. Status 3 keeps a failed switch apart from a wrong answer, which is 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);  // nobody
        FolderLock l;
        std::string error;
        const auto result = l.Acquire(dir.Path().string(), error);
        (void)!::write(fds[1], error.data(), error.size());
        ::_exit(result == FolderLock::Result::Unavailable ? 0 : 1);
    }
    ::close(fds[1]);
    std::string error;
    char buf[512];
    // read gives 0 only when every write end is closed, so the parent had to close its own first.
    // Reading before waitpid keeps the child from blocking on a full pipe.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) error.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(error.find((dir / ".lock").string() + " belongs to root"), std::string::npos) << error;
}
