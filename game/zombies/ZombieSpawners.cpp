/*
 * Turns spawn points into zombies by two routes: copies handed out by the zombie pool and then
 * moved into place, or new copies instantiated at the point. Trigger spawners use one of the
 * routes on the hero's first entry, the gate runs a repeating call that a routine later cancels,
 * and the scripted spawner repeats the pooled route in a routine. A missing pool, point or
 * template skips that spawn without an error or a retry.
 */
#include "game/zombies/ZombieSpawners.h"

#include "game/player/SceneOps.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
void Place(zs::GameObject& zombie, const zs::Transform& at, float rotation) {
    zombie.transform().SetPosition(at.position());
    zombie.transform().SetRotation(rotation);
}
}  // namespace

// The flag belongs to the calling spawner and is not cleared here, so later entries return false.
bool FirstHeroEntry(bool& touched, const zs::Collider2D& other) {
    if (touched || !other.gameObject().CompareTag("Player")) return false;
    touched = true;
    return true;
}

void SpawnPooledAtPoints(const std::vector<zs::Ref<zs::GameObject>>& points) {
    ObjectPoolZombie* pool = ObjectPoolZombie::instance.get();
    if (!pool) return;
    for (const auto& point : points) {
        if (!point) continue;
        const zs::GameObject* t = pool->GetRandomZombieTemplate();
        zs::GameObject* zombie = pool->GetZombie(t);
        if (!zombie) continue;
        Place(*zombie, point->transform(), point->transform().rotation());
    }
}

void SpawnCopiesAtPoints(const std::vector<zs::Ref<zs::GameObject>>& points,
                         const std::vector<zs::Ref<zs::GameObject>>& templates) {
    if (templates.empty()) return;
    zs::Engine& eng = zs::engine();
    for (const auto& point : points) {
        if (!point) continue;
        // Drawn anew for each point, so several points may get the same template; an empty slot
        // uses up the draw and leaves its point without a zombie.
        const zs::GameObject* t = templates[eng.random().Range(0, static_cast<int>(templates.size()))].get();
        if (!t) continue;
        eng.Instantiate(*t, point->transform().position(), point->transform().rotation());
    }
}

// ---- gate -------------------------------------------------------------------------------------------

void ZomGateSpawner::Start() {
    InvokeRepeating(
        "SpawnNewZombie", [this] { SpawnNewZombie(); }, kFirstSpawn, kSpawnEvery);
    StartRoutine(SpawnForTwelveSeconds(), "SpawnForTwelveSeconds");
}

void ZomGateSpawner::SpawnNewZombie() {
    if (zombiez.empty() || spawnPoints.empty()) return;
    zs::Engine& eng = engine();
    const int pick = eng.random().Range(0, static_cast<int>(zombiez.size()));
    const int at = eng.random().Range(0, static_cast<int>(spawnPoints.size()));
    const zs::GameObject* t = zombiez[pick].get();
    const zs::GameObject* point = spawnPoints[at].get();
    if (!t || !point) return;
    eng.Instantiate(*t, point->transform().position(), transform().rotation());
}

zs::Routine ZomGateSpawner::SpawnForTwelveSeconds() {
    // The tenth repeat falls due at 3.5 + 9 * 1 = 12.5 s, the moment this wait ends, so the gate's
    // count of nine relies on the cancel coming first.
    co_await zs::Wait(kSpawnFor);
    CancelInvoke();
}

// ---- script -------------------------------------------------------------------------------------------

void ZombieSpawnFromScript::SpawnZombiesInSeconds() {
    StartRoutine(SpawnZombiesRoutine(), "SpawnZombiesRoutine");
}

zs::Routine ZombieSpawnFromScript::SpawnZombiesRoutine() {
    // Game time is a sum of frame times: a pass due exactly at the end must not slip in.
    const double end = engine().time().time() + spawnDuration - 1e-6;
    // With a duration of 10 and an interval of 1, passes fall at 0, 1, ... 9 s: ten in all, since
    // the one due at 10 s fails this test.
    while (engine().time().time() < end) {
        SpawnZombiesHere();
        co_await zs::Wait(spawnInterval);
    }
}

void ZombieSpawnFromScript::TakePlayersCntrl() { CallSceneOp("InGameMenuManagerVQ", "TakeControls"); }

void ZombieSpawnFromScript::GivePlyrsContrls() { CallSceneOp("InGameMenuManagerVQ", "GiveControls"); }

}  // namespace game
