/*
 * Routes sounds to audio sources and switches music objects on and off. Effects share SoundSource,
 * zombie voices draw a random source, and impacts take their sources in turn. Music is started by
 * activating an object and stopped by deactivating it. Awake must run first, because it publishes
 * the shared instance and prepares the impact sources.
 */
#include "game/audio/SoundManager.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<SoundManager> SoundManager::soundManager;

void SoundManager::Awake() {
    if (soundManager) {
        // The first manager stays; the later one removes its whole object before it creates any
        // sources.
        zs::Destroy(gameObject());
        return;
    }
    soundManager = this;
    // Sources authored in content are kept as they are; ten are made only when there are none.
    if (impactAudioSources.empty()) {
        impactAudioSources.reserve(10);
        for (int i = 0; i < 10; ++i)
            impactAudioSources.emplace_back(&gameObject().AddComponent<zs::AudioSource>());
    }
}

void SoundManager::PlayEffect(const zs::ClipRef& clip) {
    if (SoundSource && clip) SoundSource->PlayOneShot(clip);
}

zs::ClipRef SoundManager::PickClip(const std::vector<zs::ClipRef>& clips) {
    if (clips.empty()) return nullptr;
    return clips[engine().random().Range(0, static_cast<int>(clips.size()))];
}

void SoundManager::PlayZombieVoice(const std::vector<zs::ClipRef>& clips) {
    if (clips.empty() || zSoundSources.empty()) return;
    zs::ClipRef clip = PickClip(clips);
    const auto& source = zSoundSources[engine().random().Range(0, static_cast<int>(zSoundSources.size()))];
    if (source && clip) source->PlayOneShot(clip);
}

void SoundManager::ShakeLand() {
    if (landShake) landShake->GenerateImpulse();
}

void SoundManager::PlayGroundHit() {
    ShakeLand();
    PlayEffect(groundHit);
}

void SoundManager::PlayTrashHit() {
    // Further hits are dropped, shake included, until TrashCooler clears the flag after the delay
    // of 1.5.
    if (trashHitTime) return;
    trashHitTime = true;
    ShakeLand();
    PlayEffect(obstacleTrashHit);
    Invoke(
        "TrashCooler", [this] { TrashCooler(); }, 1.5);
}

void SoundManager::PlayImpactSound(const zs::ClipRef& clip) {
    if (impactAudioSources.empty()) return;
    // Both the index and the list are public, so the index is brought back into range before use.
    if (currentImpactIndex < 0 || currentImpactIndex >= static_cast<int>(impactAudioSources.size()))
        currentImpactIndex = 0;
    const auto& source = impactAudioSources[currentImpactIndex];
    if (source && clip) source->PlayOneShot(clip);
    // With ten sources, index 9 wraps to 0, so the eleventh impact reuses the first source. The
    // turn advances even when the clip is empty.
    currentImpactIndex = (currentImpactIndex + 1) % static_cast<int>(impactAudioSources.size());
}

void SoundManager::PlayMenuBeat() {
    if (menuBeat) menuBeat->SetActive(true);
}

void SoundManager::StopMenuBeat() {
    if (menuBeat) menuBeat->SetActive(false);
}

void SoundManager::PlayOneOf(const std::vector<zs::Ref<zs::GameObject>>& group) {
    if (group.empty()) return;
    // Only this one object is activated; others of the group that are already active stay on, so
    // callers stop the old music first.
    const auto& music = group[engine().random().Range(0, static_cast<int>(group.size()))];
    if (music) music->SetActive(true);
}

void SoundManager::StopAll(const std::vector<zs::Ref<zs::GameObject>>& group) {
    for (const auto& music : group)
        if (music) music->SetActive(false);
}

void SoundManager::StopAllKerbMusic() {
    StopKerbMusic();
    StopGasStationMusic();
    StopGraveyardMusic();
    StopProjectsMusic();
    StopBurbsMusic();
}

}  // namespace game
