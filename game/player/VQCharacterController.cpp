/*
 * Turns button presses and physics contacts into the hero's motion, animator flags, camera views,
 * sounds and death. Each Update probes around the feet, turns the figure, reads the buttons and
 * then, unless the hero is Jumping or the game is over, writes the commanded speed to the body.
 * Two ground states run side by side: the probe results, refreshed every frame, permit a jump,
 * while Grounded and Jumping change on takeoff and contact and govern dust, dash and walking.
 * Start must run first, since it fills the masks and layer numbers that probes and contacts are
 * compared with. After DeathSequence sets isDead, buttons and contacts are ignored.
 */
#include "game/player/VQCharacterController.h"

#include <cmath>

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/HitStop.h"
#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/player/FirearmUpgrades.h"
#include "game/player/SceneOps.h"
#include "game/pools/ObjectPools.h"
#include "game/survival/StopWatcher.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace game {

zs::Ref<VQCharacterController> VQCharacterController::instance;
bool VQCharacterController::stillAlive = true;
bool VQCharacterController::GameOverNow = false;

namespace {
constexpr float kDoubleJumpSpeedY = 8;
constexpr float kStompBounceY = 8;
constexpr float kJumpPadSpeedY = 17.5f;
constexpr float kZombieHeadRadius = 0.5f;
constexpr double kDoubleJumpArming = 0.25;
constexpr double kKickDustLeft = 0.5, kKickDustRight = 0.35;
// GoBack writes kNormalSpeedX into speedX instead of restoring a saved value, so keep it equal to
// the default of speedX.
constexpr float kBigSpeedX = 12, kNormalSpeedX = 7.5f;
constexpr float kBigMass = 24, kNormalMass = 1, kDeadMass = 15;
// The key under which the repeating dust call is both started and cancelled, so both sides must
// use the same name.
constexpr const char* kKickDust = "PlayKickDustParticle";
constexpr const char* kInGameMenu = "InGameMenuManagerVQ";
}  // namespace

zs::Animator* VQCharacterController::anim() const {
    return _character ? _character->animator.get() : nullptr;
}

void VQCharacterController::SetFlag(const char* name, bool on) {
    if (zs::Animator* a = anim()) a->SetBool(name, on);
}

void VQCharacterController::SetView(const zs::Ref<zs::GameObject>& view, bool on) {
    if (zs::GameObject* g = view.get()) g->SetActive(on);
}

void VQCharacterController::SetVelocityX(float vx) {
    if (!rb) return;
    zs::Vec2 v = rb->velocity();
    // The vertical part is read back and kept, so the walking step, which runs every frame, does
    // not cancel gravity.
    rb->SetVelocity({vx, v.y});
}

void VQCharacterController::SetVelocityY(float vy) {
    if (!rb) return;
    zs::Vec2 v = rb->velocity();
    rb->SetVelocity({v.x, vy});
}

zs::GameObject& VQCharacterController::HeroObject() { return thisPlayer ? *thisPlayer : gameObject(); }

// ---- start and frame ---------------------------------------------------------------------------

void VQCharacterController::Start() {
    instance = this;
    zs::PhysicsWorld& ph = engine().physics();
    if (GameManager* gm = GameManager::gameManager.get()) {
        groundMask = gm->groundLayer;
        obstacleMask = gm->obstacleLayer;
        movingCarMask = gm->movingCarLayer;
        zombieMask = gm->zombieLayer;
    } else {
        // No flow controller (a bare test scene): the masks its content would author.
        groundMask = ph.GetMask({"Ground"});
        obstacleMask = ph.GetMask({"Obstacle"});
        movingCarMask = ph.GetMask({"MovingCar"});
        zombieMask = ph.GetMask({"Zombie"});
    }
    cShakeManager = CameraShakeManager::cameraShakeManager;
    // The static flags outlive a hero object, so each new hero has to clear what the death of the
    // one before left in them.
    playerBig = false;
    stillAlive = true;
    Grounded = false;
    GameOverNow = false;
    facingRight = true;
    dJump = false;
    healthPlayer = 1;
    SetFlag("Ready", true);
    groundLayerNo = ph.NameToLayer("Ground");
    obstacleLayerNo = ph.NameToLayer("Obstacle");
    zombieLayerNo = ph.NameToLayer("Zombie");
    jumpPadLayerNo = ph.NameToLayer("JumpPad");
    movingCarLayerNo = ph.NameToLayer("MovingCar");
    spikesLayerNo = ph.NameToLayer("Spikes");
    if (rb) rb->SetKinematic(GameManager::playForCar);
}

void VQCharacterController::Update() {
    zs::Engine& eng = engine();
    zs::PhysicsWorld& ph = eng.physics();
    // A hero without a groundCheck object is probed at its own position.
    const zs::Vec2 feet = groundCheck ? groundCheck->transform().position() : transform().position();
    // These probes decide only whether Jump may start. They see anything within the radius, so
    // they can be true slightly before landing or just after takeoff, while Grounded waits for a
    // real contact.
    isGrounded = ph.OverlapCircle(feet, groundCheckRadius, groundMask) != nullptr;
    isOnObstacle = ph.OverlapCircle(feet, groundCheckRadius, obstacleMask) != nullptr;
    isOnMovingCar = ph.OverlapCircle(feet, groundCheckRadius, movingCarMask) != nullptr;
    isZombieHead = ph.OverlapCircle(feet, kZombieHeadRadius, zombieMask) != nullptr;

    Flip();

    if (!isDead) {
        const zs::VirtualButtons& in = eng.input();
        // The tolerance absorbs the rounding of summed frame times at exactly the cooldown.
        auto cooled = [&] { return eng.time().time() - lastJumpTime + 1e-6 >= jumpCooldown; };
        if (in.GetButtonDown("L1")) WalkLeft(false);
        if (in.GetButtonUp("L1")) StopWalkLeft();
        if (in.GetButtonDown("R1")) WalkRight(false);
        if (in.GetButtonUp("R1")) StopWalkRight();
        if (in.GetButton("C1")) Crouch();
        if (in.GetButtonUp("C1")) StopCrouch();
        // One press is offered to both jumps. If Jump succeeds it sets lastJumpTime to now, so
        // cooled() is false on the next line and the same press cannot also double-jump. If Jump
        // refuses because the hero is in the air, lastJumpTime is unchanged and DoubleJump gets
        // its turn.
        if (in.GetButtonDown("J1") && cooled()) Jump();
        if (in.GetButtonDown("J1") && cooled()) DoubleJump();
        if (in.GetButton("LKU")) LookUp();
        if (in.GetButtonUp("LKU")) LookDown();
        if (in.GetButton("D1")) PlayerDash();
        if (in.GetButtonUp("D1")) StopPlayerDash();
    }

    // While Jumping the commanded speed is not applied, so the hero keeps its sideways velocity in
    // the air. Releasing a walk button there sets speed to 0, but this takes effect only after
    // landing.
    if (!Jumping && !GameOverNow) MovePlayer(speed);
}

void VQCharacterController::MovePlayer(float playerSpeed) {
    if (isDead) return;
    if (playerSpeed != 0)
        SetFlag("Run", true);
    else
        SetFlag("Ready", true);
    SetVelocityX(speed);
}

void VQCharacterController::Flip() {
    if (isDead || isShooting) return;
    // Standing still keeps the last facing. With speed -7.5 while facing right, a scale of (1, 1)
    // becomes (-1, 1); negating x instead of setting it keeps the figure's size.
    if ((speed > 0 && !facingRight) || (speed < 0 && facingRight)) {
        facingRight = !facingRight;
        zs::Vec2 s = transform().localScale();
        transform().SetLocalScale({-s.x, s.y});
    }
}

// ---- walking, posture, dash ------------------------------------------------------------------------

void VQCharacterController::StartKickDust(double rate) {
    // The repeat first fires after one full interval, so this call gives the puff at the first
    // step.
    PlayKickDustParticle();
    CancelInvoke(kKickDust);  // one repeating dust at a time
    InvokeRepeating(
        kKickDust, [this] { PlayKickDustParticle(); }, rate, rate);
}

void VQCharacterController::StopKickDust() { CancelInvoke(kKickDust); }

void VQCharacterController::PlayKickDustParticle() {
    if (isDead || !kickDust) return;
    kickDust->Play();
}

void VQCharacterController::WalkLeft(bool leftCamOn) {
    zs::Animator* a = anim();
    // Crouching alone or looking up alone does not block a walk; only both flags together do.
    const bool refused = isDead || (a && a->GetBool("Crouch") && a->GetBool("UseSupply"));
    if (!refused) {
        speed = -speedX;
        SetVelocityX(-speedX);
        // In the air the walk still changes speed and velocity, but no dust starts.
        if (Grounded) StartKickDust(kKickDustLeft);
    }
    // The view turns even when the move is refused.
    if (!leftCamOn && !isShooting) SetView(lookLeftCam, true);
}

void VQCharacterController::WalkRight(bool leftCamOff) {
    zs::Animator* a = anim();
    if (isDead || (a && a->GetBool("Crouch") && a->GetBool("UseSupply"))) return;
    speed = speedX;
    SetVelocityX(speedX);
    if (Grounded) StartKickDust(kKickDustRight);
    if (!leftCamOff && !isShooting) SetView(lookLeftCam, false);
}

// A stop ends only a walk its own way: releasing one walk button in the frame the other is pressed
// (the buttons are read left first) must leave the hero walking the new way.
void VQCharacterController::StopWalkLeft() {
    if (isDead || speed > 0) return;
    speed = 0;
    SetFlag("Run", false);
    StopKickDust();
}

void VQCharacterController::StopWalkRight() {
    // If L1 is pressed in the frame R1 is released, WalkLeft has already made speed -7.5 by now,
    // and this return keeps it.
    if (isDead || speed < 0) return;
    speed = 0;
    SetFlag("Run", false);
    StopKickDust();
}

void VQCharacterController::Crouch() {
    if (isDead) return;
    SetFlag("Crouch", true);
    SetView(dieCam, true);
}

void VQCharacterController::StopCrouch() {
    if (isDead) return;
    SetFlag("Crouch", false);
    SetView(dieCam, false);
}

void VQCharacterController::LookUp() {
    // Looking up needs the ground, but LookDown does not, so releasing the button in the air still
    // clears the flag and the view.
    if (isDead || !Grounded) return;
    SetFlag("UseSupply", true);
    SetView(upCam, true);
}

void VQCharacterController::LookDown() {
    if (isDead) return;
    SetFlag("UseSupply", false);
    SetView(upCam, false);
}

void VQCharacterController::PlayerDash() {
    if (isDead || !Grounded) return;
    SetFlag("RunDash", true);
    // The push is a force, so its effect shrinks with mass: a big hero at mass 24 gains a
    // twenty-fourth of what one at mass 1 gains.
    if (rb) rb->AddForce({facingRight ? dashForce : -dashForce, 0}, zs::ForceMode::Force);
}

void VQCharacterController::StopPlayerDash() { SetFlag("RunDash", false); }

// ---- jumps -----------------------------------------------------------------------------------------

void VQCharacterController::ShootShake() {
    if (cShakeManager) cShakeManager->ShootShake();
}

void VQCharacterController::SpawnJumpEffect() {
    if (auto& pool = ObjectPoolJumpEffect::instance)
        if (zs::Ref<zs::GameObject> fx = pool->GetJumpEffect())
            fx->transform().SetPosition(transform().position());
}

void VQCharacterController::PlayJumpSound() {
    // The list must be checked before the draw, as an empty one has no valid index.
    if (!ASource || jumpSounds.empty()) return;
    const int i = engine().random().Range(0, static_cast<int>(jumpSounds.size()));
    ASource->PlayOneShot(jumpSounds[i]);
}

void VQCharacterController::Jump() {
    if (isDead) return;
    // Every pending delayed call goes, whether or not the jump happens: kick dust, double-jump
    // arming, hit recovery.
    CancelInvoke();
    // Relies on the probes Update made earlier in the same frame, not on Grounded.
    if (!isGrounded && !isOnObstacle && !isOnMovingCar) return;
    lastJumpTime = engine().time().time();
    // Each ground jump starts unarmed; SetDoubleJActive below arms it 0.25 s later.
    dJump = false;
    Jumping = true;
    ShootShake();
    SetView(_shadow, false);
    SetFlag("Jump", true);
    // The upward speed is set, not added, so neither the hero's mass nor an earlier fall changes
    // the launch.
    SetVelocityY(jumpSpeedY);
    StopKickDust();
    SpawnJumpEffect();
    PlayJumpSound();
    SetFlag("Jump", true);
    SetFlag("Run", false);
    SetView(jumpCamera, true);
    SetDoubleJActive();
    // Clearing the probe results makes a second call before the next Update fail. After that the
    // circle may still touch the ground, and jumpCooldown is what holds back another jump while
    // the hero rises out of it.
    isGrounded = isOnObstacle = isOnMovingCar = false;
    Grounded = false;
}

void VQCharacterController::SetDoubleJActive() {
    Invoke(
        "ActivateDoubleJump", [this] { ActivateDoubleJump(); }, kDoubleJumpArming);
}

void VQCharacterController::DoubleJump() {
    // Jumping is checked as well as dJump because landing does not cancel the arming call: after a
    // hop shorter than 0.25 s, dJump turns true while the hero already stands on the ground.
    if (isDead || !dJump || !Jumping) return;
    dJump = false;
    Jumping = true;
    if (auto& sm = SoundManager::soundManager) sm->PlayDoubleJSound();
    ShootShake();
    SetFlag("Jump", true);
    // Replaces the current vertical speed, so a hero falling at -5 goes straight to +8.
    SetVelocityY(kDoubleJumpSpeedY);
    SpawnJumpEffect();
    PlayJumpSound();
    SetFlag("Jump", true);
    SetFlag("Run", false);
    isGrounded = isOnObstacle = isOnMovingCar = false;
    Grounded = false;
}

// The bounce ignores the jump cooldown and leaves dJump alone, so a double jump that was armed but
// not used can still follow it.
void VQCharacterController::HeadJumpZ() {
    if (auto& coins = Coins::coinsScript) coins->AddHeadStomp();
    SetFlag("Jump", true);
    SetVelocityY(kStompBounceY);
    Jumping = true;
    SpawnJumpEffect();
    PlayJumpSound();
    SetFlag("Run", false);
    Grounded = false;
}

// ---- contacts ----------------------------------------------------------------------------------------

void VQCharacterController::StopStopwatch() {
    if (auto& sw = StopWatcher::instance) sw->StopStopwatch();
}

void VQCharacterController::OnCollisionEnter2D(const zs::Collision2D& c) {
    if (isDead || !c.gameObject) return;
    const int layer = c.gameObject->layer();
    SoundManager* sound = SoundManager::soundManager.get();

    if (layer == spikesLayerNo) {
        // Spikes do not look at invincible, unlike zombies below. As healthPlayer starts at 1, the
        // first touch brings it to 0 and starts the death.
        healthPlayer -= 1;
        if (stillAlive && healthPlayer <= 0) {
            StopStopwatch();
            stillAlive = false;
            DeathSequence();
        }
    }
    if (layer == groundLayerNo || layer == obstacleLayerNo) {
        Jumping = false;
        SetFlag("Jump", false);
        Grounded = true;
        dJump = false;
        // Only the ground brings back the shadow and ends the jump view; landing on an obstacle
        // leaves both as they were.
        if (layer == groundLayerNo) {
            SetView(_shadow, true);
            if (sound) sound->PlayGroundHit();
            SetView(jumpCamera, false);
        } else if (sound) {
            sound->PlayTrashHit();
        }
        return;
    }
    if (layer == movingCarLayerNo) {
        Jumping = false;
        SetFlag("Jump", false);
        Grounded = true;
        // As a child of the car the hero's root moves along with it, until OnCollisionExit2D
        // detaches it.
        HeroObject().transform().SetParent(&c.gameObject->transform(), true);
        SetView(_shadow, false);
        dJump = false;
        SetView(jumpCamera, false);
        return;
    }
    if (layer == jumpPadLayerNo) {
        // A pad throws the hero up at 17.5, above the default jump's 14, and needs no button.
        // Jumping then keeps the walking step from touching the sideways velocity.
        SetVelocityY(kJumpPadSpeedY);
        Jumping = true;
        SetFlag("Jump", true);
        Grounded = false;
        return;
    }
    if (layer != zombieLayerNo || GameOverNow) return;
    // Stomp or hurt is decided by the feet probe of the latest frame only.
    if (!isZombieHead) {
        // An invincible hero loses no health and triggers no laugh; a stomp still works, as this
        // test sits inside the hurt branch.
        if (invincible) return;
        healthPlayer -= 1;
        if (stillAlive && healthPlayer <= 0) {
            engine().ui().Hide("DriveByBlackout", kUiCategory);
            StopStopwatch();
            stillAlive = false;
            DeathSequence();
        } else if (stillAlive && !beingHit) {
            beingHit = true;
        }
        if (sound) sound->PlayCrowdLaugh();
        return;
    }
    HeadJumpZ();
}

void VQCharacterController::OnCollisionExit2D(const zs::Collision2D& c) {
    if (isDead || !c.gameObject) return;
    const int layer = c.gameObject->layer();
    if (layer == movingCarLayerNo)
        HeroObject().transform().SetParent(nullptr, true);
    else if (layer == groundLayerNo)
        SetView(_shadow, false);
    else if (layer == jumpPadLayerNo)
        SetFlag("Jump", true);
}

void VQCharacterController::DeathSequence() {
    // Set first, so that a walk, jump or contact arriving from here on returns early. The callers
    // clear stillAlive before calling, which keeps the sequence from running twice.
    isDead = true;
    engine().ui().Show("DieSplat", kUiCategory);
    SetView(dieCam, true);
    SetFlag("Run", false);
    SetFlag("Jump", false);
    SetFlag("DieBack", true);
    if (rb) rb->SetMass(kDeadMass);
    GameOverNow = true;
    // Told last, when the flags, views and mass already show a dead hero.
    if (auto& gm = GameManager::gameManager) gm->PlayerHasDied();
}

// ---- power states ------------------------------------------------------------------------------------

void VQCharacterController::KeepSpeedSign() {
    if (!rb) return;
    const float vx = rb->velocity().x;
    // Must run after speedX has changed. A hero walking left at -7.5 who turns big gets velocity
    // -12 here and speed -12 below; one standing still stays still.
    if (vx != 0) SetVelocityX(vx >= 0 ? speedX : -speedX);
    // The commanded walk follows too, or the next movement step would undo the change.
    if (speed != 0) speed = speed > 0 ? speedX : -speedX;
}

void VQCharacterController::MakePlayerBig(float pauseDuration) {
    // A second call while big is refused, so the timeline, upgrade and pause routine are not
    // started twice.
    if (isDead || playerBig) return;
    GameManager::playerIsBig = true;
    invincible = true;
    if (tweenPlayer) tweenPlayer->Play();
    playerBig = true;
    if (zs::PlayableDirector* tl = _getBigTLp.get()) {
        if (tl->enabled()) {
            // Already enabled from an earlier big state: play it again, or nothing would end this one.
            tl->Stop();
            tl->Play();
        } else {
            tl->SetEnabled(true);
        }
    }
    speedX = kBigSpeedX;
    SetView(bigCamFar, true);
    // A weapon that is already upgraded is not upgraded again.
    if (!poweredUp) {
        poweredUp = true;
        if (playerFireArm) {
            if (weapon == 2)
                ChangeFireRateforAk(*playerFireArm);
            else if (weapon == 1)
                ChangeShotgunToAutoFire(*playerFireArm);
        }
    }
    SetFlag("StandBig", true);
    SetFlag("RunBig", true);
    SetFlag("JumpBig", true);
    if (rb) rb->SetMass(kBigMass);
    KeepSpeedSign();
    StartRoutine(PauseTimeline(pauseDuration), "PauseTimeline");
}

zs::Routine VQCharacterController::PauseTimeline(float duration) {
    // The timeline runs for 3 s, is held for the given duration and then goes on: with a duration
    // of 5 it stands still from second 3 to second 8. The reference is tested again after each
    // wait, since its object may have gone meanwhile.
    co_await zs::Wait(3.0);
    if (_getBigTLp) _getBigTLp->Pause();
    co_await zs::Wait(duration);
    if (_getBigTLp) _getBigTLp->Resume();
}

void VQCharacterController::GoBack() {
    GameManager::playerIsBig = false;
    if (tweenPlayer) tweenPlayer->Rewind();
    playerBig = false;
    speedX = kNormalSpeedX;
    SetView(bigCamFar, false);
    invincible = false;
    if (rb) rb->SetMass(kNormalMass);
    FirePowerDown();
    SetFlag("StandBig", false);
    SetFlag("RunBig", false);
    SetFlag("JumpBig", false);
    // Comes after speedX is lowered, so a hero running at 12 drops to 7.5 in the same direction.
    KeepSpeedSign();
}

void VQCharacterController::FirePowerUp() {
    if (isDead || poweredUp) return;
    // Other weapons leave before the hit stop, sounds, shake and flash, so the player sees no
    // effect at all.
    if (weapon != 1 && weapon != 2) return;
    if (auto& hs = HitStop::hitStop) hs->Stop(0.15f);
    poweredUp = true;
    if (playerFireArm) {
        if (weapon == 2)
            ChangeFireRateforAk(*playerFireArm);
        else
            ChangeShotgunToAutoFire(*playerFireArm);
    }
    if (auto& sm = SoundManager::soundManager) {
        sm->PlayGunCockPowerUp();
        sm->PlayDramaSound();
    }
    if (auto& gm = GameManager::gameManager) gm->Shake1();
    engine().ui().Show("RedFlash", kUiCategory);
    poweredUp = false;
}

void VQCharacterController::FirePowerDown() {
    if (!poweredUp) return;
    // The way back is chosen by the current weapon number, so it must still be the one that was
    // upgraded.
    if (weapon == 2) {
        if (playerFireArm) ChangeFireRateBackForAK(*playerFireArm);
        poweredUp = false;
    } else if (weapon == 1) {
        if (playerFireArm) ChangeShotgunNoAutoFire(*playerFireArm);
        poweredUp = false;
    }
}

void VQCharacterController::PlayerWasHit() {
    if (isDead) return;
    // Pushes against the facing and slightly up. Unless the hero is Jumping, the next walking step
    // overwrites the sideways part.
    if (rb) rb->AddForce(facingRight ? zs::Vec2{-100, 20} : zs::Vec2{100, 20}, zs::ForceMode::Impulse);
    Invoke(
        "PauseForHit", [this] { PauseForHit(); }, 0.25);
}

void VQCharacterController::ThrowPlayer() {
    CallSceneOp(kInGameMenu, "GiveControls");
    if (rb) rb->AddForce(throwForce, zs::ForceMode::Force);
    SetFlag("Jump", true);
    Jumping = true;
    SetFlag("Run", false);
    Grounded = false;
    SetView(jumpCamera, true);
    SetView(_shadow, false);
    // The pair turns the view right and leaves a sideways velocity of speedX but a commanded speed
    // of 0. It has to follow the lines above: with Grounded false no dust starts, and with Jumping
    // true the walking step does not wipe out the velocity.
    WalkRight(false);
    StopWalkRight();
}

void VQCharacterController::TerminatePlayer() {
    // Acts on the registered hero, which need not be the object the call was made on.
    VQCharacterController* hero = instance.get();
    if (!hero) return;
    CallSceneOp(kInGameMenu, "TakeControls");
    zs::Destroy(hero->HeroObject());
}

void VQCharacterController::In1secTerminatePlayer() {
    VQCharacterController* hero = instance.get();
    if (!hero) return;
    // Each stop ignores a walk the other way, so both are needed: at speed 7.5 the first returns
    // and the second sets 0.
    hero->StopWalkLeft();
    hero->StopWalkRight();
    hero->HidePlayer();
    zs::Destroy(hero->HeroObject(), 2.2);
}

void VQCharacterController::HidePlayer() {
    SetView(playerToHide, false);
    SetView(_shadow, false);
}

void VQCharacterController::PlayATimeline() {
    // Everything is switched off first, so one timeline at most is active and drawing the same one
    // again still switches it off and on.
    for (auto& t : timelines) SetView(t, false);
    if (timelines.empty()) return;
    const int i = engine().random().Range(0, static_cast<int>(timelines.size()));
    SetView(timelines[i], true);
}

void VQCharacterController::PlayShTalks() {
    if (!ASource || sTalks.empty()) return;
    const int i = engine().random().Range(0, static_cast<int>(sTalks.size()));
    ASource->PlayOneShot(sTalks[i]);
}

}  // namespace game
