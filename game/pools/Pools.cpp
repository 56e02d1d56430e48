// Pool singletons, timed returns, the staged pool warm-up and the hero effect pool.
#include "game/pools/ObjectPools.h"
#include "game/pools/PlEffectPool.h"
#include "game/pools/PlayOnceAndDestroy.h"
#include "game/pools/PoolManagerDelay.h"
#include "game/pools/ReturnToPool.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

// Storage for the static pool handles. The timed returns below read them only when their wait is
// over, so they use whichever pool is set at that moment and do nothing when the handle is empty.
zs::Ref<ObjectPoolBullet> ObjectPoolBullet::Instance;
zs::Ref<ObjectPoolCoin> ObjectPoolCoin::instance;
zs::Ref<ObjectPoolCoinEffect> ObjectPoolCoinEffect::instance;
zs::Ref<ObjectPoolDracoShell> ObjectPoolDracoShell::instance;
zs::Ref<ObjectPoolExp> ObjectPoolExp::instance;
zs::Ref<ObjectPoolImpact> ObjectPoolImpact::instance;
zs::Ref<ObjectPoolJumpEffect> ObjectPoolJumpEffect::instance;
zs::Ref<ObjectPoolShotgunShell> ObjectPoolShotgunShell::instance;
zs::Ref<ObjectPoolZombieExplosion> ObjectPoolZombieExplosion::instance;

zs::Routine ReturnCoinEffToPool::ReturnToPoolAfterDelay() {
    co_await zs::Wait(kDelay);
    if (auto& pool = ObjectPoolCoinEffect::instance) pool->ReturnCoinEff(gameObject());
}

zs::Routine ReturnJump::ReturnToPoolAfterDelay() {
    co_await zs::Wait(kDelay);
    if (auto& pool = ObjectPoolJumpEffect::instance) pool->ReturnJumpEffect(gameObject());
}

zs::Routine StopZexplodeParticle::ReturnToPoolAfterDelay() {
    co_await zs::Wait(kDelay);
    if (auto& pool = ObjectPoolZombieExplosion::instance) pool->ReturnExplosion(gameObject());
}

// Touches no pool itself: switching the object off runs OnDisable of the return component beside
// it, and that does the queueing.
zs::Routine DeactivateAfter::EndOfLife() {
    co_await zs::Wait(lifetime);
    gameObject().SetActive(false);
}

zs::Routine PoolManagerDelay::InitializePoolsWithDelay() {
    // Index loop: the list may be edited by content while this waits.
    for (size_t i = 0; i < poolObjects.size(); ++i) {
        // The raw pointer is used only before the wait and fetched afresh on each pass, since the
        // object or the list may change meanwhile.
        zs::GameObject* obj = poolObjects[i].get();
        if (!obj) continue;
        obj->SetActive(true);
        co_await zs::Wait(delayBetweenPools);
    }
}

// Builds each queue locally and then moves it into the map, so a later config with the same name
// replaces the earlier queue.
void PlEffectPool::InitializePools() {
    for (auto& config : effectConfigs) {
        PoolQueue q;
        // Without a template the name still gets an empty queue: GetEffect then returns an empty
        // handle, while ReturnEffect accepts effects under that name.
        if (config.template_) {
            // Clamped before the cast, because a negative int would turn into a huge size_t. A
            // poolSize of -1 reserves 0, and the loop below makes no copies.
            q.Reserve(static_cast<size_t>(config.poolSize > 0 ? config.poolSize : 0));
            for (int i = 0; i < config.poolSize; ++i) {
                zs::GameObject& copy = engine().Instantiate(*config.template_);
                copy.SetActive(false);
                q.Enqueue(copy);
            }
        }
        effectPools[config.effectName] = std::move(q);
    }
}

zs::Ref<zs::GameObject> PlEffectPool::GetEffect(const std::string& effectName) {
    auto it = effectPools.find(effectName);
    if (it == effectPools.end()) return {};
    // Entries destroyed while they waited are dropped for good and the search goes on. If the
    // first of three is gone, the second is returned and one stays queued.
    while (!it->second.empty()) {
        zs::Ref<zs::GameObject> obj = it->second.Dequeue();
        if (!obj || obj->destroyPending()) continue;
        obj->SetActive(true);
        return obj;
    }
    return {};
}

void PlEffectPool::ReturnEffect(const std::string& effectName, zs::GameObject& effect) {
    auto it = effectPools.find(effectName);
    if (it == effectPools.end()) return;
    // Switched off before it is queued, so what waits in the queue is inactive. For an unknown
    // name the method has already returned and the effect stays active.
    effect.SetActive(false);
    it->second.Enqueue(effect);  // an effect already queued is not queued twice
}

// Only a stored value of exactly 1 counts as played; a missing key reads as 0 and lets the effect
// run.
void PlayOnceAndDestroy::Start() {
    star = GetComponent<zs::ParticleSystem>();
    const int value = engine().prefs().GetInt(hasPlayedKey, 0);
    hasPlayed = value == 1;
    if (value == 1) zs::Destroy(gameObject());
}

// Works in two phases: it first waits for the particles to come alive, then for them to die before
// destroying the object. Without hasPlayed, an effect that has not started yet would look like a
// finished one.
void PlayOnceAndDestroy::Update() {
    if (!star) return;
    if (!hasPlayed) {
        if (star->IsAlive()) {
            hasPlayed = true;
            zs::Prefs& prefs = engine().prefs();
            // Stored and flushed as soon as the effect is seen alive, not at its end, so quitting
            // halfway still counts as played.
            prefs.SetInt(hasPlayedKey, 1);
            prefs.Save();
        }
    } else if (!star->IsAlive()) {
        zs::Destroy(gameObject());
    }
}

}  // namespace game

namespace zs {
void RecordTraits<game::EffectTemplateConfig>::Describe(RecordBuilder<game::EffectTemplateConfig>& r) {
    using C = game::EffectTemplateConfig;
    r.What("an effect")
        .Field("effectName", &C::effectName)
        .Field("template", &C::template_)
        .Field("poolSize", &C::poolSize)
        .Messages([](const RecordInfo&, RecordProblem p, std::string_view key) -> std::string {
            // An unknown key is named in the message, such as "unknown key 'size'"; other problems
            // get the expected shape of the whole record.
            if (p == RecordProblem::UnknownKey) return "unknown key '" + std::string(key) + "'";
            return "expected {\"effectName\", \"template\", \"poolSize\"}";
        });
}
}  // namespace zs
