/*
 * Guards the start and replay of a level with one flag, gameStarted. The first accepted request
 * sets it and hands over to GameManager, and ResetStartUp clears it 3 s later; requests in between
 * are dropped.
 */
#include "game/flow/IntroScript.h"

#include "game/audio/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<IntroScript> IntroScript::instance;

void IntroScript::LoadAndStartUpGame() {
    if (gameStarted) return;
    gameStarted = true;
    if (GameManager::gameManager) GameManager::gameManager->StartGame();
    StartRoutine(ResetStartUp(), "ResetStartUp");
}

zs::Routine IntroScript::ResetStartUp() {
    co_await zs::Wait(3);
    gameStarted = false;
}

void IntroScript::PlaySameLevelAgain() {
    // The flag is tested when the 1.1 s have passed, not at the press, so a start made in the
    // meantime cancels the replay.
    Invoke(
        "DelayStartPlaySameLevelAgain", [this] { DelayStartPlaySameLevelAgain(); }, 1.1);
}

void IntroScript::DelayStartPlaySameLevelAgain() {
    if (gameStarted) return;
    // LoadPlayStageNow skips the counter reset that StartGame does, so the replay does it here.
    if (Coins::coinsScript) Coins::coinsScript->ResetCounts();
    gameStarted = true;
    if (SoundManager::soundManager) SoundManager::soundManager->PlayHornBlows();
    if (GameManager::gameManager) GameManager::gameManager->LoadPlayStageNow();
    StartRoutine(ResetStartUp(), "ResetStartUp");
}

void IntroScript::CheckLevelNPlayerKill() {
    if (VQCharacterController::instance) VQCharacterController::instance->TerminatePlayer();
}

}  // namespace game
