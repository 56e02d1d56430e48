// The one list of the game's folders that register component types.
#include "game/GameTypes.h"

#include "game/GameSetup.h"
#include "platform/core/Registry.h"
#include "platform/modules/Modules.h"

namespace game {

// The flag makes repeated calls harmless, but it is a plain bool, so the first call must not race
// with another thread.
void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    zs::Registry& r = zs::Registry::Instance();
    // A component folder missing from this list leaves its types out of the registry, so a new
    // folder needs its call here.
    zs::RegisterModuleTypes(r);
    RegisterFlowTypes(r);
    RegisterEconomyTypes(r);
    RegisterSaveTypes(r);
    RegisterPlayerTypes(r);
    RegisterPoolTypes(r);
    RegisterAudioTypes(r);
    RegisterAdTypes(r);
    RegisterCameraTypes(r);
    RegisterHeroTypes(r);
    RegisterFrontendTypes(r);
    RegisterSurvivalTypes(r);
    RegisterWorldTypes(r);
    RegisterZombieTypes(r);
}

}  // namespace game
