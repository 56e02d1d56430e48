#pragma once
// The completion screen's three buttons.
#include "platform/core/Component.h"

namespace game {

/// One press is accepted until ResetButtonFlag.
class LvCompleteButtnMgr : public zs::ComponentT<LvCompleteButtnMgr> {
  public:
    bool buttonPressed = false;

    void ContinueBtnPlay();
    void ReplayBtnPlay();
    void HomeBtnPlay();
    void ResetButtonFlag() { buttonPressed = false; }

  private:
    bool Accept();
};

}  // namespace game
