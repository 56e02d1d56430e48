/*
 * Refreshes the shared bonus on each enable; with no current level the previous value stays.
 */
#include "game/economy/CoinsToEarn.h"

#include "game/flow/LevelManagerScript.h"
#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<CoinsToEarn> CoinsToEarn::instance;
int CoinsToEarn::coinsBonus = 0;

void CoinsToEarn::OnEnable() {
    const auto& table = LevelManagerScript::Instance;
    if (!table || !table->currentLevel) return;
    const auto* level = table->currentLevel;
    // A bonus saved for this level number wins over the table's CoinsBonus, the fallback.
    coinsBonus = engine().prefs().GetInt(prefkeys::BonusLevel(level->LevelNumber), level->CoinsBonus);
}

}  // namespace game
