/*
 * A timed routine switches walls, view and waves on in turn, then opens the walls and enables the
 * escape trigger. Start takes the controls and schedules it, and the running flag keeps a second
 * call from overlapping. Unset objects and a missing sound manager are skipped without disturbing
 * the timing.
 */
#include "game/camera/TrapCameraController.h"

#include "game/audio/SoundManager.h"
#include "game/camera/ShakeReceivers.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
void Switch(const zs::Ref<zs::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
SoundManager* Sounds() { return SoundManager::soundManager.get(); }
}  // namespace

void TrapCameraController::Start() {
    InGameMenu("TakeControls");
    Invoke(
        "TrapScene", [this] { TrapScene(); }, kTrapDelay);
}

void TrapCameraController::TrapScene() {
    if (running_) return;
    StartRoutine(Trap(), "Trap");
}

// Counted from the routine's start, the view and first wave come at 4 seconds, the second wave at
// 12, the third at 20 and the release at 30. The delay in Start adds another 4.
zs::Routine TrapCameraController::Trap() {
    running_ = true;
    // Taken again because TrapScene can be called directly, when the controls taken in Start may
    // have been given back.
    InGameMenu("TakeControls");
    Switch(playrStpWalls, true);
    co_await zs::Wait(4);
    Switch(trapCam, true);
    InGameMenu("GiveControls");
    if (auto* s = Sounds()) {
        s->ShakeLand();
        s->PlayDramaSound();
    }
    Switch(wave1, true);
    co_await zs::Wait(8);
    if (auto* s = Sounds()) {
        s->ShakeLand();
        s->PlayDramaSound();
    }
    Switch(wave2, true);
    co_await zs::Wait(8);
    if (auto* s = Sounds()) {
        s->ShakeLand();
        s->PlayGlassBreak();
    }
    Switch(wave3, true);
    co_await zs::Wait(10);
    Switch(playrStpWalls, false);
    Switch(trapCam, false);
    Switch(escapeTrig, true);
    running_ = false;
}

}  // namespace game
