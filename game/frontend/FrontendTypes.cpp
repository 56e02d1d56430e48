// Content names of the front-end components: main menu, level buttons and level unlocks.
#include "game/GameTypes.h"
#include "game/frontend/LevelButton.h"
#include "game/frontend/MainMenuStart.h"
#include "game/frontend/UnlockLevelsScript.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterFrontendTypes(zs::Registry& r) {
    r.Add<MainMenuStart>("MainMenuStart")
        .Field("speaker", &MainMenuStart::speaker)
        .Field("menuBeat", &MainMenuStart::menuBeat)
        .Field("startButton", &MainMenuStart::startButton)
        .Field("privacyP", &MainMenuStart::privacyP)
        .Field("exitB", &MainMenuStart::exitB)
        .Field("menuExpl", &MainMenuStart::menuExpl)
        .Op("PlayMenuAnimation", &MainMenuStart::PlayMenuAnimation)
        .Op("ResetMainMenuDelay", &MainMenuStart::ResetMainMenuDelay)
        .Op("ResetGameProgress", &MainMenuStart::ResetGameProgress);
    r.Add<UnlockLevelsScript>("UnlockLevelsScript")
        .Field("lvButtons", &UnlockLevelsScript::lvButtons)
        .Op("CheckLevelUnlocks", &UnlockLevelsScript::CheckLevelUnlocks)
        .Op("CompleteLevel", &UnlockLevelsScript::CompleteLevel);
    r.Add<LevelButton>("LevelButton")
        .Field("levelIndex", &LevelButton::levelIndex)
        .Field("level", &LevelButton::level)
        .Field("oneStar", &LevelButton::oneStar)
        .Field("twoStars", &LevelButton::twoStars)
        .Field("threeStars", &LevelButton::threeStars)
        .Field("confirmationPanel", &LevelButton::confirmationPanel)
        .Op("OnButtonClick", &LevelButton::OnButtonClick)
        .Op("UpdateStarDisplay", &LevelButton::UpdateStarDisplay)
        .Op("SetCutToPlayTrue", &LevelButton::SetCutToPlayTrue)
        .Op("SetCutToPlayFalse", &LevelButton::SetCutToPlayFalse);
}

}  // namespace game
