#include "game/save/ResetPlayerPrfffs.h"

#include "game/save/ProgressReset.h"
#include "platform/core/Engine.h"

namespace game {

void ResetPlayerPrfffs::ResetPrefs() { WipeAllPrefs(engine().prefs(), engine().log()); }

}  // namespace game
