/*
 * Passes timeline signals on to GameManager, doing nothing without one; only TerminateLevel acts
 * on the carrying object itself.
 */
#include "game/flow/DestroyLevel.h"

#include "game/flow/GameManager.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<DestroyLevel> DestroyLevel::destroyLevel;

void DestroyLevel::TerminateLevel() { zs::Destroy(gameObject(), 1.5); }

// The end number is fixed at 1; Grabber1 and CutsceneHandOver can pass other numbers.
void DestroyLevel::EndThisCutScene() {
    if (GameManager::gameManager) GameManager::gameManager->EndGrabberScene(1);
}

void DestroyLevel::LoadLevelAfterCut() {
    if (GameManager::gameManager) GameManager::gameManager->LoadPlayStageNow();
}

void DestroyLevel::MakeShakes1() {
    if (GameManager::gameManager) GameManager::gameManager->Shake1();
}
void DestroyLevel::MakeShakes2() {
    if (GameManager::gameManager) GameManager::gameManager->Shake2();
}
void DestroyLevel::MakeShakes3() {
    if (GameManager::gameManager) GameManager::gameManager->Shake3();
}

}  // namespace game
