/*
 * Keeps the level buttons in step with the stored "UnlockedLevel" count. CompleteLevel raises the
 * count when needed and then refreshes the buttons, as Awake does once at start.
 */
#include "game/frontend/UnlockLevelsScript.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<UnlockLevelsScript> UnlockLevelsScript::instance;

void UnlockLevelsScript::Awake() {
    // The first instance stays; a later one removes its whole game object and leaves the buttons
    // alone.
    if (instance) {
        zs::Destroy(gameObject());
        return;
    }
    instance = this;
    CheckLevelUnlocks();
}

void UnlockLevelsScript::CheckLevelUnlocks() {
    const int unlocked = engine().prefs().GetInt("UnlockedLevel", 1);
    for (int i = 0; i < static_cast<int>(lvButtons.size()); ++i) {
        zs::Button* button = lvButtons[i].get();
        if (!button) continue;
        // Indices start at 0 and the count at 1: a count of 3 enables indices 0, 1 and 2. The
        // second test keeps the first level open even for a stored 0.
        const bool on = i < unlocked || i == 0;
        button->interactable = on;
        if (zs::Text* label = button->gameObject().GetComponentInChildren<zs::Text>(true))
            label->gameObject().SetActive(on);
    }
}

void UnlockLevelsScript::CompleteLevel(int levelIndex) {
    zs::Prefs& prefs = engine().prefs();
    // Replaying never lowers the count: with 5 stored, completing level 2 changes nothing here,
    // while completing level 5 stores 6.
    if (prefs.GetInt("UnlockedLevel", 1) < levelIndex + 1) {
        prefs.SetInt("UnlockedLevel", levelIndex + 1);
        prefs.SetInt("NextLevelJustUnlocked", 1);
    }
    prefs.SetInt("LastCompletedLevel", levelIndex);
    prefs.Save();
    CheckLevelUnlocks();
}

}  // namespace game
