#pragma once
// Explosives and set pieces of the street: thrown bombs, boxes, burning dumpsters, falling crates,
// the slab that starts a car sequence, and the blow-up button.
#include "game/world/WorldCommon.h"
#include "platform/anim/Timeline.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// A bomb thrown 1.5 s after its first frame. Hero bullets count down to exactly 0; landing on the
/// ground or a vehicle's hit sets it off at once. Every explosion drops a coin.
class ThrowBombs : public zs::ComponentT<ThrowBombs> {
  public:
    static constexpr double kThrowDelay = 1.5;
    zs::Ref<zs::Rigidbody2D> rb;
    int health = 1;
    zs::Ref<zs::GameObject> destructablePieces;
    float dirX = 0, dirY = 0;

    void Awake() override { layers_.LookUp(); }
    void Start() override;
    void OnCollisionEnter2D(const zs::Collision2D& c) override;
    void Throw();

  private:
    void Explode();
    world::Layers layers_;
};

/// A box broken by the hero walking into it or by a bullet (layers "Player", "Bullet").
class BomBomBreak : public zs::ComponentT<BomBomBreak> {
  public:
    zs::Ref<zs::GameObject> boxBreakPieces;
    bool gotIt = false;

    void Awake() override { layers_.LookUp(); }
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    world::Layers layers_;
};

/// A dumpster whose fuse the hero or a bullet (tags "Player", "Bullet") lights; it blows up
/// `DumpsterHealthTime` seconds later.
class FireDumpster : public zs::ComponentT<FireDumpster> {
  public:
    float DumpsterHealthTime = 2;
    zs::Ref<zs::GameObject> _fuse;
    zs::Ref<zs::GameObject> dumpEplode;
    zs::Ref<zs::GameObject> bombExplPosition;
    zs::Ref<zs::ImpulseSource> thisSourceIm;
    bool playerTouchecd = false;

    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    void Blow();
};

/// A falling crate: its first landing on the ground (tag "Ground") thumps and raises smoke.
class ObstacleCrateDrop : public zs::ComponentT<ObstacleCrateDrop> {
  public:
    static constexpr float kSmokeY = -3;
    zs::Ref<zs::AudioSource> aSource;
    zs::Ref<zs::GameObject> groundSmoke;
    bool hasHit = false;

    void OnCollisionEnter2D(const zs::Collision2D& c) override;
};

/// The hero stepping on the slab starts the authored car sequence: music off, hero removed,
/// controls taken, the car timeline enabled.
class RedWhiteSlab : public zs::ComponentT<RedWhiteSlab> {
  public:
    zs::Ref<zs::PlayableDirector> carTimeline;
    bool isStartedNow = false;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// The blow-up button set piece: the hero entering takes the controls, widens the view and shows
/// the button; the explosion it sets off shakes and hands the controls back.
class ActivateBttn : public zs::ComponentT<ActivateBttn> {
  public:
    static constexpr double kSlowScale = 0.4, kSlowSeconds = 1;
    zs::Ref<zs::GameObject> blowButton, wideCam;
    zs::Ref<zs::ImpulseSource> screenShake;
    bool isActv = true;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
    void HouseExplodeShake();
    void ActivateSlowMo();
    void OnDisable() override;

  private:
    bool slowing_ = false;
};

}  // namespace game
