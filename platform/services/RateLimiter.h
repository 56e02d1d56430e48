#pragma once
// Counts attempts per key (an account, a client address) in a sliding window and refuses once a
// key has used up its allowance. Thread-safe.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zs::cloud {

class RateLimiter {
  public:
    /// At most `limit` attempts per key in any `windowSeconds`; a limit of 0 allows everything.
    /// At most `maxKeys` keys are remembered; past that, keys whose window has passed go first.
    RateLimiter(int limit, int64_t windowSeconds, std::size_t maxKeys = 100000);

    /// Records an attempt at time `now` (seconds). Returns 0 when it is allowed, else the seconds
    /// until the next attempt would be (the refused attempt is not recorded).
    int64_t Hit(const std::string& key, int64_t now);
    /// Takes back the latest attempt of `key` (a successful sign-in does not count).
    void Forgive(const std::string& key);

    int limit() const { return limit_; }

  private:
    void Prune(int64_t now);

    const int limit_;
    const int64_t window_;
    const std::size_t maxKeys_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<int64_t>> hits_;
};

}  // namespace zs::cloud
