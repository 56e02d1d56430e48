#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/base/DirLock.h"
#include "support/Scratch.h"
#include "support/Unprivileged.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

TEST(DirLockTest, ASecondHolderIsRefusedAtOnceUntilTheFirstLetsGo) {
    const std::string dir = test::ScratchDir("lock").string();
    DirLock first;
    ASSERT_EQ(first.Acquire(dir), DirLock::Result::Locked);
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(fs::exists(fs::path(dir) / DirLock::kFileName));

    DirLock second;  // the same process, as two engines of one test would be
    std::string why;
    EXPECT_EQ(second.Acquire(dir, &why), DirLock::Result::Busy);
    EXPECT_NE(why.find("is held"), std::string::npos) << why;
    EXPECT_FALSE(second.held());

    // Another process is refused as well, and does not wait.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        DirLock other;
        ::_exit(other.Acquire(dir) == DirLock::Result::Busy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    DirLock moved = std::move(first);  // the lock goes with the object
    EXPECT_FALSE(first.held());
    EXPECT_EQ(second.Acquire(dir), DirLock::Result::Busy);
    moved.Release();
    EXPECT_EQ(second.Acquire(dir), DirLock::Result::Locked);
}

TEST(DirLockTest, SaysWhenTheFolderCannotHoldALock) {
    std::string why;
    DirLock lock;
    EXPECT_EQ(lock.Acquire("/nonexistent/zstreet-data", &why), DirLock::Result::Failed);
    EXPECT_NE(why.find("/nonexistent/zstreet-data/zstreet.lock"), std::string::npos) << why;

    // A folder that takes no new files has nothing to lock (and nothing can be saved there).
    const fs::path dir = test::ScratchDir("lock-ro");
    ::chmod(dir.c_str(), 0555);
    const int result = test::RunUnprivileged([&] {
        DirLock l;
        return static_cast<int>(l.Acquire(dir.string()));
    });
    EXPECT_EQ(result, static_cast<int>(DirLock::Result::ReadOnly));

    // An existing lock file is taken even there: flock needs no write access.
    ::chmod(dir.c_str(), 0755);
    {
        DirLock make;
        ASSERT_EQ(make.Acquire(dir.string()), DirLock::Result::Locked);
    }
    ::chmod((dir / DirLock::kFileName).c_str(), 0444);
    ::chmod(dir.c_str(), 0555);
    EXPECT_EQ(test::RunUnprivileged([&] {
                  DirLock l;
                  return static_cast<int>(l.Acquire(dir.string()));
              }),
              static_cast<int>(DirLock::Result::Locked));
    ::chmod(dir.c_str(), 0755);
}

}  // namespace
}  // namespace zs
