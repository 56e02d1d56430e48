/*
 * ThunderFlash runs a routine that strikes once at the start and then at random intervals until
 * the level goes. ThunderStrikeShake1 fires a single time, on the first collider from one of two
 * layers. Both show the same white flash, but the first shakes through GameManager and the second
 * through the shake manager's own source.
 */
#include "game/camera/ThunderFlash.h"

#include "game/UiCategory.h"
#include "game/camera/CameraShakeManager.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

bool LevelIsLoaded() {
    DestroyLevel* level = DestroyLevel::destroyLevel.get();
    return level && level->isActiveAndEnabled() && !level->gameObject().destroyPending();
}

void ThunderFlash::Start() { StartRoutine(Thunder(), "Thunder"); }

void ThunderFlash::Strike() {
    engine().ui().Show("WhiteFlash", kUiCategory);
    if (thunderSource) thunderSource->Play();
}

zs::Routine ThunderFlash::Thunder() {
    // The opening strike comes without a level check and without a shake; the later ones add the
    // shake.
    Strike();
    while (LevelIsLoaded()) {
        co_await zs::Wait(engine().random().Range(kMinWait, kMaxWait));
        // The level may go during the wait of up to 10 seconds, so it is checked again before the
        // flash and sound.
        if (!LevelIsLoaded()) co_return;
        engine().ui().Show("WhiteFlash", kUiCategory);
        if (auto& gm = GameManager::gameManager) gm->Shake2();
        if (thunderSource) thunderSource->Play();
    }
}

void ThunderStrikeShake1::Awake() {
    // Layer names are resolved once here, leaving the trigger callback to compare plain numbers.
    carBulletLayer_ = engine().physics().NameToLayer("CarBullet");
    playerLayer_ = engine().physics().NameToLayer("Player");
}

void ThunderStrikeShake1::OnTriggerEnter2D(zs::Collider2D& other) {
    if (isActiveNow) return;
    const int layer = other.gameObject().layer();
    if (layer != playerLayer_ && layer != carBulletLayer_) return;
    isActiveNow = true;
    if (strikeSource) strikeSource->Play();
    engine().ui().Show("WhiteFlash", kUiCategory);
    if (auto& csm = CameraShakeManager::cameraShakeManager)
        if (csm->screenShake2) csm->screenShake2->GenerateImpulse();
}

}  // namespace game
