/*
 * Drives a component's life cycle and passes its routine and delayed-call requests to the scene's
 * scheduler. SetEnabled changes the authored flag; RefreshLive then compares it with the object's
 * state and fires Awake, OnEnable or OnDisable on a change. A component outside a scene keeps only
 * the flag.
 */
#include "platform/core/Component.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace zs {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const {
    return gameObject_ && gameObject_->scene() ? *gameObject_->scene() : Scene::Current();
}
bool Component::inScene() const { return gameObject_ && gameObject_->scene(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (inScene()) RefreshLive();
}

// Does nothing when the live state already matches, so repeated calls fire no extra callbacks.
// Awake does not depend on enabled_: a disabled component on an active object still gets it.
void Component::RefreshLive() {
    GameObject& go = *gameObject_;
    Scene* scene = go.scene_;
    // A dying object's components are disabled by the scene itself, once each.
    if (!scene || go.destroyed_ || go.dying_) return;
    if (go.activeInHierarchy_ && !awoken_) {
        awoken_ = true;
        Awake();
        if (go.destroyed_) return;
    }
    // Computed after Awake, which may itself have switched the component or its object off.
    const bool want = go.activeInHierarchy_ && enabled_;
    if (want == live_) return;
    // Set before the callbacks, so that a nested SetEnabled from OnEnable or OnDisable compares
    // against the new state.
    live_ = want;
    scene->SetLive(*this, want);
    if (want) {
        OnEnable();
        // OnEnable may have disabled the component again, hence the second look at live_.
        if (!started_ && live_) scene->QueueStart(*this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    Scheduler& s = scene().scheduler();
    if (!gameObject_->activeInHierarchy() || gameObject_->isTemplate())
        return s.Refuse(std::move(routine), name, "object '" + gameObject_->name() + "' is inactive");
    startedRoutine_ = true;
    return s.Start(*this, std::move(routine), name);
}
void Component::StopRoutine(std::string_view name) { scene().scheduler().StopNamed(*this, name); }
void Component::StopAllRoutines() { scene().scheduler().StopAll(*this); }

void Component::Invoke(std::string_view name, std::function<void()> fn, double delay) {
    scene().scheduler().Invoke(*this, name, std::move(fn), delay, -1);
}
void Component::InvokeRepeating(std::string_view name, std::function<void()> fn, double delay, double rate) {
    scene().scheduler().Invoke(*this, name, std::move(fn), delay, rate);
}
void Component::CancelInvoke() { scene().scheduler().CancelInvokes(*this); }
void Component::CancelInvoke(std::string_view name) { scene().scheduler().CancelInvoke(*this, name); }
bool Component::IsInvoking(std::string_view name) const {
    return scene().scheduler().IsInvoking(*this, name);
}

const TypeInfo* Component::Type() const { return Registry::Instance().Find(typeid(*this)); }

void Component::RemapRefs(const RemapFn& map) {
    if (const TypeInfo* t = Type()) t->RemapRefs(*this, map);
}

}  // namespace zs
