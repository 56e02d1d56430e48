#pragma once
// The zombie pool: for each zombie template a queue of inactive copies, each given its kind's
// attributes. Spawners and the wave spawner take zombies from it; dead zombies and the level end
// give them back. Twenty copies per template are made when it starts, so spawning in play creates
// nothing while a queue lasts; an empty queue makes one more copy, which joins the queue when it
// comes back.
#include <string_view>
#include <vector>

#include "game/zombies/ZombieQueues.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ZombieScriptableObject;

class ObjectPoolZombie : public zs::ComponentT<ObjectPoolZombie> {
  public:
    static zs::Ref<ObjectPoolZombie> instance;

    std::vector<zs::Ref<zs::GameObject>> zombieTemplates;
    /// Entry i is the kind of template i.
    std::vector<zs::Ref<ZombieScriptableObject>> zombieAttributes;
    ZombieQueues zombiePools;
    int poolStartSize = 20;
    zs::Ref<zs::GameObject> poolParent;

    ObjectPoolZombie() = default;
    /// A copy is a new pool: authored fields only; it builds its own queues.
    ObjectPoolZombie(const ObjectPoolZombie& o)
        : ComponentT(o),
          zombieTemplates(o.zombieTemplates),
          zombieAttributes(o.zombieAttributes),
          poolStartSize(o.poolStartSize) {}

    /// Set-up: takes the singleton slot (a second pool destroys its own object), makes its parent
    /// "PooledZombies" under "PooledObjectsManager" and builds a queue per template when the two
    /// arrays have the same, non-zero length.
    void Awake() override;

    void InitializePool(const zs::GameObject& zombieTemplate);
    /// A copy of the template, activated (its enable sequence has run); null when the template
    /// has no queue.
    zs::GameObject* GetZombie(const zs::GameObject* zombieTemplate);
    /// Takes a zombie back (deactivated, under `poolParent`); nothing for a template without a
    /// queue, or for a zombie that is already queued.
    void ReturnZombie(zs::GameObject& zombie, const zs::GameObject* zombieTemplate);
    const zs::GameObject* GetSpecificZombieTemplate(std::string_view zombieType) const;
    const zs::GameObject* GetRandomZombieTemplate();

  private:
    void AssignAttributes(zs::GameObject& copy, const zs::GameObject& zombieTemplate) const;
};

}  // namespace game
