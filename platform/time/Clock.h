#pragma once
// Game time. Advanced only by the engine, one frame at a time: nothing reads a wall clock.
#include "platform/base/Trace.h"

namespace zs {

class Clock final : public TraceClock {
  public:
    /// Time scale changes are traced to `trace` (if any).
    explicit Clock(Trace* trace = nullptr) : trace_(trace) {}

    /// Scaled seconds since the engine started (frozen while the time scale is 0).
    double time() const { return time_; }
    /// Scaled seconds of this frame.
    double deltaTime() const { return deltaTime_; }
    /// Real seconds since start: frames / frames-per-second, never scaled.
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Frames begun so far; the first frame is frame 1.
    long long frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    /// Negative values are treated as 0. Traced as `timescale`.
    void SetTimeScale(double s);

    /// Begins frame `frame` of `realDt` seconds; only the engine's frame step calls this.
    void Advance(double realDt, long long frame);

    double traceSeconds() const override { return unscaledTime_; }
    long long traceFrame() const override { return frameCount_; }

  private:
    Trace* trace_;
    double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    double timeScale_ = 1;
    long long frameCount_ = 0;
};

}  // namespace zs
