/*
 * Gives props and triggers free functions over physics layers, pools, camera, music and screens.
 * Layers::LookUp has to run before any layer comparison, because until then the numbers are -1 and
 * the layer cases of Recognises answer false. Helpers that go through a pool, a manager or an
 * object reference test it first and do nothing, or return null or false, when it is unset.
 */
#include "game/world/WorldCommon.h"

#include "game/UiCategory.h"
#include "game/audio/GameMusic.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/HitStop.h"
#include "game/player/SceneOps.h"
#include "game/pools/ObjectPools.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIManager.h"

namespace game::world {

void Layers::LookUp() {
    zs::PhysicsWorld& ph = zs::engine().physics();
    bullet = ph.NameToLayer("Bullet");
    carBullet = ph.NameToLayer("CarBullet");
    ground = ph.NameToLayer("Ground");
    player = ph.NameToLayer("Player");
    stopCar = ph.NameToLayer("StopCar");
}

bool Recognises(Who who, const zs::GameObject& o, const Layers& l) {
    const int layer = o.layer();
    switch (who) {
        case Who::TagPlayer:
            return o.CompareTag("Player");
        case Who::TagPlayerOrCarBullet:
            return o.CompareTag("Player") || o.CompareTag("CarBullet");
        case Who::TagCarBullet:
            return o.CompareTag("CarBullet");
        case Who::LayerPlayer:
            // The >= 0 test keeps an unresolved number from matching: with l.player at -1, even an
            // object whose layer is -1 is refused.
            return layer == l.player && l.player >= 0;
        case Who::LayerPlayerOrCarBullet:
            return (layer == l.player && l.player >= 0) || (layer == l.carBullet && l.carBullet >= 0);
        case Who::LayerCarBullet:
            return layer == l.carBullet && l.carBullet >= 0;
    }
    // Every enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return false;
}

zs::GameObject* Spawn(const zs::Ref<zs::GameObject>& original, zs::Vec2 at) {
    if (!original) return nullptr;
    return &zs::Instantiate(*original, at, 0);
}

bool DropCoin(zs::Vec2 at) {
    ObjectPoolCoin* pool = ObjectPoolCoin::instance.get();
    // A missing pool and a pool that hands out no coin both give false, so a caller cannot tell
    // them apart.
    if (!pool) return false;
    zs::Ref<zs::GameObject> coin = pool->GetCoin();
    if (!coin) return false;
    coin->transform().SetPosition(at);
    return true;
}

bool ExplosionFromPool(zs::Vec2 at) {
    ObjectPoolExp* pool = ObjectPoolExp::instance.get();
    if (!pool) return false;
    zs::Ref<zs::GameObject> boom = pool->GetExplosion();
    if (!boom) return false;
    // Only the position is set; everything else about the explosion stays as the pool delivered
    // it.
    boom->transform().SetPosition(at);
    return true;
}

void Shake2() {
    // Both the manager and its source may be unset; either case means no shake.
    if (auto& csm = CameraShakeManager::cameraShakeManager)
        if (csm->screenShake2) csm->screenShake2->GenerateImpulse();
}

void Shake3() {
    if (auto& csm = CameraShakeManager::cameraShakeManager)
        if (csm->screenShake3) csm->screenShake3->GenerateImpulse();
}

void HitStopFor(float seconds) {
    if (auto& hs = HitStop::hitStop) hs->Stop(seconds);
}

void SetActive(const zs::Ref<zs::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

void Controls(const char* op) { CallSceneOp("InGameMenuManagerVQ", op); }

void MusicDown() {
    if (auto& m = GameMusic::instance) m->DropSound();
}
void MusicUp() {
    if (auto& m = GameMusic::instance) m->UpSound();
}
void MusicOff() {
    if (auto& m = GameMusic::instance) m->DropSoundZero();
}

void ShowScreen(const char* name) { zs::engine().ui().Show(name, kUiCategory); }
void HideScreen(const char* name) { zs::engine().ui().Hide(name, kUiCategory); }

}  // namespace game::world
