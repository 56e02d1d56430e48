#pragma once
// The pooled effect family: one template, one free queue of inactive copies, a hand-out and a
// return operation per kind. The shared mechanism is EffectPool; each kind below is one row
// (singleton slot, parent object name, start size, its own operation names).
#include <string>
#include <vector>

#include "game/pools/PoolQueue.h"
#include "game/pools/PooledObjectsManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"

namespace game {

/// Behaviour shared by every pool kind. `Derived` supplies `Slot()` (its singleton),
/// `kParentName`, and `kActivateNew` (whether a copy made on an empty queue is activated).
template <class Derived>
class EffectPool : public zs::ComponentT<Derived> {
  public:
    /// The authored template (registered under the kind's own field name).
    zs::Ref<zs::GameObject> effectTemplate;
    int poolStartSize = 20;
    /// Created at creation under "PooledObjectsManager"; holds the queued copies.
    zs::Ref<zs::GameObject> poolParent;

    /// The free queue.
    const PoolQueue& queue() const { return queue_; }
    /// Every copy this pool has made, queued or handed out, in the order they were made.
    const std::vector<zs::Ref<zs::GameObject>>& copies() const { return copies_; }

    void Awake() override {
        auto& slot = Derived::Slot();
        if (slot && slot.get() != this) {
            zs::Destroy(this->gameObject());
            return;
        }
        slot = static_cast<Derived*>(this);
        poolParent = MakePoolParent(this->engine(), Derived::kParentName);
    }

    /// Warm-up: the copies exist before play, so hand-outs make nothing while the queue lasts.
    void Start() override {
        if (!effectTemplate || !poolParent) return;
        queue_.Reserve(static_cast<size_t>(poolStartSize > 0 ? poolStartSize : 0));
        for (int i = 0; i < poolStartSize; ++i) {
            zs::GameObject& copy =
                this->engine().Instantiate(*effectTemplate, &poolParent->transform(), false);
            copy.SetActive(false);
            queue_.Enqueue(copy);
            copies_.emplace_back(copy);
        }
    }

    /// A queued copy, activated; on an empty queue a new copy under `poolParent` that is not queued
    /// until it comes back. Empty only when the template is missing.
    zs::Ref<zs::GameObject> Get() {
        while (!queue_.empty()) {
            zs::Ref<zs::GameObject> obj = queue_.Dequeue();
            if (!obj || obj->destroyPending()) continue;  // destroyed by someone else meanwhile
            obj->SetActive(true);
            return obj;
        }
        if (!effectTemplate) return {};
        zs::Transform* parent = poolParent ? &poolParent->transform() : nullptr;
        zs::GameObject& copy = this->engine().Instantiate(*effectTemplate, parent, false);
        if constexpr (Derived::kActivateNew) copy.SetActive(true);
        copies_.emplace_back(copy);
        return zs::Ref<zs::GameObject>(copy);
    }

    /// Deactivates the object and queues it under `poolParent`. An object that is already queued
    /// (returned twice, or returned by its own return component while this call deactivates it) is
    /// not queued again: one copy must never be handed out twice.
    void Return(zs::GameObject& obj) {
        if (obj.destroyPending() || this->gameObject().destroyPending()) return;
        obj.SetActive(false);
        if (PoolQueue::IsQueued(obj)) return;
        if (poolParent) obj.transform().SetParent(&poolParent->transform(), true);
        queue_.Enqueue(obj);
    }

  private:
    PoolQueue queue_;
    std::vector<zs::Ref<zs::GameObject>> copies_;
};

class ObjectPoolBullet : public EffectPool<ObjectPoolBullet> {
  public:
    static zs::Ref<ObjectPoolBullet> Instance;
    static zs::Ref<ObjectPoolBullet>& Slot() { return Instance; }
    static constexpr const char* kParentName = "PooledBullets";
    static constexpr bool kActivateNew = false;
    ObjectPoolBullet() { poolStartSize = 60; }
    zs::Ref<zs::GameObject> GetBullet() { return Get(); }
    void ReturnBullet(zs::GameObject& bullet) { Return(bullet); }
    const PoolQueue& bulletPool() const { return queue(); }
};

class ObjectPoolCoin : public EffectPool<ObjectPoolCoin> {
  public:
    static zs::Ref<ObjectPoolCoin> instance;
    static zs::Ref<ObjectPoolCoin>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledCoins";
    static constexpr bool kActivateNew = false;
    ObjectPoolCoin() { poolStartSize = 20; }
    zs::Ref<zs::GameObject> GetCoin() { return Get(); }
    void ReturnCoin(zs::GameObject& coin) { Return(coin); }
    const PoolQueue& coinPool() const { return queue(); }
};

class ObjectPoolCoinEffect : public EffectPool<ObjectPoolCoinEffect> {
  public:
    static zs::Ref<ObjectPoolCoinEffect> instance;
    static zs::Ref<ObjectPoolCoinEffect>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledCoinEffects";
    static constexpr bool kActivateNew = false;
    ObjectPoolCoinEffect() { poolStartSize = 20; }
    zs::Ref<zs::GameObject> GetCoinEff() { return Get(); }
    void ReturnCoinEff(zs::GameObject& coinEff) { Return(coinEff); }
    const PoolQueue& coinEffPool() const { return queue(); }
};

class ObjectPoolDracoShell : public EffectPool<ObjectPoolDracoShell> {
  public:
    static zs::Ref<ObjectPoolDracoShell> instance;
    static zs::Ref<ObjectPoolDracoShell>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledDracoShells";
    static constexpr bool kActivateNew = false;
    ObjectPoolDracoShell() { poolStartSize = 40; }
    zs::Ref<zs::GameObject> GetDrShell() { return Get(); }
    void ReturnDrShell(zs::GameObject& drs) { Return(drs); }
    const PoolQueue& drPool() const { return queue(); }
};

class ObjectPoolExp : public EffectPool<ObjectPoolExp> {
  public:
    static zs::Ref<ObjectPoolExp> instance;
    static zs::Ref<ObjectPoolExp>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledExplosions";
    static constexpr bool kActivateNew = false;
    ObjectPoolExp() { poolStartSize = 60; }
    zs::Ref<zs::GameObject> GetExplosion() { return Get(); }
    void ReturnExplosion(zs::GameObject& explosion) { Return(explosion); }
    const PoolQueue& ExplosionPool() const { return queue(); }
};

class ObjectPoolImpact : public EffectPool<ObjectPoolImpact> {
  public:
    static zs::Ref<ObjectPoolImpact> instance;
    static zs::Ref<ObjectPoolImpact>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledImpacts";
    static constexpr bool kActivateNew = false;
    ObjectPoolImpact() { poolStartSize = 60; }
    zs::Ref<zs::GameObject> GetImpact() { return Get(); }
    void ReturnImpact(zs::GameObject& impact) { Return(impact); }
    const PoolQueue& ImpactPool() const { return queue(); }
};

class ObjectPoolJumpEffect : public EffectPool<ObjectPoolJumpEffect> {
  public:
    static zs::Ref<ObjectPoolJumpEffect> instance;
    static zs::Ref<ObjectPoolJumpEffect>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledJumpEffects";
    static constexpr bool kActivateNew = false;
    ObjectPoolJumpEffect() { poolStartSize = 20; }
    zs::Ref<zs::GameObject> GetJumpEffect() { return Get(); }
    void ReturnJumpEffect(zs::GameObject& jumpEf) { Return(jumpEf); }
    const PoolQueue& JumpPool() const { return queue(); }
};

class ObjectPoolShotgunShell : public EffectPool<ObjectPoolShotgunShell> {
  public:
    static zs::Ref<ObjectPoolShotgunShell> instance;
    static zs::Ref<ObjectPoolShotgunShell>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledShotgunShells";
    static constexpr bool kActivateNew = false;
    ObjectPoolShotgunShell() { poolStartSize = 10; }
    zs::Ref<zs::GameObject> GetSShell() { return Get(); }
    void ReturnSShell(zs::GameObject& shl) { Return(shl); }
    const PoolQueue& sgunPool() const { return queue(); }
};

/// Zombies rely on the explosion they take being active, so a new copy is activated too.
class ObjectPoolZombieExplosion : public EffectPool<ObjectPoolZombieExplosion> {
  public:
    static zs::Ref<ObjectPoolZombieExplosion> instance;
    static zs::Ref<ObjectPoolZombieExplosion>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledZombieExplosions";
    static constexpr bool kActivateNew = true;
    ObjectPoolZombieExplosion() { poolStartSize = 20; }
    zs::Ref<zs::GameObject> GetExplosion() { return Get(); }
    void ReturnExplosion(zs::GameObject& explosion) { Return(explosion); }
    const PoolQueue& zombieExplosionPool() const { return queue(); }
};

}  // namespace game
