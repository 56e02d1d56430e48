/*
 * Runs the car rides: the hero enters a car, the car drives off, and hitting a stop object blows
 * it up and throws a hero out. CarTrigger handles the boarding, CarGoHandler the switch of cameras
 * and buttons, CarGoScript the drive and crash, and CarsScript a crash alone. The car takes over
 * the "Player" tag from the hero it replaces. The remaining types, like CarGoScript, turn named
 * animation events into sounds and effects, and they remove their listeners when destroyed.
 */
#include "game/world/CarRide.h"

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace world;

namespace {
void PlayOnce(const zs::Ref<zs::AudioSource>& source, const zs::ClipRef& clip) {
    if (source) source->PlayOneShot(clip);
}
void Gangsta() {
    if (auto& sm = SoundManager::soundManager) sm->PlayGangsta();
}
/// The spawner creates a new hero at the crash exit and throws it.
void ThrowHero() {
    if (auto& pm = PlayerManager::playerManager) {
        pm->FindPlayerTransform();
        pm->ThrowPlayerFromCar();
    }
}
}  // namespace

// ---- CarTrigger --------------------------------------------------------------------------------

void CarTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    // playerInside admits one boarding, so further contacts do not repeat the hero's removal or
    // the engine sound.
    if (playerInside || !other.gameObject().CompareTag("Player")) return;
    // From here on, checks for the "Player" tag match the car.
    gameObject().SetTag("Player");
    playerInside = true;
    if (auto& hero = VQCharacterController::instance) hero->In1secTerminatePlayer();
    Controls("TakeControlsForCarGo");
    SetActive(goButton, true);
    SetActive(carGoCamera, true);
    PlayOnce(carAudio, rev);
}

// ---- CarGoHandler ------------------------------------------------------------------------------

void CarGoHandler::HandleActiveSets() {
    if (btnPressed) return;
    btnPressed = true;
    SetActive(blendCam, true);
    SetActive(carTriggerFButton, false);
    SetActive(revCam, false);
    SetActive(uICanvas, false);
}

// ---- CarGoScript -------------------------------------------------------------------------------

void CarGoScript::Start() {
    // The lambda holds a bare `this`, so the listener must be removed before this object goes. A
    // negative listener_ means that none is registered.
    if (LowRider) listener_ = LowRider->AddListener([this](const std::string& e) { OnEvent(e); });
}

void CarGoScript::OnDestroy() {
    if (LowRider && listener_ >= 0) LowRider->RemoveListener(listener_);
    listener_ = -1;
}

// Effects follow the animation's own events rather than timers, so they stay in step with it.
// Other names are ignored.
void CarGoScript::OnEvent(const std::string& name) {
    if (name == "carBounce") {
        PlayOnce(CarSourceAudio, bounce);
        Shake2();
        if (metalHit) metalHit->Play();
    } else if (name == "rollFastTrigger") {
        if (LowRider) LowRider->SetAnimation(0, "RollFast", true);
        PlayOnce(CarSourceAudio, PeelOff);
    }
}

void CarGoScript::CarTakeOff() {
    gameObject().SetTag("Player");
    if (auto& hero = VQCharacterController::instance) hero->TerminatePlayer();
    Controls("TakeControls");
    StartRoutine(Go(), "Go");
}

zs::Routine CarGoScript::Go() {
    PlayOnce(CarSourceAudio, takeO);
    co_await zs::Wait(kTakeOffWait);
    // LowRider is tested after the wait, when it is about to be used, as it may have gone in the
    // meantime.
    if (LowRider) LowRider->SetAnimation(0, "WheelieBounce", false);
    if (goTween) goTween->Play();
}

void CarGoScript::OnTriggerEnter2D(zs::Collider2D& other) {
    // Reaching the end is not a crash: the car is removed after kEndTrigRemoval, and the return
    // keeps this contact from the explosion below.
    if (other.gameObject().CompareTag("EndTrig")) {
        zs::Destroy(gameObject(), kEndTrigRemoval);
        return;
    }
    // A negative stopCar means there is no such layer, so no contact counts as a wall.
    // touchingWall lets one crash through; a second contact would otherwise explode again and
    // throw another hero.
    if (touchingWall || other.gameObject().layer() != layers_.stopCar || layers_.stopCar < 0) return;
    touchingWall = true;
    Spawn(carExplosion1, transform().position());
    ThrowHero();
    Shake3();
    Gangsta();
    zs::Destroy(gameObject());
}

// ---- CarsScript --------------------------------------------------------------------------------

void CarsScript::OnTriggerEnter2D(zs::Collider2D& other) {
    // notExploded works the other way round from touchingWall: it starts the crash while true and
    // is cleared at once, so overlapping stop objects cause one explosion. The obstacle is
    // recognised by tag here, not by layer.
    if (!notExploded || !other.gameObject().CompareTag("StopCarTag")) return;
    notExploded = false;
    ShowScreen("WhiteFlash");
    Spawn(carExplosion, transform().position());
    ThrowHero();
    if (auto& gm = GameManager::gameManager) gm->Shake2();
    Gangsta();
    zs::Destroy(gameObject());
}

// ---- lowrider figures --------------------------------------------------------------------------

void LowrideEvents::Start() {
    skeleton_ = GetComponent<zs::SkeletonAnimation>();
    if (!skeleton_) return;
    listener_ = skeleton_->AddListener([this](const std::string& e) {
        // skeleton_ is tested again because the event comes long after Start.
        if (e == "rollFastTrigger" && skeleton_) skeleton_->SetAnimation(0, "RollFast", true);
    });
}

void LowrideEvents::OnDestroy() {
    if (skeleton_ && listener_ >= 0) skeleton_->RemoveListener(listener_);
    listener_ = -1;
}

void NewLowRidesEvents::Start() {
    if (!LowRider) return;
    listener_ = LowRider->AddListener([this](const std::string& e) {
        // Reacts to "bounceDown" alone. Each effect is optional and is skipped when its reference
        // is empty.
        if (e != "bounceDown") return;
        if (screenShakeLowR) screenShakeLowR->GenerateImpulse();
        PlayOnce(CarSourceAudio, bounce);
        if (metalHits) metalHits->Play();
        if (blood) blood->Play();
    });
}

void NewLowRidesEvents::OnDestroy() {
    if (LowRider && listener_ >= 0) LowRider->RemoveListener(listener_);
    listener_ = -1;
}

}  // namespace game
