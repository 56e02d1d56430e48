// Skeleton definitions so the tree links until the hero lands; the hero helper replaces this file.
#include "game/player/PlayerManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/core/Engine.h"
#include "game/GameTypes.h"

namespace game {
// Starts empty, so callers that test the reference skip their hero calls.
zs::Ref<VQCharacterController> VQCharacterController::instance;
bool VQCharacterController::stillAlive = true;
bool VQCharacterController::GameOverNow = false;
void VQCharacterController::TerminatePlayer() { zs::Destroy(gameObject()); }
// The object stays in the scene for one more second, unlike with the immediate removal above.
void VQCharacterController::In1secTerminatePlayer() { zs::Destroy(gameObject(), 1.0); }

zs::Ref<PlayerManager> PlayerManager::playerManager;
int PlayerManager::playerNumber = 0;
void PlayerManager::PickThisPlayer(int n) { playerNumber = n; }
// Both spawn calls do nothing here, so no hero is created through them.
void PlayerManager::LoadSelectedPlayer() {}
void PlayerManager::LoadSurvPlayer() {}
void RegisterPlayerTypes(zs::Registry&) {}
void RegisterPoolTypes(zs::Registry&) {}
// Reports a hero that is not alive, with no position.
void AddHeroEndFields(zs::Engine&, nlohmann::ordered_json& end) { end["hero"] = {{"alive", false}}; }
}  // namespace game
