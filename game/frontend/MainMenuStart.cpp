#include "game/frontend/MainMenuStart.h"

#include "game/UiCategory.h"
#include "game/save/ProgressReset.h"
#include "game/survival/SurvivalGamemanager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<MainMenuStart> MainMenuStart::instance;

namespace {
void Activate(const zs::Ref<zs::GameObject>& obj) {
    if (obj) obj->SetActive(true);
}
}  // namespace

void MainMenuStart::PlayMenuAnimation() { StartRoutine(StartMenu(), "StartMenu"); }
void MainMenuStart::ResetMainMenuDelay() { StartRoutine(StartDelayMenu(), "StartDelayMenu"); }

zs::Routine MainMenuStart::StartMenu() {
    engine().ui().Show("MainMenu", kUiCategory);
    engine().ui().Show("TitleHolderElement", kUiCategory);
    Activate(menuBeat);
    co_await zs::Wait(0.5);
    Activate(speaker);
    co_await zs::Wait(0.1);
    if (menuExpl) engine().Instantiate(*menuExpl);
    co_await zs::Wait(0.5);
    Activate(startButton);
    Activate(privacyP);
    Activate(exitB);
}

zs::Routine MainMenuStart::StartDelayMenu() {
    co_await zs::Wait(2.0);
    co_await StartRoutine(StartMenu(), "StartMenu");
}

void MainMenuStart::ResetGameProgress() {
    zs::Prefs& prefs = engine().prefs();
    WriteProgressResetKeys(prefs);
    if (SurvivalGamemanager::instance) SurvivalGamemanager::instance->ResetSurvivalCount();
    prefs.Save();
}

}  // namespace game
