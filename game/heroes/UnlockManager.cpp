#include "game/heroes/UnlockManager.h"

#include <algorithm>

#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<UnlockManager> UnlockManager::Instance;

void UnlockManager::Awake() {
    if (Instance) {
        zs::Destroy(gameObject());
        return;
    }
    Instance = this;
}

bool UnlockManager::IsHeroTemporarilyUnlocked(int heroNumber) const {
    return std::find(temporarilyUnlockedHeroes.begin(), temporarilyUnlockedHeroes.end(), heroNumber) !=
           temporarilyUnlockedHeroes.end();
}

void UnlockManager::RelockAfterUse() {
    auto it =
        std::find(temporarilyUnlockedHeroes.begin(), temporarilyUnlockedHeroes.end(), currentHeroNumber);
    if (it == temporarilyUnlockedHeroes.end()) return;
    temporarilyUnlockedHeroes.erase(it);
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt(prefkeys::Hero(currentHeroNumber), 0);
    prefs.Save();
}

}  // namespace game
