#pragma once
// The mechanism the four zombie pools share: per template, a first-in-first-out queue of inactive
// copies kept under the pool's parent object. Hand-out and return are constant-time and create
// nothing while a queue lasts; a copy that already waits in a queue is never queued twice.
#include <cstddef>
#include <map>

#include "game/pools/PoolQueue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

class ZombieQueues {
  public:
    using Map = std::map<const zs::GameObject*, PoolQueue>;

    /// A copy of `t` under `parent`. A copy of an active template is live at once, so its enable
    /// callbacks run before the caller deactivates it.
    static zs::GameObject& MakeCopy(zs::Scene& scene, const zs::GameObject& t, zs::GameObject* parent) {
        return scene.Instantiate(t, parent ? &parent->transform() : nullptr, false);
    }

    /// Builds the queue of `t`: `count` copies under `parent`, each deactivated, handed to
    /// `prepare(copy)` and queued. Replaces an earlier queue of the same template.
    template <class Prepare>
    void Build(zs::Scene& scene, const zs::GameObject& t, int count, zs::GameObject* parent,
               Prepare&& prepare) {
        PoolQueue q;
        // Room for every copy that may come back, so returns allocate nothing in play.
        q.Reserve(static_cast<size_t>(count > 0 ? 2 * count : 8));
        for (int i = 0; i < count; ++i) {
            zs::GameObject& copy = MakeCopy(scene, t, parent);
            copy.SetActive(false);
            prepare(copy);
            q.Enqueue(copy);
        }
        map[&t] = std::move(q);
    }

    bool Has(const zs::GameObject* t) const { return t && map.count(t) > 0; }
    /// The free queue of `t`, or null.
    const PoolQueue* Find(const zs::GameObject* t) const {
        auto it = t ? map.find(t) : map.end();
        return it == map.end() ? nullptr : &it->second;
    }

    /// The oldest queued copy of `t` (entries destroyed meanwhile are dropped), or a new copy made
    /// with `makeNew()` when the queue is empty; activated. Null when `t` has no queue.
    template <class MakeNew>
    zs::GameObject* Take(const zs::GameObject* t, MakeNew&& makeNew) {
        auto it = t ? map.find(t) : map.end();
        if (it == map.end()) return nullptr;
        zs::GameObject* copy = nullptr;
        while (!copy && !it->second.empty()) {
            zs::Ref<zs::GameObject> next = it->second.Dequeue();
            if (next && !next->destroyPending()) copy = next.get();
        }
        if (!copy) copy = &makeNew();
        copy->SetActive(true);
        return copy;
    }

    /// Queues `zombie` under `t`, deactivates it and puts it under `parent`. False (and nothing
    /// done) when `t` has no queue. A zombie that already waits in a queue is not queued again:
    /// one copy must never be handed out twice.
    bool Put(zs::GameObject& zombie, const zs::GameObject* t, zs::GameObject* parent) {
        auto it = t ? map.find(t) : map.end();
        if (it == map.end()) return false;
        if (zombie.destroyPending() || PoolQueue::IsQueued(zombie)) return true;
        it->second.Enqueue(zombie);
        zombie.SetActive(false);
        if (parent) zombie.transform().SetParent(&parent->transform(), true);
        return true;
    }

    Map map;
};

}  // namespace game
