/*
 * Sums scaled time frame by frame, but multiplies out real time so that rounding does not build
 * up.
 */
#include "platform/time/Clock.h"

namespace zs {

void Clock::SetTimeScale(double s) {
    if (s < 0) s = 0;
    timeScale_ = s;
    if (trace_ && trace_->enabled()) trace_->Emit("timescale", {{"value", s}});
}

void Clock::Advance(double realDt, long long frame) {
    frameCount_ = frame;
    unscaledDeltaTime_ = realDt;
    unscaledTime_ = static_cast<double>(frame - 1) * realDt;
    deltaTime_ = realDt * timeScale_;
    // Frame 1 begins at time 0, so its step is not added.
    if (frame > 1) time_ += deltaTime_;
}

}  // namespace zs
