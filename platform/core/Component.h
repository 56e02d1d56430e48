#pragma once
// Behaviour attached to a scene object. The scene calls the virtual callbacks below; see
// platform/engine/Engine.h for the frame order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Object.h"
#include "platform/time/Routine.h"

namespace zs {

class GameObject;
class Transform;
class Scene;
class Engine;
class Collider2D;
struct Collision2D;
struct TypeInfo;

namespace internal {
/// The per-frame callbacks of a component, as bits: the scene calls each only on the components
/// whose class overrides it.
enum Phase : unsigned { kFixedUpdatePhase = 1u, kUpdatePhase = 2u, kLateUpdatePhase = 4u, kEveryPhase = 7u };
inline constexpr int kPhaseCount = 3;
}  // namespace internal

class Component : public Object {
  public:
    Component() = default;
    /// Copies carry the authored state; runtime bookkeeping starts fresh.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    /// The scene of its object; for a template's component, the current scene.
    Scene& scene() const;
    /// A service of the scene (the physics world, the UI manager ...).
    template <class S>
    S& service() const;
    /// The engine running the scene. A template so that this header need not know the engine:
    /// it can only be called where platform/engine/Engine.h is included (game code).
    template <class E = Engine>
    E& engine() const {
        return service<E>();
    }
    /// True once attached to an object that lives in the scene (not a template).
    bool inScene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, on an object active in the hierarchy, and in the scene.
    bool isActiveAndEnabled() const { return live_; }

    // ---- callbacks -------------------------------------------------------------------------
    virtual void Awake() {}        ///< when the object is first active in the scene
    virtual void OnEnable() {}     ///< each time it becomes active and enabled
    virtual void Start() {}        ///< once, before its first frame
    virtual void Update() {}       ///< every frame
    virtual void FixedUpdate() {}  ///< every physics step
    virtual void LateUpdate() {}   ///< every frame, after routines and delayed calls
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // ---- routines ----------------------------------------------------------------------------
    /// Starts a routine owned by this component: runs its first step now, up to its first wait.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops every running routine of this component started under `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // ---- delayed and repeating calls (scaled time) ---------------------------------------
    void Invoke(std::string_view name, std::function<void()> fn, double delay);
    void InvokeRepeating(std::string_view name, std::function<void()> fn, double delay, double rate);
    /// Cancels every pending delayed and repeating call of this component.
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // ---- shortcuts -------------------------------------------------------------------------
    template <class T>
    T* GetComponent() const;

    /// A deep copy of the component's authored state (references are remapped by the caller).
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// The registered type, or null for components that content cannot name.
    virtual const TypeInfo* Type() const;
    /// The per-frame callbacks the class overrides (internal::Phase bits). ComponentT classes
    /// know; any other class is called in every phase.
    virtual unsigned Phases() const { return internal::kEveryPhase; }
    /// Points references into a copied tree at their counterparts. The default walks the
    /// registered reference fields of `Type()`.
    virtual void RemapRefs(const RemapFn& map);

  private:
    friend class GameObject;
    friend class Scene;
    void RefreshLive();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;  // Destroy(Component) was called; it goes at the end of the frame
    // A routine was started for this component: only such components have routines for the
    // scheduler to stop when their object is switched off (most never start one).
    bool startedRoutine_ = false;
    int phaseIndex_[internal::kPhaseCount] = {-1, -1, -1};  // place in the scene's phase lists
};

namespace internal {
/// Whether `T` (or a base between it and Component) overrides a callback: a member pointer to an
/// inherited function has the type of the class that declares it.
template <class T>
constexpr unsigned PhasesOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kFixedUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kLateUpdatePhase;
    return m;
}
}  // namespace internal

/// Gives a component its copy operation: `class Foo : public ComponentT<Foo> {...}`.
template <class Derived, class Base = Component>
class ComponentT : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    unsigned Phases() const override { return internal::PhasesOf<Derived>(); }
};

}  // namespace zs

#include "platform/core/GameObject.h"
