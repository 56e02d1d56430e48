#pragma once
// Where zombies come from in a street level. Trigger spawners fill their spawn points once when
// the hero walks in: from the zombie pool (`ZombieSpawner`) or as new copies of their own
// templates (fast, slow, stop). A gate makes one copy a second for a few seconds from its start;
// `ZombieSpawnFromScript` fills its points from the pool whenever authored events ask.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// One zombie from the pool at each point, in array order, placed at the point's pose; a point
/// for which the pool hands out nothing is skipped.
void SpawnPooledAtPoints(const std::vector<zs::Ref<zs::GameObject>>& points);
/// At each point (an empty entry is skipped) a new copy of a template drawn from `templates`
/// (an empty draw is skipped), at the point's pose.
void SpawnCopiesAtPoints(const std::vector<zs::Ref<zs::GameObject>>& points,
                         const std::vector<zs::Ref<zs::GameObject>>& templates);

/// Whether a trigger entry is the hero's first: sets `touched` then.
bool FirstHeroEntry(bool& touched, const zs::Collider2D& other);

class ZombieSpawner : public zs::ComponentT<ZombieSpawner> {
  public:
    std::vector<zs::Ref<zs::GameObject>> spawnPoints;
    bool playerTouchedIt = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override {
        if (FirstHeroEntry(playerTouchedIt, other)) SpawnZombies();
    }
    void SpawnZombies() { SpawnPooledAtPoints(spawnPoints); }
};

class FastZombieSpawner : public zs::ComponentT<FastZombieSpawner> {
  public:
    std::vector<zs::Ref<zs::GameObject>> fastZombieSpawnPoints;
    std::vector<zs::Ref<zs::GameObject>> fastZombieTemplates;
    bool playerTouchedIt = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override {
        if (FirstHeroEntry(playerTouchedIt, other)) SpawnZombies();
    }
    void SpawnZombies() { SpawnCopiesAtPoints(fastZombieSpawnPoints, fastZombieTemplates); }
};

class SlowZombieSpawner : public zs::ComponentT<SlowZombieSpawner> {
  public:
    std::vector<zs::Ref<zs::GameObject>> slowZombieSpawnPoints;
    std::vector<zs::Ref<zs::GameObject>> slowZombieTemplates;
    bool playerTouchedIt = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override {
        if (FirstHeroEntry(playerTouchedIt, other)) SpawnSlowZombies();
    }
    void SpawnSlowZombies() { SpawnCopiesAtPoints(slowZombieSpawnPoints, slowZombieTemplates); }
};

class StopZombieSpawner : public zs::ComponentT<StopZombieSpawner> {
  public:
    std::vector<zs::Ref<zs::GameObject>> stopZombieSpawnPoints;
    std::vector<zs::Ref<zs::GameObject>> stopZombieTemplates;
    bool playerTouchedIt = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override {
        if (FirstHeroEntry(playerTouchedIt, other)) SpawnStopZombies();
    }
    void SpawnStopZombies() { SpawnCopiesAtPoints(stopZombieSpawnPoints, stopZombieTemplates); }
};

/// From its start: one new zombie a second, the first 3.5 s in, until 12.5 s: nine zombies.
class ZomGateSpawner : public zs::ComponentT<ZomGateSpawner> {
  public:
    static constexpr double kFirstSpawn = 3.5;
    static constexpr double kSpawnEvery = 1.0;
    static constexpr double kSpawnFor = 12.5;

    std::vector<zs::Ref<zs::GameObject>> zombiez;
    std::vector<zs::Ref<zs::GameObject>> spawnPoints;

    void Start() override;
    /// A copy of a random template at a random point (drawn independently), with the gate's rotation.
    void SpawnNewZombie();
    zs::Routine SpawnForTwelveSeconds();
};

/// Filled by authored events: once, or every `spawnInterval` seconds for `spawnDuration` seconds.
class ZombieSpawnFromScript : public zs::ComponentT<ZombieSpawnFromScript> {
  public:
    std::vector<zs::Ref<zs::GameObject>> spawnPoints;
    float spawnDuration = 10;
    float spawnInterval = 1;

    void SpawnZombiesHere() { SpawnPooledAtPoints(spawnPoints); }
    void SpawnZombiesInSeconds();
    zs::Routine SpawnZombiesRoutine();
    /// Takes the hero's on-screen controls away (the in-game menu's hand-over).
    void TakePlayersCntrl();
    void GivePlyrsContrls();
};

}  // namespace game
