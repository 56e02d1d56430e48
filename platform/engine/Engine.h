#pragma once
// The engine: the scene, the services every component reaches, and the frame order.
//
// Frame order (Engine::Step), fixed:
//   0. services       results of account and cloud calls due this frame (see SetServices), then
//                     the ad service's notifications due this frame (see SetAds)
//   1. input          virtual buttons latch pressed / released edges for this frame
//   2. physics steps  zero or more fixed steps of 1/120 s of scaled time; each step runs
//                     FixedUpdate, the Box2D step, then contact and trigger callbacks
//   3. starts         Start of every component that became live and has not started
//   4. updates        Update of every live component, then tweens and timelines
//   5. routines       resumed routines (scaled, real, next-frame, condition, routine waits),
//                     then delayed and repeating calls, then delayed destroys
//   6. late updates   LateUpdate of every live component, then the camera rig
//   7. render         the presentation backend, if any
//   8. end of frame   routines waiting for the end of the frame
//   9. destruction    objects and components destroyed during this frame are removed
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/engine/AppHost.h"

namespace zs {

class PhysicsWorld;
class UIManager;
class VirtualButtons;
class Tweens;
class TimelineLibrary;
class CameraRig;
class Audio;
class Prefs;
class Assets;
class Services;
class AdService;

/// Draws a frame; implemented by the SDL backend, absent in headless runs.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Render(Engine& engine) = 0;
};

struct EngineConfig {
    uint64_t seed = 1;
    /// Where the preference store lives; empty keeps it in memory only.
    std::string prefsPath;
    /// Load the store in the constructor. An app turns this off and calls prefs().Load() once its
    /// trace and log echo are set up, so that what loading reports reaches them.
    bool loadPrefs = true;
    int framesPerSecond = 120;
};

class Engine : public Scene {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine() override;

    /// The engine that component code reaches through the free functions below.
    static Engine& Current();
    static bool HasCurrent();

    // ---- services ------------------------------------------------------------------------
    PhysicsWorld& physics() { return *physics_; }
    UIManager& ui() { return *ui_; }
    VirtualButtons& input() { return *input_; }
    Tweens& tweens() { return *tweens_; }
    TimelineLibrary& timelines() { return *timelines_; }
    CameraRig& camera() { return *camera_; }
    Audio& audio() { return *audio_; }
    Prefs& prefs() { return *prefs_; }
    Assets& assets() { return *assets_; }
    void SetRenderer(RenderBackend* r) { renderer_ = r; }
    /// The account and cloud services of this run, or null (none: components treat that as
    /// nobody signed in). Step delivers their due results first thing in every frame, before the
    /// frame hook and input, so callbacks run on the main thread at the start of a frame. Owned
    /// by the caller; must outlive the engine's run.
    void SetServices(Services* s) { services_ = s; }
    Services* services() const { return services_; }
    /// The rewarded-video ad service of this run, or null (none: a request simply gets no
    /// video). Step delivers its due notifications right after the account and cloud results.
    /// Owned by the caller; must outlive the engine's run.
    void SetAds(AdService* ads) { ads_ = ads; }
    AdService* ads() const { return ads_; }
    /// What the program running the game offers (opening addresses, screen size ...). The
    /// engine's own headless host serves until SetHost; null goes back to it. Owned by the caller.
    void SetHost(AppHost* host) { host_ = host ? host : &headlessHost_; }
    AppHost& host() { return *host_; }
    /// The built-in host (tests set its screen size).
    HeadlessHost& headlessHost() { return headlessHost_; }

    // ---- running ---------------------------------------------------------------------------
    /// Runs one frame of 1/fps seconds of real time.
    void Step();
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void StepSeconds(double s);
    /// Fixed physics step in seconds of scaled time.
    double fixedDeltaTime() const { return 1.0 / config_.framesPerSecond; }
    const EngineConfig& config() const { return config_; }
    /// Called at the start of each frame before input, e.g. by the scripted input driver.
    void SetFrameHook(std::function<void(Engine&)> hook) { frameHook_ = std::move(hook); }
    /// Whether Quit() has been called (the desktop loop then ends).
    bool quitRequested() const { return quitRequested_; }
    void Quit() { quitRequested_ = true; }

  private:
    EngineConfig config_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UIManager> ui_;
    std::unique_ptr<VirtualButtons> input_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<TimelineLibrary> timelines_;
    std::unique_ptr<CameraRig> camera_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Assets> assets_;
    RenderBackend* renderer_ = nullptr;
    Services* services_ = nullptr;
    AdService* ads_ = nullptr;
    HeadlessHost headlessHost_{trace()};
    AppHost* host_ = &headlessHost_;
    std::function<void(Engine&)> frameHook_;
    bool quitRequested_ = false;
    double physicsAccumulator_ = 0;
};

// ---- free functions over the current engine, for component code ----------------------------
inline Engine& engine() { return Engine::Current(); }
inline GameObject& Instantiate(const GameObject& original) { return Engine::Current().Instantiate(original); }
inline GameObject& Instantiate(const GameObject& original, Vec2 pos, float rot = 0) {
    return Engine::Current().Instantiate(original, pos, rot);
}
inline void Destroy(GameObject& obj, double delay = 0) { Engine::Current().Destroy(obj, delay); }
inline void Destroy(Component& c) { Engine::Current().Destroy(c); }

}  // namespace zs
