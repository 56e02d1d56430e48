#pragma once
// The completion screen: counts the button presses that show the rating prompt and the tips.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class LevelCompleteManager : public zs::ComponentT<LevelCompleteManager> {
  public:
    static zs::Ref<LevelCompleteManager> Instance;
    int continueButtonPressCount = 0;
    zs::Ref<zs::GameObject> panelRate;
    zs::Ref<zs::GameObject> survTips;

    void Start() override { Instance = this; }
    void OnContinueButtonPressed();
};

}  // namespace game
