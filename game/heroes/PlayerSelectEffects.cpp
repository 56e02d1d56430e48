/*
 * Borrows one named effect from a shared pool, hangs it on this object and gives it back on
 * request. Start finds the pool, ShowEffect records the loan in activeEffect and HideEffect ends
 * it; without a pool both do nothing.
 */
#include "game/heroes/PlayerSelectEffects.h"

#include "game/pools/PlEffectPool.h"
#include "platform/engine/Engine.h"

namespace game {

void PlayerSelectEffects::Start() {
    if (!effectPool) effectPool = engine().FindObjectOfType<PlEffectPool>(true);
}

void PlayerSelectEffects::ShowEffect() {
    if (!effectPool) return;
    zs::Ref<zs::GameObject> effect = effectPool->GetEffect(effectName);
    if (!effect) return;
    // A second show gives the first effect back rather than losing it.
    if (activeEffect && activeEffect != effect) effectPool->ReturnEffect(effectName, *activeEffect);
    activeEffect = effect;
    effect->transform().SetParent(&transform(), false);
    effect->transform().SetLocalPosition({0, 0});
}

void PlayerSelectEffects::HideEffect() {
    if (!effectPool || !activeEffect) return;
    effectPool->ReturnEffect(effectName, *activeEffect);
    // Cleared so that a second hide cannot return the same effect twice.
    activeEffect = {};
}

}  // namespace game
