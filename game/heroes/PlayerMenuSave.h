#pragma once
// Which of the five hero pages the hero selection screen opens on, kept in the preference store.
#include "platform/core/Component.h"

namespace game {

class PlayerMenuSave : public zs::ComponentT<PlayerMenuSave> {
  public:
    static constexpr const char* SelectedHeroKey = "SelectedHero";
    /// The UI elements of pages 1 to 5.
    static constexpr const char* kPages[5] = {"KerbHeroes", "OldSkoolFools", "Heroes 3", "Heroes 4",
                                              "Heroes 5"};

    int selectedHero = 1;

    /// The screen starts opening: shows the page stored last (a number outside 1..5 shows none).
    void OnInAnimationStart();
    /// The screen starts closing: stores the page.
    void OnOutAnimationStart() { SaveSelectedHero(); }
    /// The page tabs: remember the page (not stored yet) and show it in place of the others.
    void ShowHero(int page);
    void ShowLastSelectedHero();
    void SaveSelectedHero();
    /// Stores the page, then hides the five pages and the screen.
    void ConfirmSelection();
};

}  // namespace game
