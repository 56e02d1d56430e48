#pragma once
// A highlight effect on a hero slot, lent by the hero effect pool.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PlEffectPool;

class PlayerSelectEffects : public zs::ComponentT<PlayerSelectEffects> {
  public:
    /// The name of an effect of the hero effect pool.
    std::string effectName;
    zs::Ref<zs::GameObject> activeEffect;
    zs::Ref<PlEffectPool> effectPool;

    void Start() override;
    /// Attaches an effect of the pool to this object (nothing when the pool has none left).
    void ShowEffect();
    /// Gives the attached effect back.
    void HideEffect();
};

}  // namespace game
