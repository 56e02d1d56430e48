/*
 * Reacts to engine callbacks with sound. The selection beat and the vehicle play through sources
 * of their own, while the zombie trigger and the place music go through the shared SoundManager
 * and do nothing without one. PlaceMusic::current records which level's music is in charge, so
 * that only that level's removal brings the menu beat back.
 */
#include "game/audio/MusicComponents.h"

#include "game/audio/SoundManager.h"
#include "game/camera/CameraShakeManager.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<LevelMusic> LevelMusic::levelMusic;
zs::Ref<PlaceMusic> PlaceMusic::current;

void SelectBeatRandom::PlayRandomBeat() {
    if (!selectSource) return;
    selectSource->clip = engine().random().Range(0.f, 1.f) > 0.5f ? beat1 : beat2;
    selectSource->Play();
}

void SelectBeatRandom::StopBeat() {
    if (selectSource) selectSource->Stop();
}

void TriggerAudioSound::OnTriggerEnter2D(zs::Collider2D& other) {
    if (thisTrigEntered || !other.gameObject().CompareTag("Player")) return;
    // Set before the manager is looked up, so the first entry counts even if no sound could play.
    thisTrigEntered = true;
    if (auto& sm = SoundManager::soundManager) sm->PlayWeakZombie();
}

void AmbScript::Start() { rb = GetComponent<zs::Rigidbody2D>(); }

void AmbScript::FixedUpdate() {
    if (rb) rb->AddForce({speed, 0});
}

void AmbScript::OnCollisionEnter2D(const zs::Collision2D& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("Obstacle")) return;
    if (truck) truck->SetAnimation(0, "roll", false);
    // Ends the push: FixedUpdate keeps running and now adds a zero force.
    speed = 0;
    if (newCol) newCol->SetActive(true);
    if (auto& csm = CameraShakeManager::cameraShakeManager)
        if (csm->screenShake3) csm->screenShake3->GenerateImpulse();
    if (rb) rb->SetKinematic(true);
    if (AmbSource) AmbSource->Play();
    if (timelineAmb) zs::Destroy(*timelineAmb, kRemoveAfter);
}

void PlaceMusic::Start() {
    SoundManager* sm = SoundManager::soundManager.get();
    if (!sm) return;
    sm->StopMenuBeat();
    // Has to precede the switch, or it would silence the music just started.
    sm->StopAllKerbMusic();
    switch (place) {
        case Place::Burbs:
            sm->PlayBurbsMusic();
            break;
        case Place::Kerb:
            sm->PlayKerbMusic();
            break;
        case Place::Projects:
            sm->PlayProjectsMusic();
            break;
        case Place::GasStation:
            sm->PlayGasStationMusic();
            break;
        case Place::Graveyard:
            sm->PlayGraveyardMusic();
            break;
    }
    current = this;
}

void PlaceMusic::OnDestroy() {
    SoundManager* sm = SoundManager::soundManager.get();
    // A manager that is itself being destroyed is left alone, so its menu beat is not switched on
    // during teardown.
    if (current.get() != this || !sm || sm->gameObject().destroyPending()) return;
    current.reset();
    sm->StopAllKerbMusic();
    sm->PlayMenuBeat();
}

}  // namespace game
