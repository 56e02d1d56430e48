#pragma once
// The hero the player steers: reads the virtual buttons every frame, walks, jumps, double-jumps
// and dashes the hero's rigid body, decides on each contact whether the hero landed, stomped a
// zombie, bounced on a pad, rides a car or was hurt, and runs the death. It also carries the big
// and fire power states and the operations others call to throw the hero out of a car or remove it.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Timeline.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/rig/Character.h"
#include "platform/rig/Firearm.h"
#include "platform/rig/GrowTween.h"

namespace game {

class CameraShakeManager;

class VQCharacterController : public zs::ComponentT<VQCharacterController> {
  public:
    /// The live hero; absent once its object is destroyed.
    static zs::Ref<VQCharacterController> instance;
    /// False once the current hero has died; the death sequence runs once.
    static bool stillAlive;
    /// True from the death sequence on: no movement, no stomps.
    static bool GameOverNow;

    // ---- tuning (authored, with defaults) ----------------------------------------------------
    float speedX = 7.5f;
    float jumpSpeedY = 14;
    float groundCheckRadius = 0.7f;
    float jumpCooldown = 0.2f;
    /// The dash's push along the facing, given every frame while "D1" is held on the ground. The
    /// walking step sets the horizontal velocity every frame, so the push only ever acts for one
    /// physics step: the dash runs at the walk plus dashForce × step / mass.
    float dashForce = 100;
    /// The push out of a crashed car, given once (one physics step): launch velocity throwForce ×
    /// step / mass.
    zs::Vec2 throwForce{10, 1000};

    // ---- authored references -------------------------------------------------------------------
    zs::Ref<zs::GameObject> groundCheck;
    zs::Ref<zs::Rigidbody2D> rb;
    zs::Ref<zs::Character> _character;
    zs::Ref<zs::AudioSource> ASource;
    std::vector<zs::ClipRef> jumpSounds;
    /// May be absent.
    zs::Ref<zs::ParticleSystem> kickDust;
    zs::Ref<zs::GameObject> _shadow;
    zs::Ref<zs::GameObject> thisPlayer;
    zs::Ref<zs::GameObject> dieCam, upCam, lookLeftCam, jumpCamera;
    zs::Ref<CameraShakeManager> cShakeManager;

    // Power states.
    int weapon = 0;  ///< 1 shotgun, 2 assault rifle, other values: no upgrade
    zs::Ref<zs::Firearm> playerFireArm;
    zs::Ref<zs::GrowTween> tweenPlayer;
    zs::Ref<zs::PlayableDirector> _getBigTLp;
    zs::Ref<zs::GameObject> bigCamFar;
    zs::Ref<zs::GameObject> playerToHide;
    std::vector<zs::Ref<zs::GameObject>> timelines;
    std::vector<zs::ClipRef> sTalks;

    // ---- runtime state -----------------------------------------------------------------------
    float speed = 0;
    bool facingRight = true;
    bool isGrounded = false, isOnObstacle = false, isOnMovingCar = false, isZombieHead = false;
    bool Grounded = false;
    bool Jumping = false;
    bool dJump = false;
    /// Game time of the last ground jump; far in the past before the first one, so that a fresh
    /// hero can jump at once whatever the clock reads.
    double lastJumpTime = -1e9;
    bool isDead = false;
    bool beingHit = false;
    bool isShooting = false;
    int healthPlayer = 1;
    bool invincible = false;
    bool playerBig = false;
    bool poweredUp = false;

    /// Layer numbers compared with contacts, and the probe masks copied from the flow controller.
    int groundLayerNo = -1, obstacleLayerNo = -1, zombieLayerNo = -1, jumpPadLayerNo = -1,
        movingCarLayerNo = -1, spikesLayerNo = -1;
    int groundMask = 0, obstacleMask = 0, movingCarMask = 0, zombieMask = 0;

    // ---- engine callbacks ----------------------------------------------------------------------
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const zs::Collision2D& c) override;
    void OnCollisionExit2D(const zs::Collision2D& c) override;

    // ---- movement -------------------------------------------------------------------------------
    void WalkLeft(bool leftCamOn);
    void WalkRight(bool leftCamOff);
    void StopWalkLeft();
    void StopWalkRight();
    void Crouch();
    void StopCrouch();
    void LookUp();
    void LookDown();
    void PlayerDash();
    void StopPlayerDash();
    void Jump();
    void StopJump() {}
    void DoubleJump();
    void ActivateDoubleJump() { dJump = true; }
    void SetDoubleJActive();
    void MovePlayer(float playerSpeed);
    void Flip();
    void PlayKickDustParticle();
    void HeadJumpZ();

    // ---- power states and scripted operations ----------------------------------------------------
    void MakePlayerBig(float pauseDuration);
    zs::Routine PauseTimeline(float duration);
    void GoBack();
    void FirePowerUp();
    void FirePowerDown();
    void PowerUpCoolDown() { poweredUp = false; }
    void PlayerWasHit();
    void PauseForHit() { beingHit = false; }
    void ThrowPlayer();
    /// Removes the registered hero at once (end of this frame); nothing when none is registered.
    void TerminatePlayer();
    /// Hides the registered hero now and removes it 2.2 s later; nothing when none is registered.
    void In1secTerminatePlayer();
    void HidePlayer();
    void PlayATimeline();
    void PlayShTalks();

    /// The animator of the rig character (null when the figure has none).
    zs::Animator* anim() const;

  private:
    void SetFlag(const char* name, bool on);
    void SetView(const zs::Ref<zs::GameObject>& view, bool on);
    void SetVelocityX(float vx);
    void SetVelocityY(float vy);
    void StartKickDust(double rate);
    void StopKickDust();
    void SpawnJumpEffect();
    void PlayJumpSound();
    void ShootShake();
    void StopStopwatch();
    void DeathSequence();
    void KeepSpeedSign();
    /// The object that goes when the hero is removed (its root, which may ride a car).
    zs::GameObject& HeroObject();
};

}  // namespace game
