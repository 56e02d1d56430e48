#pragma once
// Per-subsystem registration of game component types; RegisterGameTypes calls them all.
namespace zs {
class Registry;
}

namespace game {
void RegisterFlowTypes(zs::Registry& r);     // game/flow, game/economy, game/save
void RegisterPlayerTypes(zs::Registry& r);   // game/player
void RegisterPoolTypes(zs::Registry& r);     // game/pools
void RegisterSupportTypes(zs::Registry& r);  // audio, camera, heroes, frontend, survival, world, ads
}  // namespace game

#include <nlohmann/json.hpp>
namespace zs {
class Engine;
}
namespace game {
/// The trace's `hero` {x, y, alive} for the live hero (alive false when none is registered).
void AddHeroEndFields(zs::Engine& engine, nlohmann::ordered_json& end);
}  // namespace game
