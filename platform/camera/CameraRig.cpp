// Placeholder until the camera rig lands.
#include "platform/camera/CameraRig.h"
#include "platform/content/Registry.h"
namespace zs {
void CameraView::OnEnable() {}
void CameraView::OnDisable() {}
void CameraRig::LateUpdate(double) {}
void RegisterCameraTypes(Registry&) {}
}  // namespace zs
