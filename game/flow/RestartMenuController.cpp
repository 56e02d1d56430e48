/*
 * Lets the first press on the restart menu, replay or home, trigger its follow-up and hide the
 * "RestartMenu" screen, while both handlers ignore further presses until ResetButtonFlag clears
 * the shared flag.
 */
#include "game/flow/RestartMenuController.h"

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/flow/IntroScript.h"
#include "game/frontend/MainMenuStart.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

void RestartMenuController::RePlayButtonPlay() {
    if (buttonPressed) return;
    // Latched before the calls below, so a press raised while they run returns at once.
    buttonPressed = true;
    if (IntroScript::instance) IntroScript::instance->PlaySameLevelAgain();
    engine().ui().Hide("RestartMenu", kUiCategory);
}

void RestartMenuController::HomeButtonSelect() {
    if (buttonPressed) return;
    buttonPressed = true;
    if (SoundManager::soundManager) SoundManager::soundManager->PlayGunCockPowerUp();
    if (MainMenuStart::instance) MainMenuStart::instance->ResetMainMenuDelay();
    engine().ui().Hide("RestartMenu", kUiCategory);
}

}  // namespace game
