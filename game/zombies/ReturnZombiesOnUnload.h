#pragma once
// Carried by every level content: when the level goes (completed, or removed after the hero's
// death), the zombies still about go with it. Pooled zombies are handed back to the zombie pool;
// copies the pool does not know (gate and trigger copies of other kinds, special zombies) are
// destroyed. Without this, zombies parked under the pool's parent would outlive their level and
// stand in the street of the next one.
#include "platform/core/Component.h"

namespace game {

class ReturnZombiesOnUnload : public zs::ComponentT<ReturnZombiesOnUnload> {
  public:
    void OnDestroy() override;
    /// Returns or removes every zombie that is active in the scene.
    static void ClearZombies(zs::Component& caller);
};

}  // namespace game
