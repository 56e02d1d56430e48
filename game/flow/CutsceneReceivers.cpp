// The cutscene receivers: CutScenes, Grabber1 and EndCutscene.
#include "game/UiCategory.h"
#include "game/flow/CutScenes.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/EndCutscene.h"
#include "game/flow/GameManager.h"
#include "game/flow/Grabber1.h"
#include "game/flow/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

// CutScenes and Grabber1 only pass their calls on to GameManager and do nothing without one.
void CutScenes::LoadCutsStage(int number) {
    if (GameManager::gameManager) GameManager::gameManager->LoadCutSceneNumber(number);
}

void Grabber1::EndGrabScene(int number) {
    if (GameManager::gameManager) GameManager::gameManager->EndGrabberScene(number);
}

void Grabber1::LoadLevelAfterCut() {
    if (GameManager::gameManager) GameManager::gameManager->LoadPlayStageNow();
}

void Grabber1::PlayWhiteFlash() { engine().ui().Show("WhiteFlash", kUiCategory); }
// Stays up until TurnOffBlackOut hides it, so both must use the same view name and category.
void Grabber1::TurnBlackOutON() { engine().ui().Show("DriveByBlackout", kUiCategory); }
void Grabber1::TurnOffBlackOut() { engine().ui().Hide("DriveByBlackout", kUiCategory); }

void EndCutscene::Start() { StartRoutine(Closing(), "Closing"); }

zs::Routine EndCutscene::Closing() {
    co_await zs::Wait(15);
    CloseScene();
}

// Also callable by name before the wait in Closing is over. TerminateLevel only schedules the
// removal of the level content, 1.5 s ahead, so that content is still present while the stage is
// unloaded. This object goes last, after all the steps that run on it.
void EndCutscene::CloseScene() {
    engine().ui().Hide("InGame", kUiCategory);
    engine().ui().Show("LevelComplete", kUiCategory);
    if (DestroyLevel::destroyLevel) DestroyLevel::destroyLevel->TerminateLevel();
    if (StageManager::stageManager) StageManager::stageManager->UnloadCurrentStage();
    zs::Destroy(gameObject());
}

}  // namespace game
