/*
 * Takes the player from program start to a usable main menu. Start schedules the boot, which
 * resets outdated data and then either asks for policy acceptance or goes straight on to the
 * intro. The menu reveal is one coroutine of timed steps, and the delayed variants wait and then
 * run that same coroutine. Acceptance and data version live in the preference store, so they carry
 * over between runs. Scene references may be unset, and the steps that use one are then skipped.
 */
#include "game/frontend/MainMenuStart.h"

#include "game/UiCategory.h"
#include "game/frontend/Links.h"
#include "game/heroes/PlayerMenuSave.h"
#include "game/save/ProgressReset.h"
#include "game/survival/SurvivalGamemanager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<MainMenuStart> MainMenuStart::instance;
bool MainMenuStart::bootAtStart = true;

namespace {
void Activate(const zs::Ref<zs::GameObject>& obj) {
    if (obj) obj->SetActive(true);
}
}  // namespace

void MainMenuStart::Start() {
    instance = this;
    if (bootAtStart)
        Invoke(
            "BootGameUpNow", [this] { BootGameUpNow(); }, 2.0);
}

void MainMenuStart::BootGameUpNow() {
    // The screen has to be shown here, because the path through PolicyAccepted ends in
    // PlayIntroKerb1, which starts the director without showing anything.
    engine().ui().Show("KerbfallIntro", kUiCategory);
    CheckForReset();
    // A player who accepted in an earlier run goes through the same handler as a fresh acceptance,
    // so the intro follows 1 s later in both cases.
    if (engine().prefs().GetInt("PolicyAccepted", 0) != 0)
        PolicyAccepted();
    else
        Activate(termsPrivacyPolicyPanel);
}

void MainMenuStart::CheckForReset() {
    zs::Prefs& prefs = engine().prefs();
    // With kDataVersion 7, a stored 6 or a missing key (read as 0) goes on to the reset, while 7
    // or more returns here.
    if (prefs.GetInt("gameVersion", 0) > kDataVersion - 1) return;
    ResetGameProgress();
    // The version is written after the reset: if the program stops in between, the old number is
    // still stored and the next boot resets again.
    prefs.SetInt("gameVersion", kDataVersion);
    prefs.Save();
}

void MainMenuStart::ResetGameProgress() {
    zs::Prefs& prefs = engine().prefs();
    WriteProgressResetKeys(prefs);
    if (SurvivalGamemanager::instance) SurvivalGamemanager::instance->ResetSurvivalCount();
    prefs.Save();
}

void MainMenuStart::PolicyAccepted() {
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt("PolicyAccepted", 1);
    prefs.Save();
    if (termsPrivacyPolicyPanel) termsPrivacyPolicyPanel->SetActive(false);
    Invoke(
        "PlayIntroKerb1", [this] { PlayIntroKerb1(); }, 1.0);
}

void MainMenuStart::PolicyDeclined() { QuitGame(engine()); }

void MainMenuStart::OpenPrivacyPolicy() { OpenAddress(engine(), Links::current.privacy); }
void MainMenuStart::OpenTerms() { OpenAddress(engine(), Links::current.terms); }

void MainMenuStart::PlayIntroKerb1() {
    if (kerbfallIntro) kerbfallIntro->Play();
}

void MainMenuStart::PlayIntroKerb() {
    engine().ui().Show("KerbfallIntro", kUiCategory);
    PlayIntroKerb1();
}

void MainMenuStart::PlayMenuAnimation() { StartRoutine(StartMenu(), "StartMenu"); }
void MainMenuStart::ResetMainMenuDelay() { StartRoutine(StartDelayMenu(), "StartDelayMenu"); }
void MainMenuStart::HomeBtnPressed() { StartRoutine(StartHomeDelayMenu(), "StartHomeDelayMenu"); }

zs::Routine MainMenuStart::StartMenu() {
    engine().ui().Show("MainMenu", kUiCategory);
    engine().ui().Show("TitleHolderElement", kUiCategory);
    Activate(menuBeat);
    GetCashFallNow();
    co_await zs::Wait(0.5);
    Activate(speaker);
    if (boomBox) boomBox->SetAnimation(0, "menuDrop", false);
    co_await zs::Wait(0.1);
    if (menuExpl) Create(*menuExpl);
    co_await zs::Wait(0.5);
    // The looping animation takes over track 0 about 0.6 s after "menuDrop" began (0.1 + 0.5). The
    // buttons appear only now, at about 1.1 s, so they cannot be used during the reveal.
    if (boomBox) boomBox->SetAnimation(0, "CassettePlay", true);
    Activate(startButton);
    Activate(privacyP);
    Activate(exitB);
}

zs::Routine MainMenuStart::StartDelayMenu() {
    co_await zs::Wait(2.0);
    co_await StartRoutine(StartMenu(), "StartMenu");
}

zs::Routine MainMenuStart::StartHomeDelayMenu() {
    co_await zs::Wait(2.0);
    // Waiting for the whole reveal keeps the hero pages up until the menu covers the change: they
    // are hidden about 3.6 s after the press (2.0 + 1.1 + 0.5).
    co_await StartRoutine(StartMenu(), "StartMenu");
    co_await zs::Wait(0.5);
    for (const char* page : PlayerMenuSave::kPages) engine().ui().Hide(page, kUiCategory);
}

zs::GameObject& MainMenuStart::Create(const zs::GameObject& templ) {
    if (effectsParent) return engine().Instantiate(templ, &effectsParent->transform(), false);
    return engine().Instantiate(templ);
}

void MainMenuStart::GetMainMenuPlayers() {
    // The instance test makes repeated calls harmless: a second set of figures is not created
    // while one exists.
    if (mainMenuPlayers && !mainMenuPlayersInstance) mainMenuPlayersInstance = Create(*mainMenuPlayers);
}

void MainMenuStart::DestroyMainMenuPlayers() {
    if (mainMenuPlayersInstance) zs::Destroy(*mainMenuPlayersInstance);
    // Clearing the reference lets GetMainMenuPlayers create the figures again.
    mainMenuPlayersInstance = {};
}

void MainMenuStart::GetCashFallNow() {
    // Each reveal makes a new one; only the last is remembered (and removed by HideCashDestroy).
    if (cashFallPrefab) cashFallInstance = Create(*cashFallPrefab);
}

void MainMenuStart::HideCashDestroy() {
    if (cashFallInstance) zs::Destroy(*cashFallInstance);
    cashFallInstance = {};
}

void MainMenuStart::CoinsLevelComplete() {
    if (coinsLevelComp) Create(*coinsLevelComp);
}

}  // namespace game
