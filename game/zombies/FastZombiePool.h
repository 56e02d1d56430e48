#pragma once
// The fast zombie pool: the zombie pool's pattern for the fast kinds, with attributes and log
// messages. It builds its queues when it starts; nothing in play asks it for zombies (the fast
// spawner makes copies of its own templates).
#include <string_view>
#include <vector>

#include "game/zombies/ZombieQueues.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ZombieScriptableObject;

class FastZombiePool : public zs::ComponentT<FastZombiePool> {
  public:
    static zs::Ref<FastZombiePool> instance;

    std::vector<zs::Ref<zs::GameObject>> fastZombieTemplates;
    std::vector<zs::Ref<ZombieScriptableObject>> fastZombieAttributes;
    ZombieQueues fastZombiePools;
    int poolStartSize = 20;
    zs::Ref<zs::GameObject> poolParent;

    FastZombiePool() = default;
    FastZombiePool(const FastZombiePool& o)
        : ComponentT(o),
          fastZombieTemplates(o.fastZombieTemplates),
          fastZombieAttributes(o.fastZombieAttributes),
          poolStartSize(o.poolStartSize) {}

    void Awake() override;

    void InitializePool(const zs::GameObject& zombieTemplate);
    zs::GameObject* GetFastZombie(const zs::GameObject* zombieTemplate);
    void ReturnFastZombie(zs::GameObject& zombie, const zs::GameObject* zombieTemplate);
    const zs::GameObject* GetSpecificFastZombieTemplate(std::string_view zombieType) const;
    const zs::GameObject* GetRandomFastZombieTemplate();

  private:
    void AssignAttributes(zs::GameObject& copy, const zs::GameObject& zombieTemplate) const;
};

}  // namespace game
