#pragma once
// The three waves of a survival stage. Once the stage starts: for each wave, its camera, its
// announcement, its zombies from the pool one every half second at random points, a wait for as
// many kills as the wave had zombies, then its coins. After the third wave the stage's end object
// is switched on (unless the hero is dead).
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class WaveSpawner : public zs::ComponentT<WaveSpawner> {
  public:
    static constexpr double kFirstDelay = 3;
    static constexpr double kSpawnGap = 0.5;
    static constexpr double kBeforeEnd = 3;

    std::vector<zs::Ref<zs::GameObject>> wave1SpawnPoints, wave2SpawnPoints, wave3SpawnPoints;
    int wave1Zombies = 0, wave2Zombies = 0, wave3Zombies = 0;
    float delayBetweenWaves = 5;
    float postWaveDelay = 2;
    zs::Ref<zs::AudioSource> audioSource;
    zs::ClipRef wave1Clip, wave2Clip, wave3Clip;
    zs::Ref<zs::GameObject> camera1, camera2, camera3;
    zs::Ref<zs::GameObject> coinsTocollect1, coinsTocollect2, coinsTocollect3;
    zs::Ref<zs::GameObject> endTrig;
    /// 0, 1, 2 while the waves run; 3 once all are done.
    int currentWave = 0;

    void Start() override { StartRoutine(StartWithDelay(kFirstDelay), "StartWithDelay"); }

    zs::Routine StartWithDelay(double delay);
    zs::Routine SpawnWaves();
    void ActivateCameraForCurrentWave();
    void PlayWaveStartSound();
    zs::Routine SpawnWave(int numberOfZombies);
    void ActivateCoinsForCurrentWave();
    zs::Routine WaitUntilAllZombiesKilled();
    void StartEndTrigger();
    /// The zombie count of the running wave (0 past the third).
    int CurrentWaveZombies() const;

  private:
    static void Activate(const zs::Ref<zs::GameObject>& obj) {
        if (obj) obj->SetActive(true);
    }
};

}  // namespace game
