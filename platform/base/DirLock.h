#pragma once
// An advisory lock on a folder, so that two processes (or two engines of one process) never use
// the same data folder at once: the second one is refused at once instead of breaking the first
// one's saves.
#include <string>

namespace zs {

class DirLock {
  public:
    enum class Result {
        Locked,    ///< the lock is held until this object is destroyed
        Busy,      ///< someone else holds it
        ReadOnly,  ///< the folder takes no new files, so there is no lock file to take (and no
                   ///< one can save there either)
        Failed,    ///< any other error
    };

    /// The lock file's name inside the folder.
    static constexpr const char* kFileName = "zstreet.lock";

    DirLock() = default;
    ~DirLock();
    DirLock(DirLock&& other) noexcept;
    DirLock& operator=(DirLock&& other) noexcept;
    DirLock(const DirLock&) = delete;
    DirLock& operator=(const DirLock&) = delete;

    /// Takes an exclusive flock on `dir`/zstreet.lock (created when missing) without waiting.
    /// Unless Locked, `error` says why in a few words.
    [[nodiscard]] Result Acquire(const std::string& dir, std::string* error = nullptr);
    /// Gives the lock up (also done by the destructor).
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace zs
