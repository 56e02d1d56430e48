#pragma once
// The start and replay guard: one start or replay per 3 seconds.
#include "platform/core/Component.h"

namespace game {

class IntroScript : public zs::ComponentT<IntroScript> {
  public:
    static zs::Ref<IntroScript> instance;
    bool gameStarted = false;

    void Start() override { instance = this; }

    void LoadAndStartUpGame();
    void PlaySameLevelAgain();
    void DelayStartPlaySameLevelAgain();
    void CheckLevelNPlayerKill();

  private:
    zs::Routine ResetStartUp();
};

}  // namespace game
