#pragma once
// Content names of the camera rig's components.
namespace zs {
class Registry;
void RegisterCameraTypes(Registry& r);
}  // namespace zs
