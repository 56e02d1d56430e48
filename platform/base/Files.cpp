/*
 * Loads a whole regular file up to a size limit, and renames a damaged file out of the way.
 * Reading checks type and size on the open descriptor rather than on the path, so the checks and
 * the reads concern the same file even if the path is replaced meanwhile. Failures come back as a
 * status with a message, and the text is then left empty.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zs {

namespace {

ReadResult FromErrno(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            return {ReadStatus::Missing, "does not exist"};
        case EACCES:
        case EPERM:
            return {ReadStatus::NoPermission, "cannot be read: permission denied"};
        default:
            return {ReadStatus::Failed, std::string("cannot be read: ") + std::strerror(e)};
    }
}

}  // namespace

ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text) {
    text.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The stat below can overwrite errno, so the reason for the failed open is kept here.
        const int e = errno;
        struct stat st {};
        // Some things that are not regular files, such as a socket, fail at open itself; stat then
        // gives the more exact reason.
        if (e != ENOENT && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return {ReadStatus::NotRegular, "is not a regular file"};
        return FromErrno(e);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return FromErrno(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {ReadStatus::NotRegular, "is not a regular file"};
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return {ReadStatus::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    // The size check has passed, so this reserves no more than maxBytes.
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            text.clear();
            return FromErrno(e);
        }
        // The file may grow while it is read; the limit holds for what is read, too.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            text.clear();
            return {ReadStatus::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes"};
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {};
}

std::string KeepAside(const std::string& path, std::string& asidePath) {
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        struct stat st {};
        // lstat does not follow links, so a dangling symlink counts as a taken name. With
        // .corrupt-1 present, the next try is .corrupt-2.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0) return std::strerror(errno);
        asidePath = aside;
        return {};
    }
    return "no free name";
}

}  // namespace zs
