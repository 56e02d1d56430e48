/*
 * Gathers the modules' separate registration functions behind one call, so a caller needs just a
 * Registry.
 */
#include "platform/modules/Modules.h"

#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/rig/RigTypes.h"
#include "platform/ui/UiTypes.h"

namespace zs {

void RegisterModuleTypes(Registry& r) {
    // Holds the address of the registry served last; an immediate repeat with the same one returns
    // before registering its types twice.
    static Registry* done = nullptr;
    if (done == &r) return;
    done = &r;
    RegisterPhysicsTypes(r);
    RegisterUiTypes(r);
    RegisterAnimTypes(r);
    RegisterCameraTypes(r);
    RegisterAudioTypes(r);
    RegisterRenderTypes(r);
    RegisterRigTypes(r);
}

void RegisterModuleTypes() { RegisterModuleTypes(Registry::Instance()); }

}  // namespace zs
