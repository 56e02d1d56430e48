/*
 * Turns the first valid contact with an armed trigger into one run of HandleLevelCompletion, which
 * saves progress, swaps the in-game view for the completion screen and clears away level, hero,
 * stage and coins. Partners such as GameManager are reached through static references that are
 * checked first, so a missing one skips just its own step. LevelNumTxtSc::levelNumberShow decides
 * which level is settled and must still hold its number then.
 */
#include "game/flow/EndTrigger.h"

#include <vector>

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelNumTxtSc.h"
#include "game/flow/StageManager.h"
#include "game/frontend/UnlockLevelsScript.h"
#include "game/player/VQCharacterController.h"
#include "game/pools/ObjectPools.h"
#include "game/survival/StopWatcher.h"
#include "game/world/DriveByCar.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

int EndTrigger::completions = 0;

void EndTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    if (!trigIsOn) return;
    const zs::GameObject& g = other.gameObject();
    if (!g.CompareTag("Player") && !g.CompareTag("CarBullet") && !g.CompareTag("movingCar")) return;
    // Disarmed before the work starts, so a second collider, such as another bullet, cannot settle
    // the level again.
    trigIsOn = false;
    HandleLevelCompletion();
}

void EndTrigger::HandleLevelCompletion() {
    // A dead hero's car reaching the end completes nothing; the trigger stays disarmed.
    if (GameManager::gameManager && GameManager::gameManager->playerDead) return;
    if (StopWatcher::instance) StopWatcher::instance->StopStopwatch();
    UnlockNextLevel();
    // Needed when this method is called by name and not through the trigger.
    trigIsOn = false;
    // Replaces whatever SetCurrentLevelIndex stored before.
    currentLevelIndex = LevelNumTxtSc::levelNumberShow;
    if (UnlockLevelsScript::instance) UnlockLevelsScript::instance->CompleteLevel(currentLevelIndex);
    engine().ui().Show("EnergyStrikeBlast", kUiCategory);
    engine().ui().Hide("InGame", kUiCategory);
    if (GameManager::gameManager) GameManager::gameManager->ShowALevelComplete();
    if (DestroyLevel::destroyLevel) DestroyLevel::destroyLevel->TerminateLevel();
    if (VQCharacterController::instance) VQCharacterController::instance->TerminatePlayer();
    if (StageManager::stageManager) StageManager::stageManager->UnloadCurrentStage();
    if (SoundManager::soundManager) {
        SoundManager::soundManager->PlayGangsta();
        SoundManager::soundManager->PlayCrowd();
    }
    if (DriveByCar::instance) DriveByCar::instance->DestroyDriveByCar();
    if (Coins::coinsScript) Coins::coinsScript->CompleteLevel();
    ReturnAllCoinsToPool();
    ++completions;
    // Last, because the steps above still run on this object.
    zs::Destroy(gameObject());
}

// Only a level at or beyond ReachedIndex unlocks something. With ReachedIndex 5, finishing level 5
// stores 6 and raises UnlockedLevel by one; playing level 5 again finds 5 < 6 and returns.
void EndTrigger::UnlockNextLevel() {
    const int n = LevelNumTxtSc::levelNumberShow;
    zs::Prefs& prefs = engine().prefs();
    if (n < prefs.GetInt("ReachedIndex")) return;  // completed before: unlocks nothing
    prefs.SetInt("ReachedIndex", n + 1);
    prefs.SetInt("UnlockedLevel", prefs.GetInt("UnlockedLevel", 1) + 1);
    prefs.SetInt("NextLevelJustUnlocked", 1);
    prefs.Save();
}

void EndTrigger::ReturnAllCoinsToPool() {
    ObjectPoolCoin* pool = ObjectPoolCoin::instance.get();
    if (!pool) return;
    // Every coin the pool handed out that is still in play goes back; the queue itself only holds
    // coins that are already back. Collected first, so the queue is not changed while it is walked.
    std::vector<zs::Ref<zs::GameObject>> active;
    for (const auto& coin : pool->copies())
        if (coin && coin->activeInHierarchy() && !PoolQueue::IsQueued(*coin)) active.push_back(coin);
    for (auto& coin : active)
        if (coin) pool->ReturnCoin(*coin);
}

// Matches by name prefix, and the first hit in list order wins: with templates Zombie and then
// ZombieBig, a copy named ZombieBig 2 yields Zombie. Longer names therefore belong first. Gives
// nullptr when no name fits.
const zs::GameObject* EndTrigger::DetermineZombieTemplate(const zs::GameObject& zombie) const {
    if (!ObjectPoolZombie::instance) return nullptr;
    for (const auto& t : ObjectPoolZombie::instance->zombieTemplates)
        if (t && zombie.name().rfind(t->name(), 0) == 0) return t.get();
    return nullptr;
}

// Not part of HandleLevelCompletion. The zombies are collected first and each reference is checked
// again before its return.
void EndTrigger::ReturnAllZombiesToPool() {
    if (!ObjectPoolZombie::instance) return;
    std::vector<zs::Ref<zs::GameObject>> zombies;
    for (ZombieControl* z : engine().FindObjectsOfType<ZombieControl>())
        zombies.emplace_back(&z->gameObject());
    for (auto& z : zombies)
        if (z) ObjectPoolZombie::instance->ReturnZombie(*z, DetermineZombieTemplate(*z));
}

}  // namespace game
