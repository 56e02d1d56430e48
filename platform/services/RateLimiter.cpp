/*
 * Keeps, for each key, the times of its allowed attempts, oldest first, under one mutex. Hit drops
 * times that have left the window before it counts, and Prune, which expects the lock to be held,
 * makes room when a new key meets a full table.
 */
#include "platform/services/RateLimiter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zs::cloud {

RateLimiter::RateLimiter(int limit, int64_t windowSeconds, std::size_t maxKeys)
    : limit_(limit < 0 ? 0 : limit), window_(windowSeconds < 1 ? 1 : windowSeconds), maxKeys_(maxKeys) {}

int64_t RateLimiter::Hit(const std::string& key, int64_t now) {
    if (limit_ == 0) return 0;
    std::lock_guard lock(mutex_);
    auto it = hits_.find(key);
    if (it == hits_.end()) {
        // Prune must run before the insert: it erases keys with no times, which would include the
        // new one.
        if (hits_.size() >= maxKeys_) Prune(now);
        it = hits_.emplace(key, std::deque<int64_t>{}).first;
    }
    std::deque<int64_t>& times = it->second;
    while (!times.empty() && times.front() <= now - window_) times.pop_front();
    // With limit 3, window 60 and hits at 0, 10 and 20, a hit at 30 returns 0 + 60 - 30 = 30; at
    // 60 the first has expired and the hit is allowed.
    if (static_cast<int>(times.size()) >= limit_) return times.front() + window_ - now;
    times.push_back(now);
    return 0;
}

void RateLimiter::Forgive(const std::string& key) {
    if (limit_ == 0) return;
    std::lock_guard lock(mutex_);
    auto it = hits_.find(key);
    if (it != hits_.end() && !it->second.empty()) it->second.pop_back();
}

void RateLimiter::Prune(int64_t now) {
    for (auto it = hits_.begin(); it != hits_.end();) {
        if (it->second.empty() || it->second.back() <= now - window_)
            it = hits_.erase(it);
        else
            ++it;
    }
    // Still full of live keys (a flood of addresses): forget the older half rather than grow.
    if (hits_.size() < maxKeys_) return;
    std::vector<std::pair<int64_t, std::string>> byLast;
    byLast.reserve(hits_.size());
    // The first pass removed keys without times, so back() is valid here.
    for (auto& [key, times] : hits_) byLast.emplace_back(times.back(), key);
    const auto middle = byLast.begin() + static_cast<std::ptrdiff_t>(byLast.size() / 2);
    std::nth_element(byLast.begin(), middle, byLast.end());
    for (auto it = byLast.begin(); it != middle; ++it) hits_.erase(it->second);
}

}  // namespace zs::cloud
