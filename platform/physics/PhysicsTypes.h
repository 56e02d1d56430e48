#pragma once
// Content names of the physics components.
namespace zs {
class Registry;
void RegisterPhysicsTypes(Registry& r);
}  // namespace zs
