// Content names of the game-flow components, and the reset of the flow's process-wide state.
#include "game/flow/FlowTypes.h"

#include "game/GameTypes.h"
#include "game/economy/Coins.h"
#include "game/economy/CoinsToEarn.h"
#include "game/flow/CutScenes.h"
#include "game/flow/CutsceneHandOver.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/DestroyPlayerInScene.h"
#include "game/flow/EndCutscene.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/GameConditionChecker.h"
#include "game/flow/GameManager.h"
#include "game/flow/Grabber1.h"
#include "game/flow/IntroScript.h"
#include "game/flow/LevelCompleteManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/LevelNumTxtSc.h"
#include "game/flow/LvCompleteButtnMgr.h"
#include "game/flow/RestartMenuController.h"
#include "game/flow/ScreenEvents.h"
#include "game/flow/StageManager.h"
#include "game/flow/TextManager.h"
#include "platform/core/Registry.h"

namespace game {

// Puts the flow's static values back to zero or false. Statics outlive the components that use
// them, so without this a new start in the same process would go on with the old level number,
// counters and flags. References to live components, such as DestroyLevel::destroyLevel, are left
// alone; that one is set by the component's own Start.
void ResetFlowStatics() {
    GameManager::cutsceneToPlay = false;
    GameManager::playForCar = false;
    GameManager::playerIsBig = false;
    // Clears the balance in memory only; this function writes nothing to the prefs.
    Coins::coinCount = 0;
    Coins::levelCoinCount = 0;
    Coins::zombieKillCount = 0;
    Coins::headStompCount = 0;
    // The bonus label shows 0 until an OnEnable of CoinsToEarn finds a current level.
    CoinsToEarn::coinsBonus = 0;
    LevelManager::thisLevel = 0;
    LevelManager::thisCutscene = 0;
    // EndTrigger unlocks by this number and CutsceneHandOver picks its row by it, so a leftover
    // value would act on the wrong level.
    LevelNumTxtSc::levelNumberShow = 0;
    EndTrigger::completions = 0;
}

// Binds content names to the members of the flow components. A number after the method in Op is a
// fixed argument, which lets several names share one method: LoadSurvivalRoundTwo and
// LoadSurvivalRoundThree both call LoadSurvivalRound, with 2 and 3.
void RegisterFlowTypes(zs::Registry& r) {
    {
        // Kept in a variable because the loops below add more names to the same registration. The
        // braces end its scope, so later blocks can use the name t again.
        auto t = r.Add<GameManager>("GameManager");
        t.Field("screenShake1", &GameManager::screenShake1)
            .Field("screenShake2", &GameManager::screenShake2)
            .Field("screenShake3", &GameManager::screenShake3)
            .Field("screenShake4", &GameManager::screenShake4)
            .Field("groundLayer", &GameManager::groundLayer)
            .Field("obstacleLayer", &GameManager::obstacleLayer)
            .Field("movingCarLayer", &GameManager::movingCarLayer)
            .Field("zombieLayer", &GameManager::zombieLayer)
            .Op("FindThePlayer", &GameManager::FindThePlayer)
            .Op("Shake1", &GameManager::Shake1)
            .Op("Shake2", &GameManager::Shake2)
            .Op("Shake3", &GameManager::Shake3)
            .Op("ShootShake", &GameManager::ShootShake)
            .Op("WhatNeedsToHappenAtStartOfEveryLevel", &GameManager::WhatNeedsToHappenAtStartOfEveryLevel)
            .Op("WhatGameManagerControls", &GameManager::WhatGameManagerControls)
            .Op("StartGame", &GameManager::StartGame)
            .Op("PlayerHasDied", &GameManager::PlayerHasDied)
            .Op("LoadPlayStageNow", &GameManager::LoadPlayStageNow)
            .Op("ShowALevelComplete", &GameManager::ShowALevelComplete)
            .Op("ResetCutSceneNow", &GameManager::ResetCutSceneNow)
            .Op("StartUpSurvivalTime", &GameManager::StartUpSurvivalTime)
            .Op("LoadSurvivalRoundTwo", &GameManager::LoadSurvivalRound, 2)
            .Op("LoadSurvivalRoundThree", &GameManager::LoadSurvivalRound, 3);
        // One name for each n from 1 to 10, all calling LoadCutSceneNumber with that n.
        // CutScenes::LoadCutsStage leads to the same method, so a cutscene can be started from
        // either component.
        for (int n = 1; n <= 10; ++n)
            t.Op(FamilyName("LoadCutScene", n, "", true), &GameManager::LoadCutSceneNumber, n);
        // EndNumbers is also walked for Grabber1 further down, so a number added to it gets a name
        // on both components.
        for (int n : GameManager::EndNumbers())
            t.Op(FamilyName("EndGrabber", n, "Scene", false), &GameManager::EndGrabberScene, n);
    }
    // No field is bound; code reaches the table through Instance and currentLevel, as CoinsToEarn
    // does.
    r.Add<LevelManagerScript>("LevelManagerScript")
        .Op("SetLevel", &LevelManagerScript::SetLevel)
        .Op("CompleteLevel", &LevelManagerScript::CompleteLevel)
        .Op("ReduceCoinsBonus", &LevelManagerScript::ReduceCoinsBonus)
        .Op("SaveLevelData", &LevelManagerScript::SaveLevelData);
    // LoadSpecificStage has no fixed argument here, so the caller must supply the stage number.
    r.Add<StageManager>("StageManager")
        .Field("thisStage", &StageManager::thisStage)
        .Field("stages", &StageManager::stages)
        .Field("roundOneStages", &StageManager::roundOneStages)
        .Field("roundTwoStages", &StageManager::roundTwoStages)
        .Field("roundThreeStages", &StageManager::roundThreeStages)
        .Op("SelectThisStage", &StageManager::SelectThisStage)
        .Op("UnloadCurrentStage", &StageManager::UnloadCurrentStage)
        .Op("LoadSpecificStage", &StageManager::LoadSpecificStage)
        .Op("SelectSurvivalStageOne", &StageManager::SelectSurvivalStageOne)
        .Op("SelectSurvivalStageTwo", &StageManager::SelectSurvivalStageTwo)
        .Op("SelectSurvivalStageThree", &StageManager::SelectSurvivalStageThree)
        .Op("UnloadCurrentSurvivalStage", &StageManager::UnloadCurrentSurvivalStage);
    // thisLevel and thisCutscene are static and so not bound as fields; ResetFlowStatics sets them
    // to 0.
    r.Add<LevelManager>("LevelManager")
        .Field("Levels", &LevelManager::Levels)
        .Field("Cutscenes", &LevelManager::Cutscenes)
        .Field("surv1", &LevelManager::surv1)
        .Field("surv12", &LevelManager::surv12)
        .Field("surv13", &LevelManager::surv13)
        .Op("LoadSelectedLevel", &LevelManager::LoadSelectedLevel)
        .Op("LoadSurvLevelOne", &LevelManager::LoadSurvLevelOne)
        .Op("LoadSurvLevelTwo", &LevelManager::LoadSurvLevelTwo)
        .Op("LoadSurvLevelThree", &LevelManager::LoadSurvLevelThree)
        .Op("LoadSelectedCutscene", &LevelManager::LoadSelectedCutscene);
    // LoadLevelAfterCut is also an operation of Grabber1. Names are registered per component, so
    // the two do not clash, and both end in GameManager::LoadPlayStageNow.
    r.Add<DestroyLevel>("DestroyLevel")
        .Op("TerminateLevel", &DestroyLevel::TerminateLevel)
        .Op("EndThisCutScene", &DestroyLevel::EndThisCutScene)
        .Op("LoadLevelAfterCut", &DestroyLevel::LoadLevelAfterCut)
        .Op("MakeShakes1", &DestroyLevel::MakeShakes1)
        .Op("MakeShakes2", &DestroyLevel::MakeShakes2)
        .Op("MakeShakes3", &DestroyLevel::MakeShakes3);
    // touchedEnd is not bound: it starts false and is set by the contact with the end trigger. The
    // operation strings must keep their exact spelling, since content calls them by it.
    r.Add<DestroyPlayerInScene>("DestroyPlayerInScene")
        .Field("driveBy", &DestroyPlayerInScene::driveBy)
        .Op("RemovePlayerInScennne", &DestroyPlayerInScene::RemovePlayerInScennne)
        .Op("FixDriveByAnimation", &DestroyPlayerInScene::FixDriveByAnimation)
        .Op("PlayRollAnims", &DestroyPlayerInScene::PlayRollAnims)
        .Op("DriveByFaster", &DestroyPlayerInScene::DriveByFaster);
    {
        auto t = r.Add<CutScenes>("CutScenes");
        t.Op("LoadUpAndStartCutscnen", &CutScenes::LoadUpAndStartCutscnen);
        // Starts at 2 because LoadUpAndStartCutscnen already stands for 1. For example, n = 2
        // gives LoadCutsStage2, which calls LoadCutsStage(2).
        for (int n = 2; n <= 10; ++n) t.Op("LoadCutsStage" + std::to_string(n), &CutScenes::LoadCutsStage, n);
    }
    {
        auto t = r.Add<Grabber1>("Grabber1");
        t.Field("screenShake2", &Grabber1::screenShake2)
            .Op("LoadLevelAfterCut", &Grabber1::LoadLevelAfterCut)
            .Op("PlayWhiteFlash", &Grabber1::PlayWhiteFlash)
            .Op("MakeShake2", &Grabber1::MakeShake2)
            .Op("TurnBlackOutON", &Grabber1::TurnBlackOutON)
            .Op("TurnOffBlackOut", &Grabber1::TurnOffBlackOut);
        // These names go through Grabber1::EndGrabScene to GameManager::EndGrabberScene with the
        // same number, so they end a scene just as the GameManager names do.
        for (int n : GameManager::EndNumbers())
            t.Op(FamilyName("EndGrab", n, "Scene", false), &Grabber1::EndGrabScene, n);
    }
    // Start already plans the closing, so content needs this name only to close the scene earlier.
    r.Add<EndCutscene>("EndCutscene").Op("CloseScene", &EndCutscene::CloseScene);
    // levels, stages and ends are matched by index, so their entries must stay in the same order.
    // A missing stage entry means 0, a missing end entry means defaultEnd.
    r.Add<CutsceneHandOver>("CutsceneHandOver")
        .Field("levels", &CutsceneHandOver::levels)
        .Field("stages", &CutsceneHandOver::stages)
        .Field("ends", &CutsceneHandOver::ends)
        .Field("defaultStage", &CutsceneHandOver::defaultStage)
        .Field("defaultEnd", &CutsceneHandOver::defaultEnd)
        .Op("HandOver", &CutsceneHandOver::HandOver);
    // HandleLevelCompletion called by name skips the armed and tag checks of the trigger but still
    // stops for a dead hero. trigIsOn is not bound, as Start sets it to true.
    r.Add<EndTrigger>("EndTrigger")
        .Op("HandleLevelCompletion", &EndTrigger::HandleLevelCompletion)
        .Op("UnlockNextLevel", &EndTrigger::UnlockNextLevel)
        .Op("ReturnAllCoinsToPool", &EndTrigger::ReturnAllCoinsToPool)
        .Op("ReturnAllZombiesToPool", &EndTrigger::ReturnAllZombiesToPool)
        .Op("SetCurrentLevelIndex", &EndTrigger::SetCurrentLevelIndex);
    r.Add<GameConditionChecker>("GameConditionChecker")
        .Field("completionTimelines", &GameConditionChecker::completionTimelines)
        .Op("OnLevelComplete", &GameConditionChecker::OnLevelComplete)
        .Op("SavePlayerRank", &GameConditionChecker::SavePlayerRank)
        .Op("PlayARandomTimeline", &GameConditionChecker::PlayARandomTimeline)
        .Op("SelectARanTimeLineInSec", &GameConditionChecker::SelectARanTimeLineInSec)
        .Op("DestroyInstiantedTimeline", &GameConditionChecker::DestroyInstiantedTimeline)
        .Op("CheckConditions", &GameConditionChecker::CheckConditions);
    r.Add<LevelCompleteManager>("LevelCompleteManager")
        .Field("panelRate", &LevelCompleteManager::panelRate)
        .Field("survTips", &LevelCompleteManager::survTips)
        .Op("OnContinueButtonPressed", &LevelCompleteManager::OnContinueButtonPressed);
    // ResetButtonFlag is registered for RestartMenuController too; each name calls the method of
    // its own component.
    r.Add<LvCompleteButtnMgr>("LvCompleteButtnMgr")
        .Op("ContinueBtnPlay", &LvCompleteButtnMgr::ContinueBtnPlay)
        .Op("ReplayBtnPlay", &LvCompleteButtnMgr::ReplayBtnPlay)
        .Op("HomeBtnPlay", &LvCompleteButtnMgr::HomeBtnPlay)
        .Op("ResetButtonFlag", &LvCompleteButtnMgr::ResetButtonFlag);
    r.Add<IntroScript>("IntroScript")
        .Op("LoadAndStartUpGame", &IntroScript::LoadAndStartUpGame)
        .Op("PlaySameLevelAgain", &IntroScript::PlaySameLevelAgain)
        .Op("DelayStartPlaySameLevelAgain", &IntroScript::DelayStartPlaySameLevelAgain)
        .Op("CheckLevelNPlayerKill", &IntroScript::CheckLevelNPlayerKill);
    r.Add<RestartMenuController>("RestartMenuController")
        .Op("RePlayButtonPlay", &RestartMenuController::RePlayButtonPlay)
        .Op("HomeButtonSelect", &RestartMenuController::HomeButtonSelect)
        .Op("ResetButtonFlag", &RestartMenuController::ResetButtonFlag);
    r.Add<TextManager>("TextManager")
        .Field("introText", &TextManager::introText)
        .Field("levelTextLines", &TextManager::levelTextLines)
        .Op("SetCurrentLevel", &TextManager::SetCurrentLevel)
        .Op("ShowLevelText", &TextManager::ShowLevelText);
    r.Add<LevelNumTxtSc>("LevelNumTxtSc")
        .Field("levelDisplay", &LevelNumTxtSc::levelDisplay)
        .Op("UpdateTextLevel", &LevelNumTxtSc::UpdateTextLevel);
    // Has fields only, so there is nothing here for content to call by name.
    r.Add<ScreenEvents>("ScreenEvents")
        .Field("onOpen", &ScreenEvents::onOpen)
        .Field("onClose", &ScreenEvents::onClose);
}

}  // namespace game
