#pragma once
// Content names of the UI components.
namespace zs {
class Registry;
void RegisterUiTypes(Registry& r);
}  // namespace zs
