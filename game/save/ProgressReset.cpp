#include "game/save/ProgressReset.h"

#include "game/save/PrefKeys.h"
#include "platform/base/Log.h"
#include "platform/prefs/Prefs.h"

namespace game {

void WriteProgressResetKeys(zs::Prefs& prefs) {
    prefs.SetInt("UnlockedLevel", 1);
    prefs.SetInt("ReachedIndex", 1);
    prefs.SetInt("NextLevelJustUnlocked", 0);
    prefs.SetInt("SelectedHero", 1);
    prefs.SetInt("SurvivalCount", 0);
    // Only the first fifty levels: the later levels keep their stars and tickets.
    for (int n = 1; n <= 50; ++n) {
        prefs.SetInt(prefkeys::LevelStars(n), 0);
        prefs.DeleteKey(prefkeys::SurvivalTicket(n));
    }
}

void WipeAllPrefs(zs::Prefs& prefs, zs::Log& log) {
    prefs.DeleteAll();
    log.Info("Preferences reset");
}

}  // namespace game
