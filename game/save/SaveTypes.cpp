// Content names of the saved-progress components.
#include "game/GameTypes.h"
#include "game/save/ResetPlayerPrfffs.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterSaveTypes(zs::Registry& r) {
    r.Add<ResetPlayerPrfffs>("ResetPlayerPrfffs").Op("ResetPrefs", &ResetPlayerPrfffs::ResetPrefs);
}

}  // namespace game
