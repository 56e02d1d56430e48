#pragma once
// The pacing of the desktop game, apart from SDL so that tests can drive it with a fake clock.
// The simulation runs fixed frames of 1/120 s; real time only decides how many of them run before
// each picture (a 60 Hz display gets two a picture, a 144 Hz one mostly one and sometimes none).
// After a stall (a window drag, a debugger) at most a quarter of a second is caught up, so the
// game slows down instead of racing. The frames themselves never see the display rate, so the
// same inputs give the same trace at any rate.
#include <functional>

namespace zs {
class Engine;
}

namespace app {

class DesktopLoop {
  public:
    static constexpr int kFramesPerSecond = 120;
    static constexpr double kMaxCatchUpSeconds = 0.25;

    /// `maxFrames` > 0 ends the run after that many engine frames.
    explicit DesktopLoop(zs::Engine& engine, long long maxFrames = -1);

    /// Called before each frame of a batch with whether it is the batch's last (the one whose
    /// picture is shown).
    using FrameHook = std::function<void(bool lastOfBatch)>;

    /// One turn of the loop at real time `now` (seconds, any origin): steps the frames that are
    /// due and returns how many ran (0: nothing new to show). The first call runs one frame.
    int Tick(double now, const FrameHook& beforeFrame = {});
    /// Counts a presented picture at real time `now`, for the frame-rate line.
    void Presented(double now);
    /// Pictures presented per second over the last half second or more (0 until measured).
    double presentedFps() const { return fps_; }
    /// Seconds until the next frame is due after a Tick at `now` (for a loop without vsync).
    double SecondsToNextFrame() const;
    /// The engine asked to quit, or `maxFrames` have run.
    bool finished() const;
    /// Real time stops counting (the game is paused or hidden): the next Tick starts afresh.
    void Pause() { started_ = false; }

  private:
    zs::Engine& engine_;
    long long maxFrames_;
    bool started_ = false;
    double last_ = 0;
    double accumulator_ = 0;
    double fpsStart_ = -1;
    int presented_ = 0;
    double fps_ = 0;
};

}  // namespace app
