#pragma once
// Decorative effects of the menus: the smoke of the survival entry and two effects for each of
// hero pages 3 to 5, created where their templates stand and moving with the page from then on.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MenuEffects : public zs::ComponentT<MenuEffects> {
  public:
    zs::Ref<zs::GameObject> survivalSmoke, survivalSmokeInstance;
    zs::Ref<zs::GameObject> heroes3_1, heroes3_2, heroes3_1Instance, heroes3_2Instance, effects3Position;
    zs::Ref<zs::GameObject> heroes4_1, heroes4_2, heroes4_1Instance, heroes4_2Instance, effects4Position;
    zs::Ref<zs::GameObject> heroes5_1, heroes5_2, heroes5_1Instance, heroes5_2Instance, effects5Position;

    void InstantiateSurvivalSmoke();
    void DestroySurvivalSmoke();
    /// Both effects of the page, 0.2 s from now.
    void InstantiateHeroEffs(int page);
    void DestroyHeroEffs(int page);
    /// One effect: `page` 3 to 5, `which` 1 or 2.
    void InstantiateOne(int page, int which);
    void DestroyOne(int page, int which);

  private:
    struct Slot {
        zs::Ref<zs::GameObject>* templ;
        zs::Ref<zs::GameObject>* instance;
        zs::Ref<zs::GameObject>* parent;
    };
    /// Null for a page or effect that does not exist.
    bool Find(int page, int which, Slot& out);
    zs::Routine DelayedPage(int page);
};

}  // namespace game
