/*
 * Carries the chosen hero page from one visit of the selection screen to the next. Opening reads
 * selectedHero from the preferences, the tabs change it in memory only, and closing or confirming
 * writes it back. ShowLastSelectedHero draws the screen from that one field.
 */
#include "game/heroes/PlayerMenuSave.h"

#include "game/UiCategory.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

void PlayerMenuSave::OnInAnimationStart() {
    // With nothing stored yet, the default 1 opens the first page.
    selectedHero = engine().prefs().GetInt(SelectedHeroKey, 1);
    ShowLastSelectedHero();
}

void PlayerMenuSave::ShowLastSelectedHero() {
    zs::UIManager& ui = engine().ui();
    // A page left open from an earlier visit does not show beside it.
    for (int p = 1; p <= 5; ++p)
        if (p != selectedHero && ui.IsShown(kPages[p - 1], kUiCategory)) ui.Hide(kPages[p - 1], kUiCategory);
    if (selectedHero >= 1 && selectedHero <= 5) ui.Show(kPages[selectedHero - 1], kUiCategory);
}

void PlayerMenuSave::ShowHero(int page) {
    // Page 0 or 6 stops here, so the page on show and selectedHero both stay.
    if (page < 1 || page > 5) return;
    selectedHero = page;
    ShowLastSelectedHero();
}

void PlayerMenuSave::SaveSelectedHero() {
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt(SelectedHeroKey, selectedHero);
    prefs.Save();
}

void PlayerMenuSave::ConfirmSelection() {
    SaveSelectedHero();
    zs::UIManager& ui = engine().ui();
    for (const char* page : kPages) ui.Hide(page, kUiCategory);
    ui.Hide("PlayerSelect", kUiCategory);
}

}  // namespace game
