/*
 * Offers named, argument-free calls for effects, voices and music, so that callers and content
 * need not know clips or sources. Most are one-line wrappers over a few private helpers that deal
 * with missing clips, empty lists and absent sources. Place music works differently: its groups
 * hold game objects, and a Play call activates one of them until a Stop call deactivates the
 * group. The calls share little state, just the impact turn and the trash-hit pause.
 */
#pragma once
// The one place game code plays its sound effects through and switches place music.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class SoundManager : public zs::ComponentT<SoundManager> {
  public:
    // Set in Awake by the first manager; empty before that, so callers test it.
    static zs::Ref<SoundManager> soundManager;

    zs::Ref<zs::AudioSource> SoundSource;
    // A zombie voice picks one of these at random; with none, the voices stay silent.
    std::vector<zs::Ref<zs::AudioSource>> zSoundSources;
    std::vector<zs::Ref<zs::AudioSource>> impactAudioSources;
    // The source the next impact will use.
    int currentImpactIndex = 0;
    zs::Ref<zs::GameObject> menuBeat;
    // One group per place; a Play call draws one object from its group.
    std::vector<zs::Ref<zs::GameObject>> burbs, kerb, projects, gasStation, graveyard;

    zs::ClipRef glass, cashInSound, coinHit, groundHit, obstacleTrashHit, obstacleCarHit, zLaugh, byeBye,
        dramaticSound, cheer, crowd, crowdLaugh, gangsta, shineGrill1, weakZom, hornBlows, gunCock,
        headStopStar, headStarCollectLC, unlockSound, lUnlock2, contSound1, doubleJJmp;
    // Lists of alternatives, of which each call plays one at random.
    std::vector<zs::ClipRef> coinCollect, zComming, zWinss, bigZWins, zDiesNow, bigZDiesNow;
    zs::Ref<zs::ImpulseSource> landShake;
    // True while trash hits are being ignored.
    bool trashHitTime = false;

    void Awake() override;

    void PlayUnlockLevelSound() { PlayEffect(lUnlock2); }
    void ContinueSounds() { PlayEffect(contSound1); }
    void PlayCheer() { PlayEffect(cheer); }
    void PlayCrowd() { PlayEffect(crowd); }
    void PlayCrowdLaugh() { PlayEffect(crowdLaugh); }
    void PlayGrillShineSound() { PlayEffect(shineGrill1); }
    void PlayGangsta() { PlayEffect(gangsta); }
    void PlayGlassBreak() { PlayEffect(glass); }
    void PlayDoubleJSound() { PlayEffect(doubleJJmp); }
    void PlayCarHit() { PlayEffect(obstacleCarHit); }
    // An empty list yields a null clip, which PlayEffect skips.
    void PlayCoinCollect() { PlayEffect(PickClip(coinCollect)); }
    void PlayCashIn() { PlayEffect(cashInSound); }
    void PlayCoinGroundHit() { PlayEffect(coinHit); }
    void PlayZombieLaugh() { PlayEffect(zLaugh); }
    void PlaySayBye() { PlayEffect(byeBye); }
    void PlayDramaSound() { PlayEffect(dramaticSound); }
    void PlayWeakZombie() { PlayEffect(weakZom); }
    void PlayHornBlows() { PlayEffect(hornBlows); }
    void ZombiesSpawning() { PlayEffect(PickClip(zComming)); }
    void PlayHeadStar() { PlayEffect(headStopStar); }
    void PlaykLaugh() { PlayEffect(headStarCollectLC); }
    void PlayGunCockPowerUp() { PlayEffect(gunCock); }
    void PlayUnlockPlayerSound() { PlayEffect(unlockSound); }

    void ShakeLand();
    void PlayGroundHit();
    void PlayTrashHit();
    void TrashCooler() { trashHitTime = false; }

    void PlayZombieWinsFromZombies() { PlayZombieVoice(zWinss); }
    void PlayZombieDiesFromZombies() { PlayZombieVoice(zDiesNow); }
    void PlayBigZombieDies() { PlayZombieVoice(bigZDiesNow); }
    void PlayBigZombiesWin() { PlayZombieVoice(bigZWins); }

    // The caller supplies the clip, unlike the named effects.
    void PlayImpactSound(const zs::ClipRef& clip);

    void PlayMenuBeat();
    void StopMenuBeat();
    void PlayBurbsMusic() { PlayOneOf(burbs); }
    void PlayKerbMusic() { PlayOneOf(kerb); }
    void PlayProjectsMusic() { PlayOneOf(projects); }
    void PlayGasStationMusic() { PlayOneOf(gasStation); }
    void PlayGraveyardMusic() { PlayOneOf(graveyard); }
    void StopKerbMusic() { StopAll(kerb); }
    void StopGasStationMusic() { StopAll(gasStation); }
    void StopGraveyardMusic() { StopAll(graveyard); }
    void StopProjectsMusic() { StopAll(projects); }
    void StopBurbsMusic() { StopAll(burbs); }
    // Stops all five place groups, not just kerb, and leaves the menu beat alone.
    void StopAllKerbMusic();

  private:
    void PlayEffect(const zs::ClipRef& clip);
    // Returns null for an empty list, so the result must be checked before playing.
    zs::ClipRef PickClip(const std::vector<zs::ClipRef>& clips);
    void PlayZombieVoice(const std::vector<zs::ClipRef>& clips);
    void PlayOneOf(const std::vector<zs::Ref<zs::GameObject>>& group);
    // Static, as it works on the given group alone.
    static void StopAll(const std::vector<zs::Ref<zs::GameObject>>& group);
};

}  // namespace game
