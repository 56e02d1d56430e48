/*
 * Holds the steps a drive-by cutscene triggers one by one, plus the contact that finishes it. The
 * steps share no state but the skeleton.
 */
#include "game/flow/DestroyPlayerInScene.h"

#include "game/audio/GameMusic.h"
#include "game/camera/CameraShakeManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

namespace {
void SilenceMusic() {
    if (GameMusic::instance) GameMusic::instance->DropSoundZero();
}
}  // namespace

void DestroyPlayerInScene::RemovePlayerInScennne() {
    if (VQCharacterController::instance) VQCharacterController::instance->TerminatePlayer();
    SilenceMusic();
}

// The camera impulse and the music drop happen even when driveBy is unset.
void DestroyPlayerInScene::FixDriveByAnimation() {
    if (driveBy) driveBy->SetAnimation(0, "WindowsDown", false).timeScale = 1;
    if (CameraShakeManager::cameraShakeManager && CameraShakeManager::cameraShakeManager->screenShake2)
        CameraShakeManager::cameraShakeManager->screenShake2->GenerateImpulse();
    SilenceMusic();
}

// Uses track 1, so the animation on track 0 is not replaced; it loops at a fifth of normal speed.
void DestroyPlayerInScene::PlayRollAnims() {
    if (driveBy) driveBy->SetAnimation(1, "Rolling", true).timeScale = 0.2f;
}

// The linear ease keeps the speed even: from local x 0 to 120 in 4 s is 30 units per second.
void DestroyPlayerInScene::DriveByFaster() {
    engine()
        .tweens()
        .LocalMoveX(transform(), 120, 4)
        .SetEase(zs::Ease::Linear)
        .SetLoops(-1, zs::LoopType::Incremental);
}

void DestroyPlayerInScene::OnTriggerEnter2D(zs::Collider2D& other) {
    if (touchedEnd || !other.gameObject().CompareTag("EndTrig")) return;
    touchedEnd = true;
    // Every tween of the game stops here, not only this figure's.
    engine().tweens().KillAll(false);
    zs::Destroy(gameObject());
}

}  // namespace game
