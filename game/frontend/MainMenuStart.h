#pragma once
// The front door: from the start of the game until its menu can be used. The boot 2 s after the
// start, the versioned reset of stored progress, the terms and privacy acceptance, the title
// intro, the animated reveal of the main menu (at start, after a cutscene reset, on returning
// home) and the menu's effects.
#include "platform/anim/Skeleton.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MainMenuStart : public zs::ComponentT<MainMenuStart> {
  public:
    static zs::Ref<MainMenuStart> instance;
    /// The data version of this build: stored data of an older version is reset once at boot.
    static constexpr int kDataVersion = 7;
    /// Whether the boot runs once the menu controller starts. A run that starts a level directly
    /// (`--level`) turns it off: it goes straight into play.
    static bool bootAtStart;

    zs::Ref<zs::PlayableDirector> kerbfallIntro;
    /// Animations "menuDrop" and "CassettePlay" on track 0.
    zs::Ref<zs::SkeletonAnimation> boomBox;
    zs::Ref<zs::GameObject> speaker, menuBeat;
    zs::Ref<zs::GameObject> cashFallPrefab, cashFallInstance;
    zs::Ref<zs::GameObject> menuExpl;
    zs::Ref<zs::GameObject> startButton, privacyP, exitB;
    zs::Ref<zs::GameObject> termsPrivacyPolicyPanel;
    zs::Ref<zs::GameObject> mainMenuPlayers, mainMenuPlayersInstance;
    zs::Ref<zs::GameObject> coinsLevelComp;
    /// Where the cash fall, the explosion and the menu figures are created (a menu screen's object,
    /// so that they are drawn with it); absent: at the top of the scene.
    zs::Ref<zs::GameObject> effectsParent;

    void Start() override;

    void BootGameUpNow();
    void CheckForReset();
    void ResetGameProgress();
    void PolicyAccepted();
    void PolicyDeclined();
    void OpenPrivacyPolicy();
    void OpenTerms();
    void PlayIntroKerb1();
    void PlayIntroKerb();
    void PlayMenuAnimation();
    void ResetMainMenuDelay();
    void HomeBtnPressed();
    void GetMainMenuPlayers();
    void DestroyMainMenuPlayers();
    void GetCashFallNow();
    void HideCashDestroy();
    void CoinsLevelComplete();

  private:
    zs::Routine StartMenu();
    zs::Routine StartDelayMenu();
    zs::Routine StartHomeDelayMenu();
    zs::GameObject& Create(const zs::GameObject& templ);
};

}  // namespace game
