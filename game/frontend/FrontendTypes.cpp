// Content names of the front-end components: the main menu and first start, the level select, the
// in-game touch controls and the menus' single controls.
#include "game/GameTypes.h"
#include "game/frontend/InGameMenuManagerVQ.h"
#include "game/frontend/LevelButton.h"
#include "game/frontend/LevelScroll.h"
#include "game/frontend/MainMenuStart.h"
#include "game/frontend/MenuControls.h"
#include "game/frontend/UnlockLevelsScript.h"
#include "platform/core/Registry.h"

namespace game {

// Each Add ties a component type to the name content knows it by; Field exposes a data member and
// Op a method under a string. Those strings are the contract with authored data: a C++ member can
// be renamed freely, but changing its string means changing the content that uses it.
void RegisterFrontendTypes(zs::Registry& r) {
    // ResetMainMenuDelay is reached from C++ too, by the home buttons of the level-complete and
    // restart screens, so a change to it affects more than the content that calls the op.
    r.Add<MainMenuStart>("MainMenuStart")
        .Field("kerbfallIntro", &MainMenuStart::kerbfallIntro)
        .Field("boomBox", &MainMenuStart::boomBox)
        .Field("speaker", &MainMenuStart::speaker)
        .Field("menuBeat", &MainMenuStart::menuBeat)
        .Field("cashFallPrefab", &MainMenuStart::cashFallPrefab)
        .Field("menuExpl", &MainMenuStart::menuExpl)
        .Field("startButton", &MainMenuStart::startButton)
        .Field("privacyP", &MainMenuStart::privacyP)
        .Field("exitB", &MainMenuStart::exitB)
        .Field("termsPrivacyPolicyPanel", &MainMenuStart::termsPrivacyPolicyPanel)
        .Field("mainMenuPlayers", &MainMenuStart::mainMenuPlayers)
        .Field("coinsLevelComp", &MainMenuStart::coinsLevelComp)
        .Field("effectsParent", &MainMenuStart::effectsParent)
        .Op("BootGameUpNow", &MainMenuStart::BootGameUpNow)
        .Op("CheckForReset", &MainMenuStart::CheckForReset)
        .Op("ResetGameProgress", &MainMenuStart::ResetGameProgress)
        .Op("PolicyAccepted", &MainMenuStart::PolicyAccepted)
        .Op("PolicyDeclined", &MainMenuStart::PolicyDeclined)
        .Op("OpenPrivacyPolicy", &MainMenuStart::OpenPrivacyPolicy)
        .Op("OpenTerms", &MainMenuStart::OpenTerms)
        .Op("PlayIntroKerb1", &MainMenuStart::PlayIntroKerb1)
        .Op("PlayIntroKerb", &MainMenuStart::PlayIntroKerb)
        .Op("PlayMenuAnimation", &MainMenuStart::PlayMenuAnimation)
        .Op("ResetMainMenuDelay", &MainMenuStart::ResetMainMenuDelay)
        .Op("HomeBtnPressed", &MainMenuStart::HomeBtnPressed)
        .Op("GetMainMenuPlayers", &MainMenuStart::GetMainMenuPlayers)
        .Op("DestroyMainMenuPlayers", &MainMenuStart::DestroyMainMenuPlayers)
        .Op("GetCashFallNow", &MainMenuStart::GetCashFallNow)
        .Op("HideCashDestroy", &MainMenuStart::HideCashDestroy)
        .Op("CoinsLevelComplete", &MainMenuStart::CoinsLevelComplete);
    // androidUrl is a field, so content can set it without a code change.
    r.Add<RateMyGame>("RateMyGame")
        .Field("rateBttn", &RateMyGame::rateBttn)
        .Field("laterButton", &RateMyGame::laterButton)
        .Field("promptPanel", &RateMyGame::promptPanel)
        .Field("androidUrl", &RateMyGame::androidUrl)
        .Op("RateGame", &RateMyGame::RateGame)
        .Op("RateLater", &RateMyGame::RateLater);
    // OpenPrivacyPolicy and OpenTerms are op names on MainMenuStart as well. The component type
    // tells them apart, so content has to target the intended one.
    r.Add<PrivacyPolicyHere>("PrivacyPolicyHere")
        .Op("OpenPrivacyPolicy", &PrivacyPolicyHere::OpenPrivacyPolicy)
        .Op("OpenTerms", &PrivacyPolicyHere::OpenTerms);
    // Exposes one op and no fields, so there is nothing to configure on an instance through this
    // registration.
    r.Add<CloseAppNow>("CloseAppNow").Op("CloseKerbfall", &CloseAppNow::CloseKerbfall);
    // Registered by name alone: content can use the component, but finds no field to set and no op
    // to call.
    r.Add<ApplicationSet>("ApplicationSet");
    // The op lets content run the check on demand; the panel is a reference for content to fill
    // in.
    r.Add<InternetCheck>("InternetCheck")
        .Field("noInternetPanel", &InternetCheck::noInternetPanel)
        .Op("CheckInternetManually", &InternetCheck::CheckInternetManually);
    r.Add<ImmersiveMode>("ImmersiveMode").Op("EnableImmersiveMode", &ImmersiveMode::EnableImmersiveMode);
    // screenName is the one exposed field, so instances in content differ by that string while
    // sharing the same two ops.
    r.Add<ScreenSwitch>("ScreenSwitch")
        .Field("screenName", &ScreenSwitch::screenName)
        .Op("Show", &ScreenSwitch::Show)
        .Op("Hide", &ScreenSwitch::Hide);

    // The list here is spelled lvButtons, unlike the levelButtons of LevelButtonAssigner and
    // LevelScroll, and content has to use the exact name.
    r.Add<UnlockLevelsScript>("UnlockLevelsScript")
        .Field("lvButtons", &UnlockLevelsScript::lvButtons)
        .Op("CheckLevelUnlocks", &UnlockLevelsScript::CheckLevelUnlocks)
        .Op("CompleteLevel", &UnlockLevelsScript::CompleteLevel);
    // Authored levelIndex, level and confirmationPanel values last only on buttons outside
    // LevelButtonAssigner's list, since its Start overwrites the three on each button it finds
    // there. The lock state has no field of its own: it is read from the button's interactable
    // flag.
    r.Add<LevelButton>("LevelButton")
        .Field("levelIndex", &LevelButton::levelIndex)
        .Field("level", &LevelButton::level)
        .Field("oneStar", &LevelButton::oneStar)
        .Field("twoStars", &LevelButton::twoStars)
        .Field("threeStars", &LevelButton::threeStars)
        .Field("confirmationPanel", &LevelButton::confirmationPanel)
        .Field("lockedLook", &LevelButton::lockedLook)
        .Op("OnButtonClick", &LevelButton::OnButtonClick)
        .Op("UpdateStarDisplay", &LevelButton::UpdateStarDisplay)
        .Op("SetCutToPlayTrue", &LevelButton::SetCutToPlayTrue)
        .Op("SetCutToPlayFalse", &LevelButton::SetCutToPlayFalse);
    // There are no ops because the work happens once, in Start. confirmationPanel is a game object
    // here but a component reference on LevelButton; Start looks up the component to bridge the
    // two.
    r.Add<LevelButtonAssigner>("LevelButtonAssigner")
        .Field("levelButtons", &LevelButtonAssigner::levelButtons)
        .Field("confirmationPanel", &LevelButtonAssigner::confirmationPanel);
    // An authored level holds until the first SetLevel call, which each click on a button wired to
    // this panel makes. SetLevel takes the 1-based level number, not the 0-based index.
    r.Add<ConfirmationPanel>("ConfirmationPanel")
        .Field("oneStar", &ConfirmationPanel::oneStar)
        .Field("twoStars", &ConfirmationPanel::twoStars)
        .Field("threeStars", &ConfirmationPanel::threeStars)
        .Field("level", &ConfirmationPanel::level)
        .Field("levelText", &ConfirmationPanel::levelText)
        .Op("UpdateStarDisplay", &ConfirmationPanel::UpdateStarDisplay)
        .Op("SetLevel", &ConfirmationPanel::SetLevel)
        .Op("Close", &ConfirmationPanel::Close);
    // Limits follows the Field it belongs to, so moving one without the other would attach the
    // range to a different field. The enum is mapped by name, which keeps content independent of
    // the enumerators' order in C++.
    r.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewportWidth", &ScrollRect::viewportWidth)
        .Limits(0, 100000)
        .Field("contentWidth", &ScrollRect::contentWidth)
        .Limits(0, 100000)
        .Enum("movementType", &ScrollRect::movementType,
              {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
               {"Elastic", ScrollRect::MovementType::Elastic},
               {"Clamped", ScrollRect::MovementType::Clamped}})
        .Field("pageFraction", &ScrollRect::pageFraction)
        .Limits(0, 10)
        .Op("ScrollPage", &ScrollRect::ScrollPage);
    // levelButtons must be in the same order as LevelButtonAssigner's list, because both treat
    // entry i as level i + 1. A scrollDuration of 0 is allowed: the scroll loop is then skipped
    // and the list jumps straight to its target.
    r.Add<LevelScroll>("LevelScroll")
        .Field("scrollRect", &LevelScroll::scrollRect)
        .Field("content", &LevelScroll::content)
        .Field("levelButtons", &LevelScroll::levelButtons)
        .Field("scrollDuration", &LevelScroll::scrollDuration)
        .Limits(0, 60)
        .Op("ScrollToLevel", &LevelScroll::ScrollToLevel);
    // levelScroll may stay unset, as Awake then searches for one. hasScrolled is not exposed, so
    // content re-arms the automatic scroll through ResetScrollFlag.
    r.Add<MenuManager>("MenuManager")
        .Field("levelScroll", &MenuManager::levelScroll)
        .Op("OnMenuOpen", &MenuManager::OnMenuOpen)
        .Op("ResetScrollFlag", &MenuManager::ResetScrollFlag);

    // Any of the six references may be left empty, since showing and hiding skip null ones. The
    // two take-away ops differ in one point: TakeControls also stops the hero's walk.
    r.Add<InGameMenuManagerVQ>("InGameMenuManagerVQ")
        .Field("rButton", &InGameMenuManagerVQ::rButton)
        .Field("lButton", &InGameMenuManagerVQ::lButton)
        .Field("upButton", &InGameMenuManagerVQ::upButton)
        .Field("crouchButton", &InGameMenuManagerVQ::crouchButton)
        .Field("jButton", &InGameMenuManagerVQ::jButton)
        .Field("shootButton", &InGameMenuManagerVQ::shootButton)
        .Op("TakeControls", &InGameMenuManagerVQ::TakeControls)
        .Op("TakeControlsForCarGo", &InGameMenuManagerVQ::TakeControlsForCarGo)
        .Op("GiveControls", &InGameMenuManagerVQ::GiveControls)
        .Op("GiveControlsForDrBy", &InGameMenuManagerVQ::GiveControlsForDrBy)
        .Op("GiveShootOnly", &InGameMenuManagerVQ::GiveShootOnly);
    // isMuted is not a field, so content cannot author a muted start. UpdateMuteButtonImage
    // redraws the icon and label without changing the sound.
    r.Add<AudioManagerMute>("AudioManagerMute")
        .Field("muteSprite", &AudioManagerMute::muteSprite)
        .Field("unmuteSprite", &AudioManagerMute::unmuteSprite)
        .Field("muteButtonImage", &AudioManagerMute::muteButtonImage)
        .Op("ToggleMute", &AudioManagerMute::ToggleMute)
        .Op("UpdateMuteButtonImage", &AudioManagerMute::UpdateMuteButtonImage);
    // Despite its name, scaleFor4By3 also applies to listed resolutions of other shapes, such as
    // 1280 x 800.
    r.Add<AspectRatioScaler>("AspectRatioScaler")
        .Field("scaleFor4By3", &AspectRatioScaler::scaleFor4By3)
        .Field("defaultScale", &AspectRatioScaler::defaultScale)
        .Op("AdjustScale", &AspectRatioScaler::AdjustScale);
}

}  // namespace game
