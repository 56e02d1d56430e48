// Content names of the zombies and their pool.
#include "game/GameTypes.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterZombieTypes(zs::Registry& r) {
    r.Add<ObjectPoolZombie>("ObjectPoolZombie").Field("zombieTemplates", &ObjectPoolZombie::zombieTemplates);
    r.Add<ZombieControl>("ZombieControl");
}

}  // namespace game
