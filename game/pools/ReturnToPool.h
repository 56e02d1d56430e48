#pragma once
// Components on the pooled templates that give their object back to its pool: the first five when
// the object is deactivated, the last three a fixed time after each activation.
#include "game/pools/ObjectPools.h"
#include "platform/core/Component.h"

namespace game {

namespace internal {
/// The pool a return component found before its first frame. A copy deactivated before its first
/// frame has found none and so returns nothing; an object on its way out of the scene returns nothing.
template <class Pool>
Pool* PoolToReturnTo(const zs::Component& self, const zs::Ref<Pool>& pool) {
    if (!pool || self.gameObject().destroyPending()) return nullptr;
    return pool.get();
}
}  // namespace internal

class ReturnBulletToPl : public zs::ComponentT<ReturnBulletToPl> {
  public:
    zs::Ref<ObjectPoolBullet> obPool;
    void Start() override { obPool = engine().FindObjectOfType<ObjectPoolBullet>(); }
    void OnDisable() override {
        if (auto* p = internal::PoolToReturnTo(*this, obPool)) p->ReturnBullet(gameObject());
    }
};

class ReturnDracoShell : public zs::ComponentT<ReturnDracoShell> {
  public:
    zs::Ref<ObjectPoolDracoShell> dsPool;
    void Start() override { dsPool = engine().FindObjectOfType<ObjectPoolDracoShell>(); }
    void OnDisable() override {
        if (auto* p = internal::PoolToReturnTo(*this, dsPool)) p->ReturnDrShell(gameObject());
    }
};

class ReturnExplToPool : public zs::ComponentT<ReturnExplToPool> {
  public:
    zs::Ref<ObjectPoolExp> exPool;
    void Start() override { exPool = engine().FindObjectOfType<ObjectPoolExp>(); }
    void OnDisable() override {
        if (auto* p = internal::PoolToReturnTo(*this, exPool)) p->ReturnExplosion(gameObject());
    }
};

class ReturnImpactToPl : public zs::ComponentT<ReturnImpactToPl> {
  public:
    zs::Ref<ObjectPoolImpact> poolImp;
    void Start() override { poolImp = engine().FindObjectOfType<ObjectPoolImpact>(); }
    void OnDisable() override {
        if (auto* p = internal::PoolToReturnTo(*this, poolImp)) p->ReturnImpact(gameObject());
    }
};

class ReturnShotgunShell : public zs::ComponentT<ReturnShotgunShell> {
  public:
    zs::Ref<ObjectPoolShotgunShell> shPool;
    void Start() override { shPool = engine().FindObjectOfType<ObjectPoolShotgunShell>(); }
    void OnDisable() override {
        if (auto* p = internal::PoolToReturnTo(*this, shPool)) p->ReturnSShell(gameObject());
    }
};

/// Coin effects go back 3 s after each activation.
class ReturnCoinEffToPool : public zs::ComponentT<ReturnCoinEffToPool> {
  public:
    static constexpr double kDelay = 3.0;
    void OnEnable() override { StartRoutine(ReturnToPoolAfterDelay(), "ReturnToPoolAfterDelay"); }
    zs::Routine ReturnToPoolAfterDelay();
};

/// Stomp and jump effects go back 1.75 s after each activation.
class ReturnJump : public zs::ComponentT<ReturnJump> {
  public:
    static constexpr double kDelay = 1.75;
    void OnEnable() override { StartRoutine(ReturnToPoolAfterDelay(), "ReturnToPoolAfterDelay"); }
    zs::Routine ReturnToPoolAfterDelay();
};

/// Zombie explosions go back 3.25 s after each activation.
class StopZexplodeParticle : public zs::ComponentT<StopZexplodeParticle> {
  public:
    static constexpr double kDelay = 3.25;
    void OnEnable() override { StartRoutine(ReturnToPoolAfterDelay(), "ReturnToPoolAfterDelay"); }
    zs::Routine ReturnToPoolAfterDelay();
};

/// Ends a pooled object's life: deactivates it `lifetime` seconds (scaled) after each activation,
/// which hands it back through its return component. For bullets that hit nothing, impacts,
/// explosions and shells.
class DeactivateAfter : public zs::ComponentT<DeactivateAfter> {
  public:
    float lifetime = 1;
    void OnEnable() override { StartRoutine(EndOfLife(), "EndOfLife"); }
    zs::Routine EndOfLife();
};

}  // namespace game
