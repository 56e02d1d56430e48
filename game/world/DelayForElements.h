#pragma once
// Shows the hero selection a moment after the completion screen's continue button.
#include "platform/core/Component.h"

namespace game {

class DelayForElements : public zs::ComponentT<DelayForElements> {
  public:
    static zs::Ref<DelayForElements> instance;
    void Start() override { instance = this; }
    void ContinueToAds();
};

}  // namespace game
