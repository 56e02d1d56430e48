#pragma once
// What the game asks of the program that runs it: opening an address in the system's browser or
// store application, the frame-rate target, the screen's size in pixels, and the window's system
// UI flags (the bars a phone shows around the game). The desktop supplies its own host; the
// engine's built-in one (headless runs, tests) opens nothing and traces `open {url}` instead.
#include <string>
#include <string_view>

namespace zs {

class Trace;

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

class AppHost {
  public:
    virtual ~AppHost() = default;

    /// Opens `url` in the system's browser or store application. The game goes on whether it
    /// opens or not. Implementations hand the address to the system as data, never to a shell.
    virtual void OpenUrl(std::string_view url) = 0;
    /// The frame rate the application aims for (the simulation itself always runs at 120 Hz).
    virtual void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    /// The screen (or window) in pixels, as it is now.
    virtual ScreenSize screenSize() const { return screen_; }
    /// The system UI visibility flags of the game's window (bit values as on Android: 0x2 hide
    /// navigation, 0x4 full screen, 0x1000 immersive sticky). The system may clear bits at any
    /// time, as a phone does when the player swipes its bars in.
    virtual int systemUiVisibility() const { return systemUi_; }
    virtual void SetSystemUiVisibility(int flags) { systemUi_ = flags; }

  protected:
    ScreenSize screen_;
    int systemUi_ = 0;
    int targetFrameRate_ = 0;
};

/// The host of headless runs and tests: addresses are traced as `open {url}` and opened nowhere;
/// the screen size is whatever the run sets (1280 x 720 unless told).
class HeadlessHost : public AppHost {
  public:
    explicit HeadlessHost(Trace& trace) : trace_(trace) {}
    void OpenUrl(std::string_view url) override;
    void SetScreenSize(ScreenSize s) { screen_ = s; }

  private:
    Trace& trace_;
};

}  // namespace zs
