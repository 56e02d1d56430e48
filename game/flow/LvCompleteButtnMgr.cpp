/*
 * Turns a press on the level-complete screen's continue, replay or home button into its follow-up.
 * Each handler first goes through Accept, which latches buttonPressed, so one press wins and later
 * ones on any of the three buttons are dropped until ResetButtonFlag runs. The winner then starts
 * its own action and hides the "LevelComplete" screen.
 */
#include "game/flow/LvCompleteButtnMgr.h"

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/flow/IntroScript.h"
#include "game/flow/LevelCompleteManager.h"
#include "game/frontend/MainMenuStart.h"
#include "game/world/DelayForElements.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

// The flag is set before the level manager is told, so a press raised during that call is already
// refused. OnContinueButtonPressed runs for replay and home as well as for continue.
bool LvCompleteButtnMgr::Accept() {
    if (buttonPressed) return false;
    buttonPressed = true;
    if (LevelCompleteManager::Instance) LevelCompleteManager::Instance->OnContinueButtonPressed();
    return true;
}

void LvCompleteButtnMgr::ContinueBtnPlay() {
    if (!Accept()) return;
    if (DelayForElements::instance) DelayForElements::instance->ContinueToAds();
    engine().ui().Hide("LevelComplete", kUiCategory);
}

void LvCompleteButtnMgr::ReplayBtnPlay() {
    if (!Accept()) return;
    if (IntroScript::instance) IntroScript::instance->PlaySameLevelAgain();
    engine().ui().Hide("LevelComplete", kUiCategory);
}

void LvCompleteButtnMgr::HomeBtnPlay() {
    if (!Accept()) return;
    if (SoundManager::soundManager) SoundManager::soundManager->PlayGunCockPowerUp();
    if (MainMenuStart::instance) MainMenuStart::instance->ResetMainMenuDelay();
    engine().ui().Hide("LevelComplete", kUiCategory);
}

}  // namespace game
