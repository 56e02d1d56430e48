#pragma once
// Calls an operation of a registered component type on the first live instance in the scene, by
// the names content uses. For the in-game menu, whose class the hero code does not include: the
// call works once such a component is registered and present, and does nothing before.
#include <string_view>

#include "platform/core/Registry.h"

namespace game {

/// Returns false (and does nothing) when the type or operation is unknown or no live instance exists.
bool CallSceneOp(std::string_view type, std::string_view op, const zs::Arg& arg = {});

}  // namespace game
