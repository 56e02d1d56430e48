/*
 * Lends out zombie copies from queues that are looked up by template pointer. Awake claims the
 * static slot, makes the parent object, checks that templates and attributes pair up, and builds
 * the queues, so it has to run before the other methods are useful. A zombie must come back with
 * the same template pointer it was taken with, because that pointer selects its queue.
 */
#include "game/zombies/FastZombiePool.h"

#include "game/pools/PooledObjectsManager.h"
#include "game/zombies/ZombieControl.h"
#include "game/zombies/ZombieScriptableObject.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<FastZombiePool> FastZombiePool::instance;

void FastZombiePool::Awake() {
    if (instance && instance.get() != this) {
        zs::Destroy(gameObject());
        return;
    }
    instance = this;
    poolParent = MakePoolParent(engine(), "PooledFastZombies");
    // The lists are paired by index, so 3 templates with 2 attributes build no queue at all. The
    // instance stays registered, and GetFastZombie then logs and returns null.
    if (fastZombieTemplates.size() != fastZombieAttributes.size()) {
        engine().log().Error("FastZombiePrefabs and FastZombieAttributes arrays must have the same length!");
        return;
    }
    for (const auto& t : fastZombieTemplates)
        if (t) InitializePool(*t);
}

void FastZombiePool::AssignAttributes(zs::GameObject& copy, const zs::GameObject& zombieTemplate) const {
    for (size_t i = 0; i < fastZombieTemplates.size(); ++i) {
        // Matches by address and stops at the first hit: a template listed at 0 and 2 gets
        // attributes 0 for all its copies.
        if (fastZombieTemplates[i].get() != &zombieTemplate) continue;
        if (i < fastZombieAttributes.size()) {
            if (auto* z = copy.GetComponent<ZombieControl>()) z->attributes = fastZombieAttributes[i];
            return;
        }
        // The template was found but has no attributes at its index, so control falls through to
        // the error.
        break;
    }
    engine().log().Error("Prefab index out of range or not found in fastZombiePrefabs array.");
}

void FastZombiePool::InitializePool(const zs::GameObject& zombieTemplate) {
    fastZombiePools.Build(engine(), zombieTemplate, poolStartSize, poolParent.get(),
                          [&](zs::GameObject& copy) { AssignAttributes(copy, zombieTemplate); });
}

zs::GameObject* FastZombiePool::GetFastZombie(const zs::GameObject* zombieTemplate) {
    if (!fastZombiePools.Has(zombieTemplate)) {
        engine().log().Error("Prefab not found in fastZombiePools dictionary.");
        return nullptr;
    }
    return fastZombiePools.Take(zombieTemplate, [&]() -> zs::GameObject& {
        zs::GameObject& copy = ZombieQueues::MakeCopy(engine(), *zombieTemplate, poolParent.get());
        // A copy made on demand needs the same attributes as those InitializePool builds in
        // advance.
        AssignAttributes(copy, *zombieTemplate);
        return copy;
    });
}

void FastZombiePool::ReturnFastZombie(zs::GameObject& zombie, const zs::GameObject* zombieTemplate) {
    if (!fastZombiePools.Put(zombie, zombieTemplate, poolParent.get()))
        engine().log().Error("Prefab not found in fastZombiePools dictionary.");
}

const zs::GameObject* FastZombiePool::GetSpecificFastZombieTemplate(std::string_view zombieType) const {
    for (const auto& t : fastZombieTemplates)
        if (t && t->name() == zombieType) return t.get();
    engine().log().Error("Zombie type not found in fastZombiePrefabs array.");
    return nullptr;
}

const zs::GameObject* FastZombiePool::GetRandomFastZombieTemplate() {
    if (fastZombieTemplates.empty()) return nullptr;
    // The chosen entry may itself be unset, so the result can be null even for a non-empty list.
    return fastZombieTemplates[engine().random().Range(0, static_cast<int>(fastZombieTemplates.size()))]
        .get();
}

}  // namespace game
