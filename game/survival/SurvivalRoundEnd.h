#pragma once
// The end object of a survival level, switched on by its wave spawner once the third wave is
// cleared. It gives the hero `delay` seconds to pick up the last coins, banks the round's coins,
// removes the hero and the level, and starts the next round, or after the third round the
// survival result.
#include "platform/core/Component.h"

namespace game {

class SurvivalRoundEnd : public zs::ComponentT<SurvivalRoundEnd> {
  public:
    /// The round that follows: 2 or 3; anything else ends the run with the result.
    int nextRound = 2;
    float delay = 4;

    void OnEnable() override { StartRoutine(EndRound(), "EndRound"); }
    zs::Routine EndRound();
    /// What the end does once the delay has passed.
    void FinishRound();
};

}  // namespace game
