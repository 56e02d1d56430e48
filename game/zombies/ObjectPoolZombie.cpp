#include "game/zombies/ObjectPoolZombie.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<ObjectPoolZombie> ObjectPoolZombie::instance;

void ObjectPoolZombie::Awake() {
    instance = this;
    zs::GameObject* root = engine().Find("PooledObjectsManager");
    if (!root) root = &engine().CreateObject("PooledObjectsManager");
    poolParent = &engine().CreateObject("PooledZombies");
    poolParent->transform().SetParent(&root->transform());
    for (const auto& t : zombieTemplates)
        if (t) zombiePools[t.get()];
}

void ObjectPoolZombie::ReturnZombie(zs::GameObject& zombie, const zs::GameObject* zombieTemplate) {
    if (!zombieTemplate) return;
    auto it = zombiePools.find(zombieTemplate);
    if (it == zombiePools.end()) return;
    it->second.Enqueue(&zombie);
    zombie.SetActive(false);
    if (poolParent) zombie.transform().SetParent(&poolParent->transform());
}

}  // namespace game
