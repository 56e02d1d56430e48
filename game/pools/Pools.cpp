// Pool singletons, timed returns, the staged pool warm-up, the hero effect pool, and registration.
#include "game/GameTypes.h"
#include "game/pools/ObjectPools.h"
#include "game/pools/PlEffectPool.h"
#include "game/pools/PlayOnceAndDestroy.h"
#include "game/pools/PoolManagerDelay.h"
#include "game/pools/ReturnToPool.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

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

zs::Routine DeactivateAfter::EndOfLife() {
    co_await zs::Wait(lifetime);
    gameObject().SetActive(false);
}

zs::Routine PoolManagerDelay::InitializePoolsWithDelay() {
    // Index loop: the list may be edited by content while this waits.
    for (size_t i = 0; i < poolObjects.size(); ++i) {
        zs::GameObject* obj = poolObjects[i].get();
        if (!obj) continue;
        obj->SetActive(true);
        co_await zs::Wait(delayBetweenPools);
    }
}

void PlEffectPool::InitializePools() {
    for (auto& config : effectConfigs) {
        PoolQueue q;
        if (config.template_) {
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
    effect.SetActive(false);
    it->second.Enqueue(effect);  // an effect already queued is not queued twice
}

void PlayOnceAndDestroy::Start() {
    star = GetComponent<zs::ParticleSystem>();
    const int value = engine().prefs().GetInt(hasPlayedKey, 0);
    hasPlayed = value == 1;
    if (value == 1) zs::Destroy(gameObject());
}

void PlayOnceAndDestroy::Update() {
    if (!star) return;
    if (!hasPlayed) {
        if (star->IsAlive()) {
            hasPlayed = true;
            zs::Prefs& prefs = engine().prefs();
            prefs.SetInt(hasPlayedKey, 1);
            prefs.Save();
        }
    } else if (!star->IsAlive()) {
        zs::Destroy(gameObject());
    }
}

namespace {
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

    r.Add<ReturnBulletToPl>("ReturnBulletToPl");
    r.Add<ReturnDracoShell>("ReturnDracoShell");
    r.Add<ReturnExplToPool>("ReturnExplToPool");
    r.Add<ReturnImpactToPl>("ReturnImpactToPl");
    r.Add<ReturnShotgunShell>("ReturnShotgunShell");
    r.Add<ReturnCoinEffToPool>("ReturnCoinEffToPool");
    r.Add<ReturnJump>("ReturnJump");
    r.Add<StopZexplodeParticle>("StopZexplodeParticle");
    r.Add<DeactivateAfter>("DeactivateAfter").Field("lifetime", &DeactivateAfter::lifetime);

    r.Add<PoolManagerDelay>("PoolManagerDelay")
        .Field("poolObjects", &PoolManagerDelay::poolObjects)
        .Field("delayBetweenPools", &PoolManagerDelay::delayBetweenPools);
    r.Add<PlEffectPool>("PlEffectPool").Field("effectConfigs", &PlEffectPool::effectConfigs);
    r.Add<PlayOnceAndDestroy>("PlayOnceAndDestroy").Field("hasPlayedKey", &PlayOnceAndDestroy::hasPlayedKey);
}

}  // namespace game

namespace zs {
void FieldTraits<game::EffectTemplateConfig>::Load(game::EffectTemplateConfig& v, const nlohmann::json& j,
                                                   LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected {\"effectName\", \"template\", \"poolSize\"}");
    for (auto& [k, val] : j.items()) {
        if (k == "effectName")
            FieldTraits<std::string>::Load(v.effectName, val, ctx);
        else if (k == "template")
            FieldTraits<Ref<GameObject>>::Load(v.template_, val, ctx);
        else if (k == "poolSize")
            FieldTraits<int>::Load(v.poolSize, val, ctx);
        else
            ctx.Fail("unknown key '" + k + "'");
    }
}
}  // namespace zs
