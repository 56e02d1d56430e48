#pragma once
// The zombie pool. (Minimal: templates and the return path the level end uses.)
#include <map>
#include <vector>

#include "game/pools/PoolQueue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ObjectPoolZombie : public zs::ComponentT<ObjectPoolZombie> {
  public:
    static zs::Ref<ObjectPoolZombie> instance;

    std::vector<zs::Ref<zs::GameObject>> zombieTemplates;
    std::map<const zs::GameObject*, PoolQueue> zombiePools;
    zs::Ref<zs::GameObject> poolParent;

    ObjectPoolZombie() = default;
    ObjectPoolZombie(const ObjectPoolZombie& o) : ComponentT(o), zombieTemplates(o.zombieTemplates) {}

    void Awake() override;
    /// Takes a zombie back into its template's queue (deactivated); nothing for an unknown template.
    void ReturnZombie(zs::GameObject& zombie, const zs::GameObject* zombieTemplate);
};

}  // namespace game
