/*
 * Thin forwarding operations: each looks up its target at call time and quietly does nothing when
 * a needed singleton or impulse source is absent. Shakes and GameShake go through the shared
 * manager, CallShakes uses its own source, and screen effects go to the UI by element name.
 * ShakesBrain passes control changes to the in-game menu and hero, player search and music calls
 * to their singletons.
 */
#include "game/camera/ShakeReceivers.h"

#include "game/UiCategory.h"
#include "game/audio/GameMusic.h"
#include "game/camera/CameraShakeManager.h"
#include "game/flow/GameManager.h"
#include "game/player/SceneOps.h"
#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

namespace {
// Read afresh on each call, because a later scene's manager replaces the one in the slot; a kept
// pointer could go stale.
CameraShakeManager* Manager() { return CameraShakeManager::cameraShakeManager.get(); }
void Show(const char* element) { zs::engine().ui().Show(element, kUiCategory); }
}  // namespace

// The operation is picked by its text, so the compiler cannot catch a misspelt name in a caller.
void InGameMenu(const char* op) { CallSceneOp("InGameMenuManagerVQ", op); }

void Shakes::MakeShake1() {
    if (auto* m = Manager()) m->Shake1();
}
void Shakes::MakeShake2() {
    if (auto* m = Manager()) m->Shake2();
}
void Shakes::MakeShake3() {
    if (auto* m = Manager()) m->Shake3();
}
void Shakes::PlayWhiteFlash() { Show("WhiteFlash"); }
void Shakes::ShowZSplat() { Show("ZSplat 3"); }
void Shakes::ShowZSplat2() { Show("ZSplat 2"); }

void GameShake::GameShake1() {
    if (auto* m = Manager()) m->Shake1();
}
void GameShake::GameShake2() {
    if (auto* m = Manager()) m->Shake2();
}
void GameShake::GameShake3() {
    if (auto* m = Manager()) m->Shake3();
}

void CallShakes::CreateStrongShake() {
    if (StrongShake) StrongShake->GenerateImpulse();
}
void CallShakes::CreateShakeWithFlash() {
    // The impulse is skipped if no source is set, but the flash below shows either way.
    CreateStrongShake();
    Show("WhiteFlash");
}

void RedFlash::PlayRedFlash() { Show("RedFlash"); }

void ShakesBrain::TakePlayersControls() { InGameMenu("TakeControls"); }
void ShakesBrain::GiveControlsBack() { InGameMenu("GiveControls"); }
void ShakesBrain::GiveDrByControl() { InGameMenu("GiveControlsForDrBy"); }
void ShakesBrain::GiveShootDrCntrlOnly() { InGameMenu("GiveShootOnly"); }
void ShakesBrain::DestroyPlayer() {
    if (auto& hero = VQCharacterController::instance) hero->TerminatePlayer();
}
void ShakesBrain::FindNewPlayers() {
    if (auto& gm = GameManager::gameManager) gm->FindThePlayer();
}
void ShakesBrain::StopMusic() {
    if (auto& music = GameMusic::instance) music->DropSoundZero();
}

}  // namespace game
