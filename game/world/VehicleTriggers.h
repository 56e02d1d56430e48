#pragma once
// Triggers of the authored vehicle sequences: a truck's go button and camera, exits that remove
// the hero and play the vehicle's timeline, the drive-by blackout, and props that react to a
// vehicle's fire.
#include <vector>

#include "game/world/WorldCommon.h"
#include "platform/anim/Timeline.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// Every hero entry shows the go button and the truck's view and revs; leaving hides the button.
class TruckEnterTrigger : public zs::ComponentT<TruckEnterTrigger> {
  public:
    zs::Ref<zs::GameObject> goButton, truckGoCamera;
    zs::Ref<zs::AudioSource> truckAudioS;
    zs::ClipRef revUp;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
    void OnTriggerExit2D(zs::Collider2D& other) override;
};

/// The hero's first entry: the hero goes, the exit timeline plays, the collider is switched off.
class TruckExitTrigger : public zs::ComponentT<TruckExitTrigger> {
  public:
    zs::Ref<zs::PlayableDirector> truckExit;
    zs::Ref<zs::Collider2D> truckCol;
    bool inTheTruck = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

class VehicleExitTrigger : public zs::ComponentT<VehicleExitTrigger> {
  public:
    zs::Ref<zs::PlayableDirector> vehicleExit;
    zs::Ref<zs::Collider2D> vehicleCol;
    bool inTheTruck = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// A hero entry plays the black truck's timeline and switches the collider off (so it fires once).
class BlackTruckSc : public zs::ComponentT<BlackTruckSc> {
  public:
    zs::Ref<zs::PlayableDirector> bTruckPlayable;
    zs::Ref<zs::Collider2D> truckCollider;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

class BlueDropTopGo : public zs::ComponentT<BlueDropTopGo> {
  public:
    zs::Ref<zs::PlayableDirector> blueDropPlayable;
    bool isInCar = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// The first collider on the layer "Player" to enter shows (or hides) the drive-by blackout, then
/// the trigger switches itself off.
class DriveByTriggerInOut : public zs::ComponentT<DriveByTriggerInOut> {
  public:
    bool showUiElement = true;
    bool isActiveNowDR = false;
    void Awake() override { layers_.LookUp(); }
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    world::Layers layers_;
};

/// Vehicle fire (layer "CarBullet") entering first switches `stuff` on; whatever enters first,
/// the object is removed.
class TriggerCarReaction : public zs::ComponentT<TriggerCarReaction> {
  public:
    std::vector<zs::Ref<zs::GameObject>> stuff;
    bool carTouched = false;
    void Awake() override { layers_.LookUp(); }
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    world::Layers layers_;
};

/// The first vehicle shot (tag "CarBullet") switches one list off and another on.
class ActDeActOnCarTrig : public zs::ComponentT<ActDeActOnCarTrig> {
  public:
    std::vector<zs::Ref<zs::GameObject>> objectsToActDeact, objcetsToActivate;
    bool triggered = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

}  // namespace game
