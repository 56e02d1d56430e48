#pragma once
// The scene: every live object in creation order, their lifecycle (wake, enable, start, updates,
// destruction at the end of the frame), copies of templates, and lookups by name and tag. The
// scene also holds the clock, the random generator, the log, the trace and the scheduler, and a
// slot per service so that modules reach each other's services without knowing the engine.
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Object.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/core/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace zs {

namespace internal {
int NextServiceId();
/// One number per service type, the same in every file.
template <class S>
int ServiceId() {
    static const int id = NextServiceId();
    return id;
}
}  // namespace internal

class Scene {
  public:
    explicit Scene(uint64_t seed = 1);
    /// Tears the scene down (with callbacks) if the owner has not done so already.
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of the frame being run, else the one made last and still alive.
    static Scene& Current();
    static bool HasCurrent();

    Clock& time() { return clock_; }
    const Clock& time() const { return clock_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    Scheduler& scheduler() { return scheduler_; }

    /// The service of type S the owner of this scene provides, or null.
    template <class S>
    S* Service() const {
        const size_t id = static_cast<size_t>(internal::ServiceId<S>());
        return id < services_.size() ? static_cast<S*>(services_[id]) : nullptr;
    }
    template <class S>
    void SetService(S* service) {
        const size_t id = static_cast<size_t>(internal::ServiceId<S>());
        if (services_.size() <= id) services_.resize(id + 1, nullptr);
        services_[id] = service;
    }

    // ---- objects ---------------------------------------------------------------------------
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

  protected:
    // ---- frame phases, run by the owner's frame step in its fixed order --------------------
    /// Makes this the current scene; returns the one that was current.
    Scene* MakeCurrent();
    /// After a frame: back to `outer`, or this scene when there was none.
    void RestoreCurrent(Scene* outer);
    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    /// Objects whose delayed destroy is due are marked.
    void RunDelayedDestroys();
    void RunLateUpdates();
    /// Removes what was destroyed this frame.
    void EndFrame();
    /// Destroys every object, with the usual callbacks.
    void TearDown();

  private:
    friend class GameObject;
    friend class Component;
    void QueueStart(Component& c);
    void SetLive(Component& c, bool live);
    template <class Call>
    void RunPhase(int phase, Call call);
    GameObject& CopyTree(const GameObject& src, Transform* parent);
    GameObject& Copy(const GameObject& original, std::string name, Transform* parent, bool worldPositionStays,
                     const Vec2* position, float rotation);
    void MarkPending(GameObject& obj);
    void DestroyNow(GameObject& obj);
    void FlushDestroyed();

    struct LaterDestroy {
        Ref<GameObject> obj;
        double due;
    };

    Scene* previous_ = nullptr;
    Trace trace_;
    Clock clock_;
    Random random_;
    Log log_;
    Scheduler scheduler_;
    std::vector<void*> services_;
    bool tornDown_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    /// Live components whose class has the phase's callback (FixedUpdate, Update, LateUpdate), each
    /// list in the order they became live.
    std::vector<Component*> phases_[internal::kPhaseCount];
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<LaterDestroy> laterDestroys_;
    bool liveDirty_ = false;
};

template <class S>
S& Component::service() const {
    S* s = scene().template Service<S>();
    assert(s && "the scene has no such service");
    return *s;
}

}  // namespace zs
