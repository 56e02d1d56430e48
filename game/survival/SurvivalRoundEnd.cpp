/*
 * Closes a survival round: waits, settles the coins, clears hero and level, then either loads the
 * next round or ends the run. EndRound only supplies the delay; FinishRound holds the whole
 * sequence and depends on its order.
 */
#include "game/survival/SurvivalRoundEnd.h"

#include "game/economy/Coins.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/player/VQCharacterController.h"
#include "game/survival/SurvivalGamemanager.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Routine SurvivalRoundEnd::EndRound() {
    co_await zs::Wait(delay);
    FinishRound();
}

void SurvivalRoundEnd::FinishRound() {
    GameManager* gm = GameManager::gameManager.get();
    // A hero who died meanwhile has the flow controller's reset sequence take over.
    if (!gm || gm->playerDead) return;
    if (Coins* coins = Coins::coinsScript.get()) {
        // Must come before ResetCounts, which would otherwise clear the counts first.
        coins->CompleteLevel();
        // Each round's waves count their own kills.
        coins->ResetCounts();
    }
    if (VQCharacterController::instance) VQCharacterController::instance->TerminatePlayer();
    if (DestroyLevel::destroyLevel) DestroyLevel::destroyLevel->TerminateLevel();
    SurvivalGamemanager* survival = SurvivalGamemanager::instance.get();
    if (nextRound == 2 || nextRound == 3) {
        gm->LoadSurvivalRound(nextRound);
        // The routine is started on the survival controller, not on this object, which belongs to
        // the level just terminated. Without a controller the round still loads, only without its
        // panel.
        if (survival)
            survival->StartRoutine(nextRound == 2 ? survival->SurvivalTwo() : survival->SurvivalThree(),
                                   nextRound == 2 ? "SurvivalTwo" : "SurvivalThree");
        return;
    }
    if (StageManager::stageManager) StageManager::stageManager->UnloadCurrentSurvivalStage();
    if (survival) survival->ShowSurvivalResult();
}

}  // namespace game
