#pragma once
// First-in-first-out queue of pooled copies. A ring over a vector: once it has grown to the
// pool's size, enqueue and dequeue allocate nothing. Whether an object waits in a queue is a flag
// on the object itself, so the double-return guard costs the same however long the queue is.
#include <cstddef>
#include <vector>

#include "platform/base/Object.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

/// The flag on a pooled object: set while it waits in a free queue. Added by the first queue that
/// takes the object in.
class PoolMember : public zs::ComponentT<PoolMember> {
  public:
    PoolMember() = default;
    /// A copy of a queued object is a new object outside every queue.
    PoolMember(const PoolMember& o) : zs::ComponentT<PoolMember>(o) {}
    bool queued = false;
};

class PoolQueue {
  public:
    /// Whether the object waits in a queue (this one or another).
    static bool IsQueued(const zs::GameObject& obj) {
        const PoolMember* m = obj.GetComponent<PoolMember>();
        return m && m->queued;
    }

    void Reserve(size_t n) {
        if (n > ring_.size()) Grow(n);
    }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

    /// Queues the object unless it already waits in a queue; false when it does (or is absent).
    bool Enqueue(zs::Ref<zs::GameObject> obj) {
        zs::GameObject* g = obj.get();
        if (!g) return false;
        PoolMember* m = g->GetComponent<PoolMember>();
        if (!m) m = &g->AddComponent<PoolMember>();
        if (m->queued) return false;
        m->queued = true;
        if (count_ == ring_.size()) Grow(ring_.empty() ? 8 : ring_.size() * 2);
        ring_[(head_ + count_) % ring_.size()] = std::move(obj);
        ++count_;
        return true;
    }
    /// The oldest entry, no longer marked as queued; an empty handle when the queue is empty (or
    /// the entry was destroyed meanwhile).
    zs::Ref<zs::GameObject> Dequeue() {
        if (count_ == 0) return {};
        zs::Ref<zs::GameObject> out = std::move(ring_[head_]);
        ring_[head_].reset();
        head_ = (head_ + 1) % ring_.size();
        --count_;
        if (out)
            if (PoolMember* m = out->GetComponent<PoolMember>()) m->queued = false;
        return out;
    }
    void Clear() {
        while (count_ > 0) Dequeue();
        head_ = 0;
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
