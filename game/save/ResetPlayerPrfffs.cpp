/*
 * Wipes all stored preferences by handing the engine's store and log to WipeAllPrefs.
 */
#include "game/save/ResetPlayerPrfffs.h"

#include "game/save/ProgressReset.h"
#include "platform/engine/Engine.h"

namespace game {

void ResetPlayerPrfffs::ResetPrefs() { WipeAllPrefs(engine().prefs(), engine().log()); }

}  // namespace game
