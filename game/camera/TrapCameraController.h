#pragma once
// A trap: the controls are taken at the level's start; four seconds later the trap plays: walls
// close the hero in, the trap view takes over and the controls come back, three waves are let in
// (each with a thump and a sting), then the walls open, the view hands back and the escape
// trigger is switched on.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class TrapCameraController : public zs::ComponentT<TrapCameraController> {
  public:
    static constexpr double kTrapDelay = 4;
    zs::Ref<zs::GameObject> trapCam;
    zs::Ref<zs::GameObject> playrStpWalls, wave1, wave2, wave3, escapeTrig;

    void Start() override;
    /// Runs the trap sequence (once; a call while it runs is ignored). Without it the controls
    /// taken at the start would never come back.
    void TrapScene();
    bool trapRunning() const { return running_; }

  private:
    zs::Routine Trap();
    bool running_ = false;
};

}  // namespace game
