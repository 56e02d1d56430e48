/*
 * Clears the zombies out of the scene when a level goes, returning those whose template has a
 * queue and destroying the others. It finds them by their ZombieControl and gets the template from
 * the object's name.
 */
#include "game/zombies/ReturnZombiesOnUnload.h"

#include <vector>

#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"
#include "platform/engine/Engine.h"

namespace game {

void ReturnZombiesOnUnload::OnDestroy() { ClearZombies(*this); }

void ReturnZombiesOnUnload::ClearZombies(zs::Component& caller) {
    zs::Engine& eng = caller.engine();
    ObjectPoolZombie* pool = ObjectPoolZombie::instance.get();
    // When the whole scene is going, there is nothing to hand back.
    if (pool && pool->gameObject().destroyPending()) pool = nullptr;
    // Collected first, because returning or destroying a zombie changes the scene being searched;
    // each entry is checked again before use.
    std::vector<zs::Ref<zs::GameObject>> zombies;
    for (ZombieControl* z : eng.FindObjectsOfType<ZombieControl>())
        if (!z->gameObject().destroyPending()) zombies.emplace_back(&z->gameObject());
    for (auto& ref : zombies) {
        zs::GameObject* zombie = ref.get();
        if (!zombie || zombie->destroyPending()) continue;
        const zs::GameObject* t = ZombieControl::DetermineZombieTemplate(*zombie);
        // ReturnZombie does nothing for a template without a queue, so without this test such a
        // zombie would stay in the scene.
        if (pool && t && pool->zombiePools.Has(t))
            pool->ReturnZombie(*zombie, t);
        else
            zs::Destroy(*zombie);
    }
}

}  // namespace game
