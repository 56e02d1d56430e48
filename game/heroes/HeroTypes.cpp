// Content names of the hero unlocks and the character manager.
#include "game/GameTypes.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/UnlockManager.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterHeroTypes(zs::Registry& r) {
    r.Add<UnlockManager>("UnlockManager").Op("RelockAfterUse", &UnlockManager::RelockAfterUse);
    r.Add<CharacterManager>("CharacterManager");
}

}  // namespace game
