/*
 * Holds what each level trigger does once it goes off. TriggerMember flips the once-flag before
 * calling Fire, so no Fire checks for repeats. Some members act at once, while the delayed ones
 * wait in a routine on their own object. Members without a trigger begin their wait in Start.
 */
#include "game/world/LevelTriggers.h"

#include "game/audio/SoundManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace world;

namespace {
void SwitchAll(const std::vector<zs::Ref<zs::GameObject>>& list, bool on) {
    for (const auto& g : list) SetActive(g, on);
}
/// Runs `fn` after `seconds` of scaled time, unless the owner's object goes off first.
zs::Routine After(double seconds, void (*fn)(zs::Component&), zs::Component& owner) {
    co_await zs::Wait(seconds);
    // fn is a plain function pointer, so the callers' lambdas cannot capture; what they need
    // reaches them through owner.
    fn(owner);
}
}  // namespace

void ActivateSndArray::Fire() {
    if (arrySound) arrySound->PlayOneShot(zCommingSnd);
    SwitchAll(theseObs, true);
}

void ActivArrayObjs::Fire() { SwitchAll(theseObs, true); }

// The flag has already flipped, so if the object goes off during the wait, the list stays as it
// was and no retry follows unless isOn is set again.
void ActivateArrayInSeconds::Fire() { StartRoutine(TurnOnLater(), "TurnOn"); }

zs::Routine ActivateArrayInSeconds::TurnOnLater() {
    co_await zs::Wait(timeToTurnOn);
    SwitchAll(theseObs, true);
}

void ActivateSceneObject::Fire() {
    SetActive(activateTHIS, true);
    // Switching itself off does not end this call, so the hit-stop and fade below still run.
    gameObject().SetActive(false);
    if (shouldShakeBlackFade) {
        HitStopFor(0.15f);
        ShowScreen("BlackFade");
    }
}

void DeactivateSomething::Fire() {
    SetActive(deActivateTHIS, false);
    gameObject().SetActive(false);
}

void ActvPlayabledir::Fire() {
    if (npcDir) npcDir->Play();
}

void PlayTlOnObject::Fire() { StartRoutine(PlayLater(), "PlayLater"); }

zs::Routine PlayTlOnObject::PlayLater() {
    co_await zs::Wait(kDelay);
    // director_ was fetched from this object in Start; without one the delay ends in nothing.
    if (director_) director_->Play();
}

void STalkTr::Fire() {
    if (auto& hero = VQCharacterController::instance) hero->PlayShTalks();
    zs::Destroy(gameObject());
}

void GetACopy::Fire() {
    if (thisTemplate) zs::Instantiate(*thisTemplate);
}

void GetACopyAtPoint::Fire() {
    if (!thisTemplate) return;
    // Position and rotation come from the same transform, the spawn point's if set, otherwise the
    // trigger's own.
    const zs::Transform* at = spawnPoint ? &spawnPoint->transform() : &transform();
    zs::Instantiate(*thisTemplate, at->position(), at->rotation());
}

void DestroyOnContact::Fire() {
    SetActive(thisObj, false);
    SetActive(zFlyss, true);
    zs::Destroy(gameObject());
}

void OnPlayerTrigger::Fire() {
    Spawn(glassBreaks, transform().position());
    SetActive(wareOutside, false);
    if (auto& sm = SoundManager::soundManager) sm->PlayGlassBreak();
    zs::Destroy(gameObject());
}

void DeactivateInSecs::Start() {
    StartRoutine(After(
                     deactivateTime, [](zs::Component& c) { c.gameObject().SetActive(false); }, *this),
                 "Deactivate");
}

void DisableInSecs::Start() {
    StartRoutine(After(
                     kSeconds, [](zs::Component& c) { c.gameObject().SetActive(false); }, *this),
                 "Disable");
}

void DestroyInSecs::Start() {
    StartRoutine(After(
                     secs, [](zs::Component& c) { zs::Destroy(c.gameObject()); }, *this),
                 "Destroy");
}

void StartTLinSeconds::Start() {
    StartRoutine(After(
                     inSeconds,
                     [](zs::Component& c) {
                         // The cast holds because Start passes *this, a StartTLinSeconds, as the
                         // owner.
                         if (auto& d = static_cast<StartTLinSeconds&>(c).thisTimeline) d->Play();
                     },
                     *this),
                 "StartTimeline");
}

void GetAnyCopy::Start() { StartRoutine(Repeat(), "Copies"); }

zs::Routine GetAnyCopy::Repeat() {
    for (;;) {
        // Waiting first puts the copies at 3, 6 and 9 seconds; spawning first would add one at 0.
        // The wait also hands control back on each pass of a loop that has no exit.
        co_await zs::Wait(kEvery);
        Spawn(m_Template, transform().position());
    }
}

}  // namespace game
