// Content names of the world's props and vehicles.
#include "game/GameTypes.h"
#include "game/world/DelayForElements.h"
#include "game/world/DriveByCar.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterWorldTypes(zs::Registry& r) {
    r.Add<DriveByCar>("DriveByCar").Op("DestroyDriveByCar", &DriveByCar::DestroyDriveByCar);
    r.Add<DelayForElements>("DelayForElements").Op("ContinueToAds", &DelayForElements::ContinueToAds);
}

}  // namespace game
