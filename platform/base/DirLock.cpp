/*
 * Guards a folder with an exclusive flock on a file inside it; the open descriptor is the whole
 * state, and fd_ is -1 when nothing is held. Acquire drops an earlier lock, opens the file, falls
 * back to a read-only open, then locks without waiting and stores the descriptor only on success.
 * A move hands the descriptor over, so two objects do not close the same one.
 */
#include "platform/base/DirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zs {

DirLock::~DirLock() { Release(); }

DirLock::DirLock(DirLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DirLock& DirLock::operator=(DirLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void DirLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the flock
    fd_ = -1;
}

DirLock::Result DirLock::Acquire(const std::string& dir, std::string* error) {
    Release();
    const std::string path = dir + "/" + kFileName;
    // O_NONBLOCK: whatever sits under that name, opening it must not wait.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool readOnly = false;
    // A lock file made earlier can still be locked where writing is refused, so the second open
    // leaves out O_CREAT.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        readOnly = true;
        fd = ::open(path.c_str(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);  // flock needs no write access
    }
    if (fd < 0) {
        const int e = errno;
        if (readOnly && e == ENOENT) {
            if (error) *error = "the folder " + dir + " takes no new files";
            return Result::ReadOnly;
        }
        if (error) *error = "cannot open the lock file " + path + ": " + std::strerror(e);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved first because close may change it.
        const int e = errno;
        if (e == EINTR) continue;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            if (error) *error = "the lock file " + path + " is held";
            return Result::Busy;
        }
        if (error) *error = "cannot lock " + path + ": " + std::strerror(e);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

}  // namespace zs
