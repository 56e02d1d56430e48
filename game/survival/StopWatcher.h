#pragma once
// The play's stopwatch: seconds of game time since it started, shown as mm:ss. It times story
// levels for the star rating and survival rounds for the result.
#include <cstddef>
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

    /// A second stopwatch destroys its own object.
    void Awake() override;
    void Update() override;

    /// Starts counting 1.5 s (scaled) from now; a stopwatch already running restarts then.
    void StartStopWatchTime();
    zs::Routine StartStopwatchWithDelay(float delay);
    void DisplayTime(float time);
    void StopStopwatch() { isRunning = false; }
    void ResetStopwatch();
    float GetCurrentTime() const { return currentTime; }

    /// Writes "mm:ss" for `time` seconds (minutes and seconds rounded down, each at least two
    /// digits: 75.4 s is "01:15", 6000 s is "100:00") into `out`; returns its length.
    static size_t Format(float time, char* out, size_t size);
    static std::string Format(float time);
};

}  // namespace game
