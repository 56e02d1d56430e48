#pragma once
// Registration of the engine's own component types, one function per module.
namespace zs {
class Registry;
void RegisterPhysicsTypes(Registry& r);
void RegisterUiTypes(Registry& r);
void RegisterAnimTypes(Registry& r);
void RegisterCameraTypes(Registry& r);
void RegisterAudioTypes(Registry& r);
void RegisterRenderTypes(Registry& r);
void RegisterRigTypes(Registry& r);
}  // namespace zs
