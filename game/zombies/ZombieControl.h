#pragma once
// The zombie behaviour. (Minimal: marks zombie objects so the level end can return them.)
#include "platform/core/Component.h"

namespace game {

class ZombieControl : public zs::ComponentT<ZombieControl> {};

}  // namespace game
