#pragma once
// Reading whole files that come from outside (content, scripts, the preference store, settings):
// only regular files, never more than a stated size, and never a blocking open.
#include <cstddef>
#include <string>

namespace zs {

/// Why a read was refused; `ReadResult::message` words it for a person.
enum class ReadStatus {
    Ok,
    Missing,       ///< no such file (or a path component is not a folder)
    NotRegular,    ///< a folder, FIFO, device or socket
    TooLarge,      ///< larger than the limit given
    NoPermission,  ///< exists but may not be read
    Failed,        ///< any other error of the system
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    /// Empty when Ok; otherwise a short reason, e.g. "is not a regular file".
    std::string message;
    bool ok() const { return status == ReadStatus::Ok; }
};

/// The usual limits, in bytes.
inline constexpr std::size_t kMaxContentFileBytes = 16u << 20;
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;
inline constexpr std::size_t kMaxStoreBytes = 4u << 20;

/// Reads all of `path` into `text`. The file is opened without blocking (a FIFO is refused, not
/// waited on) and checked to be a regular file no larger than `maxBytes` before it is read.
[[nodiscard]] ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text);

/// Moves a damaged `path` aside to the first free `path`.corrupt-N, never over another file. On
/// success returns "" and sets `asidePath`; otherwise the reason it could not be moved.
[[nodiscard]] std::string KeepAside(const std::string& path, std::string& asidePath);

}  // namespace zs
