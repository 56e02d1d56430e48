/*
 * Creates the selected hero at the spawner, in a car seat or at a crash exit point, and lets small
 * components seat, remove or look up a hero. Spawns by number go through one check of the shared
 * static number against the template list, while survival draws at random from its own list. The
 * seat and the exit point share one reference, so the last lookup decides where a thrown hero
 * appears. The spawner must have started before other components can reach it through its static
 * reference.
 */
#include "game/player/PlayerManager.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<PlayerManager> PlayerManager::playerManager;
int PlayerManager::playerNumber = 0;
zs::Ref<FindPlayerTarget> FindPlayerTarget::instance;

// Starting also resets the selection, so a number picked before this runs is lost.
void PlayerManager::Start() {
    playerManager = this;
    playerNumber = 0;
}

// The bounds are tested before the element is read: with three templates, -1 and 3 fail without
// touching the vector, and 0 to 2 pass only if their reference is set.
bool PlayerManager::HasPlayer(int numbr) const {
    return numbr >= 0 && numbr < static_cast<int>(player.size()) && player[numbr];
}

zs::GameObject* PlayerManager::Selected() {
    if (HasPlayer(playerNumber)) return player[playerNumber].get();
    engine().log().Error("PlayerManager: no hero template for hero " + std::to_string(playerNumber));
    return nullptr;
}

void PlayerManager::LoadSelectedPlayer() {
    GameManager::playForCar = false;
    if (zs::GameObject* t = Selected()) engine().Instantiate(*t, transform().position(), 0);
}

void PlayerManager::LoadSurvPlayer() {
    GameManager::playForCar = false;
    if (playerForSurvival.empty()) return;
    const int i = engine().random().Range(0, static_cast<int>(playerForSurvival.size()));
    if (zs::GameObject* t = playerForSurvival[i].get()) engine().Instantiate(*t, transform().position(), 0);
}

void PlayerManager::FindPlayerTransform() { crashDriver = engine().FindWithTag("ExpTransform"); }

void PlayerManager::FindDriverTransform() { crashDriver = engine().FindWithTag("DriverSeat"); }

void PlayerManager::ThrowPlayerFromCar() {
    GameManager::playForCar = false;
    StartRoutine(ThrowPlayerNow(), "ThrowPlayerNow");
}

// The exit point is read after the first wait, so a lookup made during those 0.25 s still counts;
// without one the spawner's own position serves. The waits add up to 0.45 s before the throw.
zs::Routine PlayerManager::ThrowPlayerNow() {
    co_await zs::Wait(0.25);
    zs::GameObject* t = Selected();
    if (!t) co_return;
    const zs::Vec2 at = crashDriver ? crashDriver->transform().position() : transform().position();
    engine().Instantiate(*t, at, 0);
    co_await zs::Wait(0.15);  // the new hero registers itself at its first frame meanwhile
    if (auto& gm = GameManager::gameManager) gm->FindThePlayer();
    co_await zs::Wait(0.05);
    if (auto& hero = VQCharacterController::instance) hero->ThrowPlayer();
}

void PlayerManager::GetDriverNow() {
    FindDriverTransform();
    GameManager::playForCar = true;
    GameManager::playerIsBig = false;
    zs::GameObject* t = Selected();
    if (!t || !crashDriver) return;
    zs::GameObject& hero = engine().Instantiate(*t, &crashDriver->transform(), false);
    // Clearing the local pose puts the hero exactly on the seat, whatever pose its template
    // carries.
    hero.transform().SetLocalPosition({0, 0});
    hero.transform().SetLocalRotation(0);
    hero.transform().SetLocalScale({1, 1});
}

void DriverPlayer::Start() {
    if (auto& pm = PlayerManager::playerManager) pm->FindDriverTransform();
}

void DriverPlayer::GetANewDriver() {
    if (auto& pm = PlayerManager::playerManager) pm->GetDriverNow();
}

void DestroyExtraPlayer::Start() {
    if (auto& hero = VQCharacterController::instance) hero->TerminatePlayer();
}

void DesTroyPlayerForTruckFight::Start() {
    if (auto& hero = VQCharacterController::instance) hero->TerminatePlayer();
}

void FindPlayuerAtGmgr::Awake() { playerLayer_ = engine().physics().NameToLayer("Player"); }

void FindPlayuerAtGmgr::OnTriggerEnter2D(zs::Collider2D& other) {
    if (isActiveNow || other.gameObject().layer() != playerLayer_) return;
    // Set before the lookup, so further contacts return at once.
    isActiveNow = true;
    if (auto& gm = GameManager::gameManager) gm->FindThePlayer();
    gameObject().SetActive(false);
}

void FindPlayerTarget::FindPlayerAndFollow() { PlayerTarg = engine().FindWithTag("Player"); }

}  // namespace game
