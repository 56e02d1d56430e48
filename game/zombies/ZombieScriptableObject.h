#pragma once
// The attributes of one zombie kind: health, chase speed and jump speed. Authored as a template of
// its own that carries only this component; zombies and pools reference it, so every zombie of the
// kind shares the one asset (templates run no callbacks and are never placed).
#include "platform/core/Component.h"

namespace game {

class ZombieScriptableObject : public zs::ComponentT<ZombieScriptableObject> {
  public:
    /// Hit points a zombie of this kind starts with.
    int healthNormal = 2;
    /// Not read by the zombie behaviour.
    float speedX = 0;
    /// Chase speed in world units per second.
    int zombieSpeedNormal = 5;
    /// Vertical velocity a jump gives, in world units per second.
    int jumpSpeedZ = 900;
};

}  // namespace game
