/*
 * Keeps the ticket count and runs the timed parts of the survival screen. The count lives in a
 * static that Start loads from the preferences; collecting and resetting write it back and refresh
 * the labels. Panels and the result screen are coroutines that wait and then switch objects on or
 * off, while the music and home button use named delayed calls. Scene references may be empty, and
 * Activate and Deactivate skip those.
 */
#include "game/survival/SurvivalGamemanager.h"

#include <string>

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/frontend/MainMenuStart.h"
#include "game/survival/StopWatcher.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<SurvivalGamemanager> SurvivalGamemanager::instance;
int SurvivalGamemanager::survivalCount = 0;

namespace {
constexpr double kPanelDelay = 1.5;
constexpr double kNextDayDelay = 0.5;
constexpr double kBeatsAfter = 5;
constexpr double kHomeButtonAfter = 7.5;
}  // namespace

void SurvivalGamemanager::Start() {
    survivalCount = engine().prefs().GetInt("SurvivalCount", 0);
    UpdateSurvivalCountDisplays();
}

// Each level has its own mark in the store. With LastCompletedLevel 3 the key is
// "SurvivalTicket_Level3": the first tap adds a ticket and sets the mark to 1, and a later tap
// adds nothing but still plays the sound and refreshes the labels. Level 1 is assumed when none is
// recorded.
void SurvivalGamemanager::TapToCollectTicket() {
    zs::Prefs& prefs = engine().prefs();
    const int level = prefs.GetInt("LastCompletedLevel", 1);
    const std::string key = "SurvivalTicket_Level" + std::to_string(level);
    if (prefs.GetInt(key, 0) == 0) {
        survivalCount += 1;
        // Writes the count held in memory, so Start must have loaded it first or the stored total
        // would be overwritten. Count and mark go out in the same Save.
        prefs.SetInt("SurvivalCount", survivalCount);
        prefs.SetInt(key, 1);
        prefs.Save();
    }
    if (SoundManager::soundManager) SoundManager::soundManager->PlaykLaugh();
    UpdateSurvivalCountDisplays();
}

void SurvivalGamemanager::UpdateSurvivalCountDisplays() {
    const std::string shown = std::to_string(survivalCount);
    for (const auto* label : {&survDisplay, &survDisplay2, &survDisplay3, &survDisplay4, &survDisplay5})
        if (*label) (*label)->text = shown;
}

// The per-level marks are left alone, so levels already collected give no new ticket after a
// reset.
void SurvivalGamemanager::ResetSurvivalCount() {
    survivalCount = 0;
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt("SurvivalCount", 0);
    prefs.Save();
    UpdateSurvivalCountDisplays();
}

void SurvivalGamemanager::StartSurvivalIntro() {
    if (survivSkull1) engine().Instantiate(*survivSkull1);
    engine().ui().Hide("Kerbest", kUiCategory);
}

// The panel is taken by value so that the coroutine keeps its own handle across the wait.
zs::Routine SurvivalGamemanager::ShowPanelLater(zs::Ref<zs::GameObject> panel) {
    co_await zs::Wait(kPanelDelay);
    Activate(panel);
}

zs::Routine SurvivalGamemanager::NextDaySurvivals() {
    co_await zs::Wait(kNextDayDelay);
    Activate(nextDayPanal);
}

// Both delays count from this call, so the home button appears 2.5 s after the music (7.5 against
// 5).
void SurvivalGamemanager::StartSurvivalPlay() {
    Invoke(
        "PlaySurvivalBeatss", [this] { PlaySurvivalBeatss(); }, kBeatsAfter);
    Invoke(
        "DisplayHButton", [this] { DisplayHButton(); }, kHomeButtonAfter);
}

void SurvivalGamemanager::PlaySurvivalBeatss() {
    if (survBeats.empty()) return;
    // The bound passed is the size itself, so this relies on Range excluding its upper end. An
    // empty list returns earlier and does not show comingSoonPanal either.
    Activate(survBeats[engine().random().Range(0, static_cast<int>(survBeats.size()))]);
    Activate(comingSoonPanal);
}

void SurvivalGamemanager::StopSurvivalBeatss() {
    Deactivate(survBeat1Obj);
    Deactivate(survBeat2Obj);
}

void SurvivalGamemanager::ReturnToGameMenu() {
    StopSurvivalBeatss();
    Deactivate(comingSoonPanal);
}

void SurvivalGamemanager::SurvivalGamePlayGo() {
    if (GameManager::gameManager) GameManager::gameManager->StartUpSurvivalTime();
}

void SurvivalGamemanager::ShowSurvivalResult() { StartRoutine(SurvivalResult(), "SurvivalResult"); }

zs::Routine SurvivalGamemanager::SurvivalResult() {
    if (StopWatcher* watch = StopWatcher::instance.get()) {
        // Stopped before it is read, so the time shown is final and does not run on behind the
        // result screen.
        watch->StopStopwatch();
        if (resultTimeText) resultTimeText->text = StopWatcher::Format(watch->GetCurrentTime());
    }
    if (resultCoinsText) resultCoinsText->text = std::to_string(Coins::coinCount);
    engine().ui().Hide("InGame", kUiCategory);
    engine().ui().Show("SurvivalResult", kUiCategory);
    co_await zs::Wait(kResultSeconds);
    engine().ui().Hide("SurvivalResult", kUiCategory);
    // The survival objects are switched off before the menu animation starts.
    ReturnToGameMenu();
    if (MainMenuStart::instance) MainMenuStart::instance->PlayMenuAnimation();
}

}  // namespace game
