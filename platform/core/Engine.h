#pragma once
// The engine: one scene of objects, the clock, and the services every component reaches.
//
// Frame order (Engine::Step), fixed:
//   0. services       results of account and cloud calls due this frame (see SetServices)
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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/time/Clock.h"

namespace zs {

class Scheduler;
class PhysicsWorld;
class UIManager;
class VirtualButtons;
class Tweens;
class CameraRig;
class Audio;
class Prefs;
class Assets;
class Services;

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
    int framesPerSecond = 120;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;

    /// The engine that component code reaches through the free functions below.
    static Engine& Current();
    static bool HasCurrent();

    // ---- services ------------------------------------------------------------------------
    Clock& time() { return clock_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    Scheduler& scheduler() { return *scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    UIManager& ui() { return *ui_; }
    VirtualButtons& input() { return *input_; }
    Tweens& tweens() { return *tweens_; }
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

    // ---- scene ---------------------------------------------------------------------------
    /// A new empty active top-level object in the scene.
    GameObject& CreateObject(std::string name = "GameObject");
    /// Deep copy of `original` (a template or a scene object) into the scene, named
    /// original + "(Clone)"; references inside the tree point into the copy. An active original
    /// gives an active copy whose Awake/OnEnable run before this returns.
    GameObject& Instantiate(const GameObject& original);
    /// As Instantiate, but the copy is named `name` (scenes keep their own names).
    GameObject& InstantiateNamed(const GameObject& original, std::string name);
    /// These two place the copy before its Awake/OnEnable; under an inactive parent it stays asleep.
    GameObject& Instantiate(const GameObject& original, Vec2 position, float rotation = 0);
    GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
    /// Marks the object (and its subtree) for destruction at the end of this frame, or after
    /// `delay` seconds of scaled time.
    void Destroy(GameObject& obj, double delay = 0);
    void Destroy(Component& c);

    /// Active scene object by name (a '/' path from a top-level object also works).
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// Every scene object, active or not, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
                if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
                for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }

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
    /// Called at shutdown before the scene is torn down.
    bool quitRequested() const { return quitRequested_; }
    void Quit() { quitRequested_ = true; }

  private:
    friend class GameObject;
    friend class Component;
    void Register(GameObject& obj);
    void QueueStart(Component& c);
    void SetLive(Component& c, bool live);
    GameObject& CopyTree(const GameObject& src, Transform* parent);
    GameObject& Copy(const GameObject& original, std::string name, Transform* parent, bool worldPositionStays,
                     const Vec2* position, float rotation);
    void MarkPending(GameObject& obj);
    void DestroyNow(GameObject& obj);
    void FlushDestroyed();

    EngineConfig config_;
    Engine* previous_ = nullptr;
    Clock clock_;
    Random random_;
    Log log_;
    Trace trace_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UIManager> ui_;
    std::unique_ptr<VirtualButtons> input_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<CameraRig> camera_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Assets> assets_;
    RenderBackend* renderer_ = nullptr;
    Services* services_ = nullptr;
    std::function<void(Engine&)> frameHook_;
    bool quitRequested_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> live_;  // enabled components, in the order they became live
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    double physicsAccumulator_ = 0;
    bool liveDirty_ = false;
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
