#pragma once
// Runs a piece of a test in a child process that has no more power over files than a player has:
// when the tests run as root (CI containers), the child becomes the user "nobody", so folders
// without write permission and files without read permission really refuse it.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace zs::test {

inline constexpr int kUnprivilegedSetupFailed = 125;

/// Runs `body` in a forked child and returns its result (0..255), or -1 if the child died.
/// `body` must not use gtest assertions: it reports through its result and through files (every
/// stream is flushed when it returns).
inline int RunUnprivileged(const std::function<int()>& body) {
    std::fflush(nullptr);  // or the child would write the parent's buffered output a second time
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (::geteuid() == 0) {
            const gid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(kUnprivilegedSetupFailed);
        }
        const int result = body();
        std::fflush(nullptr);
        ::_exit(result & 0xff);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace zs::test
