#pragma once
// First-in-first-out queue of pooled copies. A ring over a vector: once it has grown to the
// pool's size, enqueue and dequeue allocate nothing.
#include <cstddef>
#include <vector>

#include "platform/base/Object.h"
#include "platform/core/GameObject.h"

namespace game {

class PoolQueue {
  public:
    void Reserve(size_t n) {
        if (n > ring_.size()) Grow(n);
    }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

    void Enqueue(zs::Ref<zs::GameObject> obj) {
        if (count_ == ring_.size()) Grow(ring_.empty() ? 8 : ring_.size() * 2);
        ring_[(head_ + count_) % ring_.size()] = std::move(obj);
        ++count_;
    }
    /// The oldest entry; an empty handle when the queue is empty.
    zs::Ref<zs::GameObject> Dequeue() {
        if (count_ == 0) return {};
        zs::Ref<zs::GameObject> out = std::move(ring_[head_]);
        ring_[head_].reset();
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return out;
    }
    bool Contains(const zs::GameObject& obj) const {
        for (size_t i = 0; i < count_; ++i)
            if (ring_[(head_ + i) % ring_.size()].get() == &obj) return true;
        return false;
    }
    void Clear() {
        for (auto& r : ring_) r.reset();
        head_ = count_ = 0;
    }

  private:
    void Grow(size_t n) {
        std::vector<zs::Ref<zs::GameObject>> next(n);
        for (size_t i = 0; i < count_; ++i) next[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_ = std::move(next);
        head_ = 0;
    }

    std::vector<zs::Ref<zs::GameObject>> ring_;
    size_t head_ = 0, count_ = 0;
};

}  // namespace game
