// Content names of the pools, the timed returns and the hero effect pool.
#include "game/GameTypes.h"
#include "game/pools/ObjectPools.h"
#include "game/pools/PlEffectPool.h"
#include "game/pools/PlayOnceAndDestroy.h"
#include "game/pools/PoolManagerDelay.h"
#include "game/pools/ReturnToPool.h"
#include "platform/core/Registry.h"

namespace game {

namespace {
// Binds two content fields for a pool type. Each pool keeps its template in the member
// effectTemplate, while content calls it by a name particular to that pool, which is why the name
// is a parameter: "Coin2DTemplate" fills ObjectPoolCoin::effectTemplate. A type passed here must
// have both effectTemplate and poolStartSize, or the template does not compile.
template <class Pool>
void AddPool(zs::Registry& r, const char* name, const char* templateField) {
    r.Add<Pool>(name)
        .Field(templateField, &Pool::effectTemplate)
        .Field("poolStartSize", &Pool::poolStartSize);
}
}  // namespace

void RegisterPoolTypes(zs::Registry& r) {
    AddPool<ObjectPoolBullet>(r, "ObjectPoolBullet", "bullet2DTemplate");
    AddPool<ObjectPoolCoin>(r, "ObjectPoolCoin", "Coin2DTemplate");
    AddPool<ObjectPoolCoinEffect>(r, "ObjectPoolCoinEffect", "CoinEff2DTemplate");
    AddPool<ObjectPoolDracoShell>(r, "ObjectPoolDracoShell", "DracoShellTemplate");
    AddPool<ObjectPoolExp>(r, "ObjectPoolExp", "Explosion2DTemplate");
    AddPool<ObjectPoolImpact>(r, "ObjectPoolImpact", "Impact2DTemplate");
    AddPool<ObjectPoolJumpEffect>(r, "ObjectPoolJumpEffect", "Jump2DTemplate");
    AddPool<ObjectPoolShotgunShell>(r, "ObjectPoolShotgunShell", "SShellTemplate");
    AddPool<ObjectPoolZombieExplosion>(r, "ObjectPoolZombieExplosion", "ZombieExplosionTemplate");

    // The next eight take no fields: the first five look their pool up in Start, and the last
    // three wait a compile-time kDelay.
    r.Add<ReturnBulletToPl>("ReturnBulletToPl");
    r.Add<ReturnDracoShell>("ReturnDracoShell");
    r.Add<ReturnExplToPool>("ReturnExplToPool");
    r.Add<ReturnImpactToPl>("ReturnImpactToPl");
    r.Add<ReturnShotgunShell>("ReturnShotgunShell");
    r.Add<ReturnCoinEffToPool>("ReturnCoinEffToPool");
    r.Add<ReturnJump>("ReturnJump");
    r.Add<StopZexplodeParticle>("StopZexplodeParticle");
    // The lifetime is a field, so each template can set its own; left out, it stays at 1 second.
    r.Add<DeactivateAfter>("DeactivateAfter").Field("lifetime", &DeactivateAfter::lifetime);

    r.Add<PoolManagerDelay>("PoolManagerDelay")
        .Field("poolObjects", &PoolManagerDelay::poolObjects)
        .Field("delayBetweenPools", &PoolManagerDelay::delayBetweenPools);
    // Only the configs come from content. The queues in effectPools are built from them in Awake.
    r.Add<PlEffectPool>("PlEffectPool").Field("effectConfigs", &PlEffectPool::effectConfigs);
    // Effects that share a key also share the played flag, so an effect that must be remembered
    // separately needs its own key.
    r.Add<PlayOnceAndDestroy>("PlayOnceAndDestroy").Field("hasPlayedKey", &PlayOnceAndDestroy::hasPlayedKey);
}

}  // namespace game
