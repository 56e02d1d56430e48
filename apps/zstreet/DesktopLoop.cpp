/*
 * Turns real time into whole engine steps of a fixed length. Tick banks the elapsed seconds, takes
 * out one step's worth per due frame and leaves the remainder for the next call.
 * SecondsToNextFrame reads that remainder, so it only makes sense after a Tick. Presented keeps
 * its own clock and has no effect on stepping.
 */
#include "apps/zstreet/DesktopLoop.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace app {

DesktopLoop::DesktopLoop(zs::Engine& engine, long long maxFrames) : engine_(engine), maxFrames_(maxFrames) {}

bool DesktopLoop::finished() const {
    return engine_.quitRequested() || (maxFrames_ > 0 && engine_.time().frameCount() >= maxFrames_);
}

int DesktopLoop::Tick(double now, const FrameHook& beforeFrame) {
    constexpr double dt = 1.0 / kFramesPerSecond;
    if (!started_) {
        started_ = true;
        last_ = now;
        accumulator_ = dt;  // draw the first picture at once
    } else {
        accumulator_ = std::min(accumulator_ + std::max(0.0, now - last_), kMaxCatchUpSeconds);
        last_ = now;
    }
    // A hair of tolerance so that a 60 Hz display (1/60 s exactly) always gets its two frames.
    const int due = static_cast<int>((accumulator_ + 1e-9) / dt);
    if (due <= 0) return 0;
    // The tolerance can count a frame a hair early, which would leave a tiny negative remainder;
    // the clamp holds it at zero.
    accumulator_ = std::max(0.0, accumulator_ - due * dt);
    int ran = 0;
    for (int i = 0; i < due && !finished(); ++i) {
        const bool lastOfRun = maxFrames_ > 0 && engine_.time().frameCount() + 1 >= maxFrames_;
        if (beforeFrame) beforeFrame(i + 1 == due || lastOfRun);
        engine_.Step();
        ++ran;
    }
    return ran;
}

double DesktopLoop::SecondsToNextFrame() const {
    constexpr double dt = 1.0 / kFramesPerSecond;
    return std::max(0.0, dt - accumulator_);
}

void DesktopLoop::Presented(double now) {
    if (fpsStart_ < 0) {
        fpsStart_ = now;
        return;
    }
    ++presented_;
    const double span = now - fpsStart_;
    if (span >= 0.5) {
        fps_ = presented_ / span;
        presented_ = 0;
        fpsStart_ = now;
    }
}

}  // namespace app
