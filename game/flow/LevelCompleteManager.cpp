/*
 * Counts presses of the continue button and shows one-time prompts at fixed counts.
 */
#include "game/flow/LevelCompleteManager.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<LevelCompleteManager> LevelCompleteManager::Instance;

void LevelCompleteManager::OnContinueButtonPressed() {
    const int c = ++continueButtonPressCount;
    zs::Prefs& prefs = engine().prefs();
    // Press 8 repeats the rating prompt while HasRated is still 0.
    if ((c == 3 || c == 8) && prefs.GetInt("HasRated", 0) == 0 && panelRate) panelRate->SetActive(true);
    // The stored flag limits the tips to one showing, even when the press counter starts again
    // from 0.
    if (c == 3 && prefs.GetInt("survTipsShown", 0) == 0) {
        if (survTips) survTips->SetActive(true);
        prefs.SetInt("survTipsShown", 1);
    }
}

}  // namespace game
