#pragma once
// Freezes the game for a fraction of a real second.
#include "platform/core/Component.h"

namespace game {

class HitStop : public zs::ComponentT<HitStop> {
  public:
    static zs::Ref<HitStop> hitStop;
    bool waiting = false;

    void Start() override { hitStop = this; }
    void Stop(float duration);

  private:
    zs::Routine Wait(float duration);
};

}  // namespace game
