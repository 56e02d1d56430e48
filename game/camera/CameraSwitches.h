#pragma once
// Scripted camera switches: views (objects carrying a CameraView) switched on while the hero is in
// an area, at an exit, along a vehicle ride, or for a hideout; and a view authored active that
// starts switched off. Switching a view's object on makes it take over the picture.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// A wider view while the hero (tag "Player") stands in the trigger.
class DuoCamTrigger : public zs::ComponentT<DuoCamTrigger> {
  public:
    zs::Ref<zs::GameObject> duoCam;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
    void OnTriggerExit2D(zs::Collider2D& other) override;
};

class IceCamTrigger : public zs::ComponentT<IceCamTrigger> {
  public:
    zs::Ref<zs::GameObject> IceCam;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
    void OnTriggerExit2D(zs::Collider2D& other) override;
};

/// The exit view: the first hero entry switches it on for good and the trigger off.
class ExitCameraTr : public zs::ComponentT<ExitCameraTr> {
  public:
    zs::Ref<zs::GameObject> exitCam;
    zs::Ref<zs::BoxCollider2D> exitCollider;
    bool isActivatedNow = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// Ride views: markers tagged "Player" and named "MiddleTrigger", "BackTrigger" or "FrontTrigger"
/// entering this trigger pick the view; one view is on at a time.
class CamRideControl : public zs::ComponentT<CamRideControl> {
  public:
    zs::Ref<zs::GameObject> middleCamera, backCamera, frontCamera;
    zs::Ref<zs::GameObject> activeCamera;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
    void ActivateCamera(zs::GameObject* view);
    /// For authored content: "middleCamera", "backCamera" or "frontCamera" (anything else: none).
    void ActivateCameraNamed(const std::string& field);
    void DeactivateAllCameras();
};

/// Authored active, switched off at creation.
class DisableCamera : public zs::ComponentT<DisableCamera> {
  public:
    void Awake() override;
};

}  // namespace game
