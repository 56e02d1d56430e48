#pragma once
// The car ride: the hero walks into a car, the controls shrink to a go button, the car drives off
// as an animated figure, crashes into a wall (a collider on the layer "StopCar") and throws a new
// hero out through the player spawner. Also a prop car that crashes when the ride reaches it, and
// the lowrider figures' animation events.
#include <string>

#include "game/world/WorldCommon.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/TweenAnimation.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"

namespace game {

/// The car's door: the first hero (tag "Player") to enter gets in.
class CarTrigger : public zs::ComponentT<CarTrigger> {
  public:
    zs::Ref<zs::GameObject> goButton, carGoCamera;
    zs::Ref<zs::AudioSource> carAudio;
    zs::ClipRef rev;
    bool playerInside = false;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// The go button's switches, once.
class CarGoHandler : public zs::ComponentT<CarGoHandler> {
  public:
    zs::Ref<zs::GameObject> blendCam, carTriggerFButton, revCam, uICanvas;
    bool btnPressed = false;

    void HandleActiveSets();
};

/// The driving car.
class CarGoScript : public zs::ComponentT<CarGoScript> {
  public:
    static constexpr double kTakeOffWait = 1.6, kEndTrigRemoval = 0.2;
    zs::Ref<zs::SkeletonAnimation> LowRider;
    zs::Ref<zs::AudioSource> CarSourceAudio;
    zs::ClipRef takeO, PeelOff, bounce;
    zs::Ref<zs::TweenAnimation> goTween;
    zs::Ref<zs::ParticleSystem> metalHit;
    zs::Ref<zs::GameObject> carExplosion1;
    bool touchingWall = false;

    void Awake() override { layers_.LookUp(); }
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
    void CarTakeOff();

  private:
    zs::Routine Go();
    void OnEvent(const std::string& name);
    world::Layers layers_;
    int listener_ = -1;
};

/// A car standing in the street that the ride crashes into (tag "StopCarTag").
class CarsScript : public zs::ComponentT<CarsScript> {
  public:
    zs::Ref<zs::GameObject> carExplosion;
    bool notExploded = true;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// A lowrider figure that rolls fast on its "rollFastTrigger" event.
class LowrideEvents : public zs::ComponentT<LowrideEvents> {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    zs::Ref<zs::SkeletonAnimation> skeleton_;
    int listener_ = -1;
};

/// A lowrider figure that bounces on its "bounceDown" event: shake, thump, sparks and blood.
class NewLowRidesEvents : public zs::ComponentT<NewLowRidesEvents> {
  public:
    zs::Ref<zs::SkeletonAnimation> LowRider;
    zs::Ref<zs::ImpulseSource> screenShakeLowR;
    zs::Ref<zs::AudioSource> CarSourceAudio;
    zs::ClipRef bounce;
    zs::Ref<zs::ParticleSystem> metalHits, blood;

    void Start() override;
    void OnDestroy() override;

  private:
    int listener_ = -1;
};

}  // namespace game
