/*
 * Runs street hazards and scripted set pieces from physics contacts. Each handler checks its
 * guard, recognises what touched it by layer or tag, then acts at once or starts a delayed call.
 * ActivateBttn works in two halves: its trigger takes the controls and lowers the music, and
 * HouseExplodeShake is the one place in the class that gives both back.
 */
#include "game/world/Explosives.h"

#include "game/camera/CameraShakeManager.h"
#include "game/camera/TimeSloMo.h"
#include "game/player/VQCharacterController.h"
#include "game/world/Destructibles.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace world;

// ---- ThrowBombs --------------------------------------------------------------------------------

void ThrowBombs::Start() {
    Invoke(
        "Throw", [this] { Throw(); }, kThrowDelay);
}

void ThrowBombs::Throw() {
    zs::Random& rnd = engine().random();
    dirX = rnd.Range(0.f, 5.f);
    dirY = rnd.Range(10.f, 40.f);
    const float torque = rnd.Range(-30.f, 30.f);
    // The draws come first, so a bomb without a body still uses up the same three random numbers.
    if (!rb) return;
    rb->AddTorque(torque, zs::ForceMode::Force);
    rb->AddForce({dirX, dirY}, zs::ForceMode::Impulse);
}

void ThrowBombs::OnCollisionEnter2D(const zs::Collision2D& c) {
    if (gameObject().destroyPending() || !c.gameObject) return;  // one explosion, one coin
    const int layer = c.gameObject->layer();
    if (layer == layers_.bullet && layer >= 0) {
        if (TakeHealth(health, 1) == 0) Explode();
    } else if ((layer == layers_.ground && layer >= 0) || (layer == layers_.carBullet && layer >= 0)) {
        // Backs up the pending-removal check: any bullet counted after this gives -1 and misses
        // the exact test for 0.
        health = 0;
        Explode();
    }
}

void ThrowBombs::Explode() {
    const zs::Vec2 at = transform().position();
    Spawn(destructablePieces, at);
    DropCoin(at);
    HitStopFor(0.05f);
    Shake2();
    zs::Destroy(gameObject());
}

// ---- BomBomBreak -------------------------------------------------------------------------------

void BomBomBreak::OnTriggerEnter2D(zs::Collider2D& other) {
    if (gotIt) return;
    const int layer = other.gameObject().layer();
    // Returns unless the layer is that of the player or a bullet; a negative layer index matches
    // neither.
    if ((layer != layers_.player || layer < 0) && (layer != layers_.bullet || layer < 0)) return;
    gotIt = true;
    const zs::Vec2 at = transform().position();
    Spawn(boxBreakPieces, at);
    DropCoin(at);
    ShowScreen("BlackFade");
    zs::Destroy(gameObject());
}

// ---- FireDumpster ------------------------------------------------------------------------------

void FireDumpster::OnCollisionEnter2D(const zs::Collision2D& c) {
    if (playerTouchecd || !c.gameObject) return;
    if (!c.gameObject->CompareTag("Player") && !c.gameObject->CompareTag("Bullet")) return;
    // Set when the fuse is lit, so further touches neither restart nor double the countdown.
    playerTouchecd = true;
    SetActive(_fuse, true);
    Invoke(
        "Blow", [this] { Blow(); }, DumpsterHealthTime);
}

void FireDumpster::Blow() {
    // Without a marker object the blast appears at the dumpster itself.
    const zs::Vec2 at = bombExplPosition ? bombExplPosition->transform().position() : transform().position();
    Spawn(dumpEplode, at);
    if (thisSourceIm) thisSourceIm->GenerateImpulse();
    zs::Destroy(gameObject());
}

// ---- ObstacleCrateDrop -------------------------------------------------------------------------

void ObstacleCrateDrop::OnCollisionEnter2D(const zs::Collision2D& c) {
    // hasHit is tested first, so later bounces stay silent and raise no more smoke.
    if (hasHit || !c.gameObject || !c.gameObject->CompareTag("Ground")) return;
    if (aSource) aSource->Play();
    hasHit = true;
    if (auto& csm = CameraShakeManager::cameraShakeManager) csm->Shake1();
    // Smoke takes the crate's x but a fixed height: a crate landing at (12, 4) smokes at (12, -3).
    Spawn(groundSmoke, {transform().position().x, kSmokeY});
}

// ---- RedWhiteSlab ------------------------------------------------------------------------------

void RedWhiteSlab::OnTriggerEnter2D(zs::Collider2D& other) {
    if (isStartedNow || !other.gameObject().CompareTag("Player")) return;
    isStartedNow = true;
    MusicOff();
    if (auto& hero = VQCharacterController::instance) hero->TerminatePlayer();
    Controls("TakeControls");
    if (carTimeline) carTimeline->SetEnabled(true);
}

// ---- ActivateBttn ------------------------------------------------------------------------------

void ActivateBttn::OnTriggerEnter2D(zs::Collider2D& other) {
    if (!isActv || !other.gameObject().CompareTag("Player")) return;
    Controls("TakeControls");
    SetActive(wideCam, true);
    SetActive(blowButton, true);
    // Disarms the trigger, so walking in again does not take the controls a second time.
    isActv = false;
    MusicDown();
}

void ActivateBttn::HouseExplodeShake() {
    if (screenShake) screenShake->GenerateImpulse();
    MusicUp();
    Controls("GiveControls");
}

void ActivateBttn::ActivateSlowMo() {
    StartRoutine(SlowMotion(kSlowScale, kSlowSeconds, slowing_), "SlowMo");
}

void ActivateBttn::OnDisable() {
    if (!slowing_) return;
    slowing_ = false;
    engine().time().SetTimeScale(1);
}

}  // namespace game
