// Content names of the zombie components: the behaviour and its companions, the attribute asset,
// the four pools, the spawners, the wave spawner, the animation cues and the level's zombie sweep.
#include "game/GameTypes.h"
#include "game/zombies/FastZombiePool.h"
#include "game/zombies/ObjectPoolSlowStopZombie.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ReturnZombiesOnUnload.h"
#include "game/zombies/WaveSpawner.h"
#include "game/zombies/ZombieAnimCues.h"
#include "game/zombies/ZombieCar.h"
#include "game/zombies/ZombieControl.h"
#include "game/zombies/ZombieFollow.h"
#include "game/zombies/ZombieScriptableObject.h"
#include "game/zombies/ZombieSpawners.h"
#include "platform/core/Registry.h"

namespace game {

// A static member declared in a class needs one definition in the program; these serve the slow
// and stop pools. A second definition in another source file would break the link.
zs::Ref<ObjectPoolSlowZombie> ObjectPoolSlowZombie::instance;
zs::Ref<ObjectPoolStopZombie> ObjectPoolStopZombie::instance;

// The strings are the names content uses, separate from the C++ identifiers: a member can be
// renamed freely if its string stays, while a changed string cuts off content that still uses the
// old one. Members not listed cannot be authored and start from their declared defaults.
void RegisterZombieTypes(zs::Registry& r) {
    r.Add<ZombieScriptableObject>("ZombieScriptableObject")
        .Field("healthNormal", &ZombieScriptableObject::healthNormal)
        .Field("speedX", &ZombieScriptableObject::speedX)
        .Field("zombieSpeedNormal", &ZombieScriptableObject::zombieSpeedNormal)
        .Field("jumpSpeedZ", &ZombieScriptableObject::jumpSpeedZ);

    // Run state such as `zHealth`, `speed`, `isDead` and `target` is left out on purpose of
    // authoring: only set-up values are listed. Content that omits a field gets the class default,
    // for example an `attackDistance` of 9 and a `stoppingDistance` of -1, which never stops the
    // chase.
    r.Add<ZombieControl>("ZombieControl")
        .Field("shadow", &ZombieControl::shadow)
        .Field("attributes", &ZombieControl::attributes)
        .Field("blood", &ZombieControl::blood)
        .Field("zDieAnims", &ZombieControl::zDieAnims)
        .Field("walkOrRun", &ZombieControl::walkOrRun)
        .Field("_character", &ZombieControl::_character)
        .Field("rb", &ZombieControl::rb)
        .Field("cl", &ZombieControl::cl)
        .Field("isBigZombie", &ZombieControl::isBigZombie)
        .Field("isSpecialZombie", &ZombieControl::isSpecialZombie)
        .Field("stoppingDistance", &ZombieControl::stoppingDistance)
        .Field("attackDistance", &ZombieControl::attackDistance)
        .Op("ResetZombie", &ZombieControl::ResetZombie)
        .Op("Jump", &ZombieControl::Jump)
        .Op("ZombieHighJump", &ZombieControl::ZombieHighJump)
        .Op("ResetJump", &ZombieControl::ResetJump)
        .Op("ScreamToPlayer", &ZombieControl::ScreamToPlayer)
        // An authored event names no template: the zombie's own is looked up.
        .Op("OtherFallingZombies", [](ZombieControl& z) {
            // The lookup goes by the zombie's name and yields null when no template of the
            // ordinary pool matches; that null is passed on as it is.
            z.OtherFallingZombies(ZombieControl::DetermineZombieTemplate(z.gameObject()));
        });
    // `speed3` and `target` are not listed because Start fills them, the speed from
    // `zombieScriptableObject`. Without that asset the speed stays 0, and the figure turns to the
    // hero but does not move.
    r.Add<ZombieFollow>("ZombieFollow")
        .Field("stoppingDistance", &ZombieFollow::stoppingDistance)
        .Field("attackDistance", &ZombieFollow::attackDistance)
        .Field("_character", &ZombieFollow::_character)
        .Field("zombieScriptableObject", &ZombieFollow::zombieScriptableObject)
        .Field("zfSource", &ZombieFollow::zfSource)
        .Field("zWins", &ZombieFollow::zWins)
        .Op("ScreamToPlayer", &ZombieFollow::ScreamToPlayer);
    // Has nothing to author: its target is looked up in Start.
    r.Add<ZombieFlip>("ZombieFlip");
    // Left unset, the target is 10 kills.
    r.Add<ZombieManager>("ZombieManager").Field("zombieKillTarget", &ZombieManager::zombieKillTarget);

    // This is the pool that `SpawnPooledAtPoints` draws from, so `ZombieSpawner` and
    // `ZombieSpawnFromScript` produce nothing in a scene where its instance is missing.
    r.Add<ObjectPoolZombie>("ObjectPoolZombie")
        .Field("zombieTemplates", &ObjectPoolZombie::zombieTemplates)
        .Field("zombieAttributes", &ObjectPoolZombie::zombieAttributes)
        .Field("poolStartSize", &ObjectPoolZombie::poolStartSize);
    // `FastZombieSpawner` does not draw on this pool; it instantiates templates of its own, listed
    // under the same field name on a different component.
    r.Add<FastZombiePool>("FastZombiePool")
        .Field("fastZombieTemplates", &FastZombiePool::fastZombieTemplates)
        .Field("fastZombieAttributes", &FastZombiePool::fastZombieAttributes)
        .Field("poolStartSize", &FastZombiePool::poolStartSize);
    // Here the content name differs from the member: both this pool and the stop pool keep their
    // list in `templates`, but content calls it `slowZombieTemplates` here and
    // `stopZombieTemplates` there.
    r.Add<ObjectPoolSlowZombie>("ObjectPoolSlowZombie")
        .Field("slowZombieTemplates", &ObjectPoolSlowZombie::templates)
        .Field("poolStartSize", &ObjectPoolSlowZombie::poolStartSize);
    r.Add<ObjectPoolStopZombie>("ObjectPoolStopZombie")
        .Field("stopZombieTemplates", &ObjectPoolStopZombie::templates)
        .Field("poolStartSize", &ObjectPoolStopZombie::poolStartSize);

    // The operation calls the spawn directly, past the first-entry check. An event can therefore
    // fill the points repeatedly, and because `playerTouchedIt` stays unset, the hero's first
    // entry still spawns afterwards. The same holds for the fast, slow and stop spawners.
    r.Add<ZombieSpawner>("ZombieSpawner")
        .Field("spawnPoints", &ZombieSpawner::spawnPoints)
        .Op("SpawnZombies", &ZombieSpawner::SpawnZombies);
    r.Add<FastZombieSpawner>("FastZombieSpawner")
        .Field("fastZombieSpawnPoints", &FastZombieSpawner::fastZombieSpawnPoints)
        .Field("fastZombieTemplates", &FastZombieSpawner::fastZombieTemplates)
        .Op("SpawnZombies", &FastZombieSpawner::SpawnZombies);
    // The slow and stop spawners name their operation after their kind, while the pooled and fast
    // ones both use `SpawnZombies`; a binding moved from one spawner to another has to change with
    // it.
    r.Add<SlowZombieSpawner>("SlowZombieSpawner")
        .Field("slowZombieSpawnPoints", &SlowZombieSpawner::slowZombieSpawnPoints)
        .Field("slowZombieTemplates", &SlowZombieSpawner::slowZombieTemplates)
        .Op("SpawnSlowZombies", &SlowZombieSpawner::SpawnSlowZombies);
    r.Add<StopZombieSpawner>("StopZombieSpawner")
        .Field("stopZombieSpawnPoints", &StopZombieSpawner::stopZombieSpawnPoints)
        .Field("stopZombieTemplates", &StopZombieSpawner::stopZombieTemplates)
        .Op("SpawnStopZombies", &StopZombieSpawner::SpawnStopZombies);
    // There is no operation because the gate starts itself, and its timing is compile-time
    // constants, so content chooses only what appears and where.
    r.Add<ZomGateSpawner>("ZomGateSpawner")
        .Field("zombiez", &ZomGateSpawner::zombiez)
        .Field("spawnPoints", &ZomGateSpawner::spawnPoints);
    // The routine itself is not offered; `SpawnZombiesInSeconds` starts it. `SpawnZombiesHere`
    // makes a single pass and ignores both the duration and the interval.
    r.Add<ZombieSpawnFromScript>("ZombieSpawnFromScript")
        .Field("spawnPoints", &ZombieSpawnFromScript::spawnPoints)
        .Field("spawnDuration", &ZombieSpawnFromScript::spawnDuration)
        .Field("spawnInterval", &ZombieSpawnFromScript::spawnInterval)
        .Op("SpawnZombiesHere", &ZombieSpawnFromScript::SpawnZombiesHere)
        .Op("SpawnZombiesInSeconds", &ZombieSpawnFromScript::SpawnZombiesInSeconds)
        .Op("TakePlayersCntrl", &ZombieSpawnFromScript::TakePlayersCntrl)
        .Op("GivePlyrsContrls", &ZombieSpawnFromScript::GivePlyrsContrls);
    r.Add<ZombieCar>("ZombieCar").Field("ZCarAudio", &ZombieCar::ZCarAudio);
    r.Add<ZombieSwatTruck>("ZombieSwatTruck").Field("zTruckDirector", &ZombieSwatTruck::zTruckDirector);

    // The waves are written out as parallel fields, with points, zombies, clip, camera and coins
    // for each of the three. Another wave needs an entry in each of these groups.
    r.Add<WaveSpawner>("WaveSpawner")
        .Field("wave1SpawnPoints", &WaveSpawner::wave1SpawnPoints)
        .Field("wave2SpawnPoints", &WaveSpawner::wave2SpawnPoints)
        .Field("wave3SpawnPoints", &WaveSpawner::wave3SpawnPoints)
        .Field("wave1Zombies", &WaveSpawner::wave1Zombies)
        .Field("wave2Zombies", &WaveSpawner::wave2Zombies)
        .Field("wave3Zombies", &WaveSpawner::wave3Zombies)
        .Field("delayBetweenWaves", &WaveSpawner::delayBetweenWaves)
        .Field("postWaveDelay", &WaveSpawner::postWaveDelay)
        .Field("audioSource", &WaveSpawner::audioSource)
        .Field("wave1Clip", &WaveSpawner::wave1Clip)
        .Field("wave2Clip", &WaveSpawner::wave2Clip)
        .Field("wave3Clip", &WaveSpawner::wave3Clip)
        .Field("camera1", &WaveSpawner::camera1)
        .Field("camera2", &WaveSpawner::camera2)
        .Field("camera3", &WaveSpawner::camera3)
        .Field("coinsTocollect1", &WaveSpawner::coinsTocollect1)
        .Field("coinsTocollect2", &WaveSpawner::coinsTocollect2)
        .Field("coinsTocollect3", &WaveSpawner::coinsTocollect3)
        .Field("endTrig", &WaveSpawner::endTrig)
        .Op("ActivateCameraForCurrentWave", &WaveSpawner::ActivateCameraForCurrentWave)
        .Op("PlayWaveStartSound", &WaveSpawner::PlayWaveStartSound)
        .Op("ActivateCoinsForCurrentWave", &WaveSpawner::ActivateCoinsForCurrentWave)
        .Op("StartEndTrigger", &WaveSpawner::StartEndTrigger);

    // Field names belong to their component, so this type and the next can both use `thisAnim`.
    r.Add<ZombieSetAnyAnim>("ZombieSetAnyAnim").Field("thisAnim", &ZombieSetAnyAnim::thisAnim);
    r.Add<ZombieSetAnyAnimOnEnable>("ZombieSetAnyAnimOnEnable")
        .Field("thisAnim", &ZombieSetAnyAnimOnEnable::thisAnim);
    r.Add<ZombieStandAnim>("ZombieStandAnim").Field("_character", &ZombieStandAnim::_character);
    r.Add<ZombieWinTalkRand>("ZombieWinTalkRand")
        .Field("zSourceTalk", &ZombieWinTalkRand::zSourceTalk)
        .Field("ztalks", &ZombieWinTalkRand::ztalks)
        .Op("ZombieWins", &ZombieWinTalkRand::ZombieWins);

    // Registered without fields or operations, which still lets content place the component by
    // name.
    r.Add<ReturnZombiesOnUnload>("ReturnZombiesOnUnload");
}

}  // namespace game
