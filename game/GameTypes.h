#pragma once
// The game's component types, registered folder by folder: each folder's own unit
// (game/<folder>/<Folder>Types.cpp) lists its types, and RegisterGameTypes (GameTypes.cpp) names
// every folder.
namespace zs {
class Engine;
class Registry;
class TraceFields;
}  // namespace zs

namespace game {

void RegisterAdTypes(zs::Registry& r);        // game/ads
void RegisterAudioTypes(zs::Registry& r);     // game/audio
void RegisterCameraTypes(zs::Registry& r);    // game/camera
void RegisterEconomyTypes(zs::Registry& r);   // game/economy
void RegisterFlowTypes(zs::Registry& r);      // game/flow
void RegisterFrontendTypes(zs::Registry& r);  // game/frontend
void RegisterHeroTypes(zs::Registry& r);      // game/heroes
void RegisterPlayerTypes(zs::Registry& r);    // game/player
void RegisterPoolTypes(zs::Registry& r);      // game/pools
void RegisterSaveTypes(zs::Registry& r);      // game/save
void RegisterSurvivalTypes(zs::Registry& r);  // game/survival
void RegisterWorldTypes(zs::Registry& r);     // game/world
void RegisterZombieTypes(zs::Registry& r);    // game/zombies

/// The trace's `hero` {x, y, alive} for the live hero (alive false when none is registered).
void AddHeroEndFields(zs::Engine& engine, zs::TraceFields& end);

}  // namespace game
