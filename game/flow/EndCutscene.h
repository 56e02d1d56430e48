#pragma once
// Closes a final scene with the completion screen 15 s after it appears.
#include "platform/core/Component.h"

namespace game {

class EndCutscene : public zs::ComponentT<EndCutscene> {
  public:
    void Start() override;
    void CloseScene();

  private:
    zs::Routine Closing();
};

}  // namespace game
