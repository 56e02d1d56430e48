#pragma once
// The one list above every engine module: registers the component types of each module.
namespace zs {

class Registry;

/// Registers the component types of every engine module with `r` (once; later calls do nothing).
void RegisterModuleTypes(Registry& r);
/// The same, with the process's registry.
void RegisterModuleTypes();

}  // namespace zs
