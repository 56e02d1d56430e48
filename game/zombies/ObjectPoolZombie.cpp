/*
 * Keeps zombies in per-template queues and lends them out and takes them back, so play reuses
 * copies instead of creating them. Awake builds the queues once; after that GetZombie and
 * ReturnZombie work on them, and the two template lookups give callers the pointer that GetZombie
 * expects. Templates and attributes are parallel lists, and AssignAttributes joins them for copies
 * made at start and for those made later.
 */
#include "game/zombies/ObjectPoolZombie.h"

#include "game/pools/PooledObjectsManager.h"
#include "game/zombies/ZombieControl.h"
#include "game/zombies/ZombieScriptableObject.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<ObjectPoolZombie> ObjectPoolZombie::instance;

void ObjectPoolZombie::Awake() {
    if (instance && instance.get() != this) {
        zs::Destroy(gameObject());
        // Leaving here keeps the second pool from taking the slot or building queues of its own.
        return;
    }
    instance = this;
    poolParent = MakePoolParent(engine(), "PooledZombies");
    // Arrays of different lengths build nothing, without a word.
    if (zombieTemplates.empty() || zombieTemplates.size() != zombieAttributes.size()) return;
    for (const auto& t : zombieTemplates)
        if (t) InitializePool(*t);
}

void ObjectPoolZombie::AssignAttributes(zs::GameObject& copy, const zs::GameObject& zombieTemplate) const {
    for (size_t i = 0; i < zombieTemplates.size(); ++i) {
        // Matched by address, not by name. A template listed at 0 and 2 gives its copies the
        // attributes of entry 0, because the search stops at the first match.
        if (zombieTemplates[i].get() != &zombieTemplate) continue;
        // An index beyond the attributes leaves the copy its template's own.
        if (i < zombieAttributes.size())
            if (auto* z = copy.GetComponent<ZombieControl>()) z->attributes = zombieAttributes[i];
        return;
    }
}

void ObjectPoolZombie::InitializePool(const zs::GameObject& zombieTemplate) {
    zombiePools.Build(engine(), zombieTemplate, poolStartSize, poolParent.get(),
                      [&](zs::GameObject& copy) { AssignAttributes(copy, zombieTemplate); });
}

zs::GameObject* ObjectPoolZombie::GetZombie(const zs::GameObject* zombieTemplate) {
    return zombiePools.Take(zombieTemplate, [&]() -> zs::GameObject& {
        zs::GameObject& copy = ZombieQueues::MakeCopy(engine(), *zombieTemplate, poolParent.get());
        // ZombieControl::OnEnable reads health and speed from the attributes, so they are set
        // while the copy is being made; what Take returns is already active.
        AssignAttributes(copy, *zombieTemplate);
        return copy;
    });
}

void ObjectPoolZombie::ReturnZombie(zs::GameObject& zombie, const zs::GameObject* zombieTemplate) {
    zombiePools.Put(zombie, zombieTemplate, poolParent.get());
}

const zs::GameObject* ObjectPoolZombie::GetSpecificZombieTemplate(std::string_view zombieType) const {
    for (const auto& t : zombieTemplates)
        if (t && t->name() == zombieType) return t.get();
    return nullptr;
}

const zs::GameObject* ObjectPoolZombie::GetRandomZombieTemplate() {
    if (zombieTemplates.empty()) return nullptr;
    // Empty entries take part in the draw, so the result can be null even when the list is not
    // empty.
    return zombieTemplates[engine().random().Range(0, static_cast<int>(zombieTemplates.size()))].get();
}

}  // namespace game
