#pragma once
// The restart menu shown after a death.
#include "platform/core/Component.h"

namespace game {

/// One press is accepted until ResetButtonFlag.
class RestartMenuController : public zs::ComponentT<RestartMenuController> {
  public:
    bool buttonPressed = false;

    void RePlayButtonPlay();
    void HomeButtonSelect();
    void ResetButtonFlag() { buttonPressed = false; }
};

}  // namespace game
