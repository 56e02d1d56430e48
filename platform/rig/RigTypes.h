#pragma once
// Content names of the character rig's components.
namespace zs {
class Registry;
void RegisterRigTypes(Registry& r);
}  // namespace zs
