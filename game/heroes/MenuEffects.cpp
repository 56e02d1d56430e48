/*
 * Creates and removes the decorative menu effects. Find turns a page and effect number into
 * pointers to the matching template, instance and parent members, so one pair of methods serves
 * all six hero effects. The page-wide calls go through that pair twice, with creation delayed by
 * 0.2 s. The survival smoke has its own members and bypasses Find.
 */
#include "game/heroes/MenuEffects.h"

#include "platform/engine/Engine.h"

namespace game {

namespace {
void DestroyInstance(zs::Ref<zs::GameObject>& instance) {
    if (instance) zs::Destroy(*instance);
    // Clearing the caller's reference makes a second destroy do nothing.
    instance = {};
}
}  // namespace

// The pointers lead to this component's own members, so writing through them changes the
// component. The output is set only when the result is true.
bool MenuEffects::Find(int page, int which, Slot& out) {
    // This has to come first, because the cases below treat every number other than 1 as effect 2.
    if (which != 1 && which != 2) return false;
    switch (page) {
        case 3:
            out = which == 1 ? Slot{&heroes3_1, &heroes3_1Instance, &effects3Position}
                             : Slot{&heroes3_2, &heroes3_2Instance, &effects3Position};
            return true;
        case 4:
            out = which == 1 ? Slot{&heroes4_1, &heroes4_1Instance, &effects4Position}
                             : Slot{&heroes4_2, &heroes4_2Instance, &effects4Position};
            return true;
        case 5:
            out = which == 1 ? Slot{&heroes5_1, &heroes5_1Instance, &effects5Position}
                             : Slot{&heroes5_2, &heroes5_2Instance, &effects5Position};
            return true;
        default:
            return false;
    }
}

void MenuEffects::InstantiateSurvivalSmoke() {
    if (survivalSmoke) survivalSmokeInstance = engine().Instantiate(*survivalSmoke);
}

void MenuEffects::DestroySurvivalSmoke() { DestroyInstance(survivalSmokeInstance); }

void MenuEffects::InstantiateHeroEffs(int page) { StartRoutine(DelayedPage(page), "HeroEffects"); }

zs::Routine MenuEffects::DelayedPage(int page) {
    co_await zs::Wait(0.2);
    InstantiateOne(page, 1);
    InstantiateOne(page, 2);
}

void MenuEffects::DestroyHeroEffs(int page) {
    DestroyOne(page, 1);
    DestroyOne(page, 2);
}

void MenuEffects::InstantiateOne(int page, int which) {
    Slot s;
    // The order of the tests matters: s holds no valid pointers until Find succeeds, so the
    // template may be looked at only after that.
    if (!Find(page, which, s) || !*s.templ) return;
    const zs::GameObject& templ = **s.templ;
    // Where the template stands (a template's own pose, or a scene object's world pose).
    const zs::Pose pose = templ.transform().worldPose();
    zs::GameObject& copy = engine().Instantiate(templ, pose.position, pose.rotation);
    if (*s.parent) copy.transform().SetParent(&(*s.parent)->transform(), true);
    // The pose is set again after attaching, so the copy stands at the template's world pose
    // whatever the parent's own position and rotation.
    copy.transform().SetPosition(pose.position);
    copy.transform().SetRotation(pose.rotation);
    *s.instance = copy;
}

void MenuEffects::DestroyOne(int page, int which) {
    Slot s;
    if (Find(page, which, s)) DestroyInstance(*s.instance);
}

}  // namespace game
