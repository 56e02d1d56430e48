/*
 * Turns colliders entering trigger volumes into vehicle sequences. Each handler first filters the
 * other collider by tag or layer, then switches objects, plays a timeline or changes a screen,
 * mostly through null-tolerant helpers. Several handlers latch a bool so that later entries are
 * ignored.
 */
#include "game/world/VehicleTriggers.h"

#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace world;

namespace {
bool IsHero(const zs::Collider2D& c) { return c.gameObject().CompareTag("Player"); }
void RemoveHero() {
    if (auto& hero = VQCharacterController::instance) hero->TerminatePlayer();
}
void Play(const zs::Ref<zs::PlayableDirector>& d) {
    if (d) d->Play();
}
void Disable(const zs::Ref<zs::Collider2D>& c) {
    if (c) c->SetEnabled(false);
}
}  // namespace

void TruckEnterTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    if (!IsHero(other)) return;
    SetActive(goButton, true);
    SetActive(truckGoCamera, true);
    if (truckAudioS) truckAudioS->PlayOneShot(revUp);
}

void TruckEnterTrigger::OnTriggerExit2D(zs::Collider2D& other) {
    if (IsHero(other)) SetActive(goButton, false);
}

void TruckExitTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    if (inTheTruck || !IsHero(other)) return;
    // Set before the effects run, so an entry that arrives while they are under way returns at the
    // first test.
    inTheTruck = true;
    RemoveHero();
    Play(truckExit);
    Disable(truckCol);
}

void VehicleExitTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    if (inTheTruck || !IsHero(other)) return;
    inTheTruck = true;
    RemoveHero();
    Play(vehicleExit);
    Disable(vehicleCol);
}

void BlackTruckSc::OnTriggerEnter2D(zs::Collider2D& other) {
    if (!IsHero(other)) return;
    Play(bTruckPlayable);
    // There is no latch here; with truckCollider unset, every further hero entry plays the
    // timeline again.
    Disable(truckCollider);
}

void BlueDropTopGo::OnTriggerEnter2D(zs::Collider2D& other) {
    if (isInCar || !IsHero(other)) return;
    isInCar = true;
    RemoveHero();
    Play(blueDropPlayable);
}

void DriveByTriggerInOut::OnTriggerEnter2D(zs::Collider2D& other) {
    // Relies on Awake having filled layers_; while the player number is -1 no collider is
    // recognised.
    if (isActiveNowDR || !Recognises(Who::LayerPlayer, other.gameObject(), layers_)) return;
    isActiveNowDR = true;
    if (showUiElement)
        ShowScreen("DriveByBlackout");
    else
        HideScreen("DriveByBlackout");
    gameObject().SetActive(false);
}

void TriggerCarReaction::OnTriggerEnter2D(zs::Collider2D& other) {
    if (!carTouched && Recognises(Who::LayerCarBullet, other.gameObject(), layers_)) {
        carTouched = true;
        for (const auto& g : stuff) SetActive(g, true);
    }
    // Stands outside the test, so a collider of another layer also uses the object up and leaves
    // stuff as it was.
    zs::Destroy(gameObject());
}

void ActDeActOnCarTrig::OnTriggerEnter2D(zs::Collider2D& other) {
    if (triggered || !other.gameObject().CompareTag("CarBullet")) return;
    // Off comes before on, so an object in both lists ends up active.
    for (const auto& g : objectsToActDeact) SetActive(g, false);
    for (const auto& g : objcetsToActivate) SetActive(g, true);
    triggered = true;
}

}  // namespace game
