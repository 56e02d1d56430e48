#pragma once
// Content names of the animation components.
namespace zs {
class Registry;
void RegisterAnimTypes(Registry& r);
}  // namespace zs
