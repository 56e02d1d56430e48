/*
 * Trigger callbacks here turn view objects on and off, acting just on colliders tagged "Player".
 * The area triggers pair enter with exit, the exit trigger latches after one use, and the ride
 * control remembers the view it turned on so that the next pick can turn that one off. Unassigned
 * views are skipped.
 */
#include "game/camera/CameraSwitches.h"

namespace game {

namespace {
bool IsHero(const zs::Collider2D& c) { return c.gameObject().CompareTag("Player"); }
void Switch(const zs::Ref<zs::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void DuoCamTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    if (IsHero(other)) Switch(duoCam, true);
}
void DuoCamTrigger::OnTriggerExit2D(zs::Collider2D& other) {
    if (IsHero(other)) Switch(duoCam, false);
}

void IceCamTrigger::OnTriggerEnter2D(zs::Collider2D& other) {
    if (IsHero(other)) Switch(IceCam, true);
}
void IceCamTrigger::OnTriggerExit2D(zs::Collider2D& other) {
    if (IsHero(other)) Switch(IceCam, false);
}

void ExitCameraTr::OnTriggerEnter2D(zs::Collider2D& other) {
    if (isActivatedNow || !IsHero(other)) return;
    isActivatedNow = true;
    if (exitCollider) exitCollider->SetEnabled(false);
    Switch(exitCam, true);
}

void CamRideControl::OnTriggerEnter2D(zs::Collider2D& other) {
    // A tagged collider with some other name leaves the current view alone, whereas
    // ActivateCameraNamed answers an unknown name by switching the current view off.
    if (!IsHero(other)) return;
    const std::string& n = other.gameObject().name();
    if (n == "MiddleTrigger")
        ActivateCamera(middleCamera.get());
    else if (n == "BackTrigger")
        ActivateCamera(backCamera.get());
    else if (n == "FrontTrigger")
        ActivateCamera(frontCamera.get());
}

void CamRideControl::ActivateCamera(zs::GameObject* view) {
    // The old view goes off before the new one comes on, so picking the view that is already
    // active ends with it on; the reverse order would leave it off.
    if (activeCamera) activeCamera->SetActive(false);
    if (view) view->SetActive(true);
    activeCamera = view;
}

void CamRideControl::ActivateCameraNamed(const std::string& field) {
    if (field == "middleCamera")
        ActivateCamera(middleCamera.get());
    else if (field == "backCamera")
        ActivateCamera(backCamera.get());
    else if (field == "frontCamera")
        ActivateCamera(frontCamera.get());
    else
        ActivateCamera(nullptr);
}

// Covers all three views, so one that was switched on without going through ActivateCamera goes
// off too.
void CamRideControl::DeactivateAllCameras() {
    Switch(middleCamera, false);
    Switch(backCamera, false);
    Switch(frontCamera, false);
    activeCamera.reset();
}

void DisableCamera::Awake() { gameObject().SetActive(false); }

}  // namespace game
