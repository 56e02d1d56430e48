#pragma once
// Placed in a level content: starts the play's stopwatch when the content appears.
#include "game/survival/StopWatcher.h"

namespace game {

class StopwatchOnPlay : public zs::ComponentT<StopwatchOnPlay> {
  public:
    void Start() override {
        if (StopWatcher::instance) StopWatcher::instance->StartStopWatchTime();
    }
};

}  // namespace game
