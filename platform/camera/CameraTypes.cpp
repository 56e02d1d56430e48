// Content names of the camera rig's components.
#include "platform/camera/CameraTypes.h"

#include "platform/camera/CameraRig.h"
#include "platform/core/Registry.h"

namespace zs {

// Ties the strings used in content to members. A binding finds its component and operation by
// these names, so renaming one breaks the content that uses it.
void RegisterCameraTypes(Registry& r) {
    r.Add<CameraView>("CameraView")
        .Field("priority", &CameraView::priority)
        .Field("follow", &CameraView::follow)
        .Field("offset", &CameraView::offset)
        .Field("orthoSize", &CameraView::orthoSize)
        .Field("confine", &CameraView::confine)
        .Field("confineMin", &CameraView::confineMin)
        .Field("confineMax", &CameraView::confineMax)
        .Field("blendTime", &CameraView::blendTime);
    // GenerateImpulse is overloaded, so each cast picks one form: the first operation takes no
    // argument and fires at force 1, the second takes the force.
    r.Add<ImpulseSource>("ImpulseSource")
        .Field("amplitude", &ImpulseSource::amplitude)
        .Field("duration", &ImpulseSource::duration)
        .Op("GenerateImpulse", static_cast<void (ImpulseSource::*)()>(&ImpulseSource::GenerateImpulse))
        .Op("GenerateImpulseWithForce",
            static_cast<void (ImpulseSource::*)(float)>(&ImpulseSource::GenerateImpulse));
}

}  // namespace zs
