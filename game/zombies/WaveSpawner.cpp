/*
 * Runs three waves as a chain of routines: SpawnWaves starts a spawning routine, waits for it,
 * then waits for the kills before it moves on. All steps choose their camera, clip, points and
 * coins by currentWave, so it may change only after the last step of a wave. Progress is measured
 * by the shared counter Coins::zombieKillCount, which is set back to zero between waves.
 */
#include "game/zombies/WaveSpawner.h"

#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
// Without a game manager the hero counts as alive.
bool HeroDead() { return GameManager::gameManager && GameManager::gameManager->playerDead; }
}  // namespace

zs::Routine WaveSpawner::StartWithDelay(double delay) {
    co_await zs::Wait(delay);
    StartRoutine(SpawnWaves(), "SpawnWaves");
}

int WaveSpawner::CurrentWaveZombies() const {
    switch (currentWave) {
        case 0:
            return wave1Zombies;
        case 1:
            return wave2Zombies;
        case 2:
            return wave3Zombies;
        default:
            return 0;
    }
}

zs::Routine WaveSpawner::SpawnWaves() {
    while (currentWave <= 2) {
        ActivateCameraForCurrentWave();
        PlayWaveStartSound();
        co_await StartRoutine(SpawnWave(CurrentWaveZombies()), "SpawnWave");
        // Zombies killed while the wave is still spawning count too, since the counter is not
        // touched between the two routines.
        co_await StartRoutine(WaitUntilAllZombiesKilled(), "WaitUntilAllZombiesKilled");
        ActivateCoinsForCurrentWave();
        // Raised after the coins, which are chosen by the old value. With the default delays the
        // next wave starts 7 seconds after the last kill: 2 in the wait routine and 5 here.
        currentWave += 1;
        co_await zs::Wait(delayBetweenWaves);
    }
}

void WaveSpawner::ActivateCameraForCurrentWave() {
    if (currentWave == 0) Activate(camera1);
    if (currentWave == 1) Activate(camera2);
    if (currentWave == 2) Activate(camera3);
}

void WaveSpawner::PlayWaveStartSound() {
    if (!audioSource) return;
    const zs::ClipRef* clip = currentWave == 0   ? &wave1Clip
                              : currentWave == 1 ? &wave2Clip
                              : currentWave == 2 ? &wave3Clip
                                                 : nullptr;
    if (clip && *clip) audioSource->PlayOneShot(*clip);
}

zs::Routine WaveSpawner::SpawnWave(int numberOfZombies) {
    // A reference to the member list, so it stays valid across the waits below; currentWave does
    // not change until this routine has ended.
    const std::vector<zs::Ref<zs::GameObject>>& points = currentWave == 0   ? wave1SpawnPoints
                                                         : currentWave == 1 ? wave2SpawnPoints
                                                                            : wave3SpawnPoints;
    for (int i = 0; i < numberOfZombies; ++i) {
        // A spawn the pool cannot serve is skipped but still counts towards the wave.
        if (!points.empty()) {
            const zs::GameObject* point =
                points[engine().random().Range(0, static_cast<int>(points.size()))].get();
            if (ObjectPoolZombie* pool = ObjectPoolZombie::instance.get()) {
                zs::GameObject* zombie = pool->GetZombie(pool->GetRandomZombieTemplate());
                if (zombie && point) {
                    // The zombie comes out of the pool already active, so it is placed after its
                    // enable sequence has run.
                    zombie->transform().SetPosition(point->transform().position());
                    zombie->transform().SetRotation(point->transform().rotation());
                }
            }
        }
        // The gap also follows the last zombie: 10 zombies take 5 seconds.
        co_await zs::Wait(kSpawnGap);
    }
}

void WaveSpawner::ActivateCoinsForCurrentWave() {
    if (currentWave == 0) Activate(coinsTocollect1);
    if (currentWave == 1) Activate(coinsTocollect2);
    if (currentWave == 2) Activate(coinsTocollect3);
}

zs::Routine WaveSpawner::WaitUntilAllZombiesKilled() {
    const int wanted = CurrentWaveZombies();
    while (Coins::zombieKillCount < wanted) {
        if (HeroDead()) co_return;
        co_await zs::NextFrame();
    }
    co_await zs::Wait(postWaveDelay);
    if (currentWave == 0 || currentWave == 1) {
        // Cleared after the delay, so kills made during it do not count towards the next wave. The
        // third wave leaves its count standing.
        Coins::zombieKillCount = 0;
        co_return;
    }
    if (currentWave == 2) {
        co_await zs::Wait(kBeforeEnd);
        StartEndTrigger();
    }
}

void WaveSpawner::StartEndTrigger() {
    // Checked again because the hero may have died in the 5 default seconds since the last kill.
    if (!HeroDead()) Activate(endTrig);
}

}  // namespace game
