#pragma once
// The play's stopwatch: seconds of game time since it started, shown as mm:ss.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UIManager.h"

namespace game {

class StopWatcher : public zs::ComponentT<StopWatcher> {
  public:
    static zs::Ref<StopWatcher> instance;

    float startTime = 0;
    float currentTime = 0;
    zs::Ref<zs::Text> stopwatchText;
    bool isRunning = false;

    void Awake() override;
    void Update() override;

    void StartStopWatchTime();
    void DisplayTime(float time);
    void StopStopwatch() { isRunning = false; }
    void ResetStopwatch();
    float GetCurrentTime() const { return currentTime; }
    /// "mm:ss", each part at least two digits.
    static std::string Format(float time);

  private:
    zs::Routine StartStopwatchWithDelay(float delay);
};

}  // namespace game
