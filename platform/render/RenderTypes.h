#pragma once
// Content names of the presentation components the backend draws.
namespace zs {
class Registry;
void RegisterRenderTypes(Registry& r);
}  // namespace zs
