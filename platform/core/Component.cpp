#include "platform/core/Component.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/time/Scheduler.h"

namespace zs {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const {
    return gameObject_->engine() ? *gameObject_->engine() : Engine::Current();
}
bool Component::inScene() const { return gameObject_ && gameObject_->engine(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (inScene()) RefreshLive();
}

void Component::RefreshLive() {
    GameObject& go = *gameObject_;
    Engine* eng = go.engine_;
    // A dying object's components are disabled by the engine itself, once each.
    if (!eng || go.destroyed_ || go.dying_) return;
    if (go.activeInHierarchy_ && !awoken_) {
        awoken_ = true;
        Awake();
        if (go.destroyed_) return;
    }
    const bool want = go.activeInHierarchy_ && enabled_;
    if (want == live_) return;
    live_ = want;
    eng->SetLive(*this, want);
    if (want) {
        OnEnable();
        if (!started_ && live_) eng->QueueStart(*this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return engine().scheduler().Start(*this, std::move(routine), std::move(name));
}
void Component::StopRoutine(std::string_view name) { engine().scheduler().StopNamed(*this, name); }
void Component::StopAllRoutines() { engine().scheduler().StopAll(*this); }

void Component::Invoke(std::string name, std::function<void()> fn, double delay) {
    engine().scheduler().Invoke(*this, std::move(name), std::move(fn), delay, -1);
}
void Component::InvokeRepeating(std::string name, std::function<void()> fn, double delay, double rate) {
    engine().scheduler().Invoke(*this, std::move(name), std::move(fn), delay, rate);
}
void Component::CancelInvoke() { engine().scheduler().CancelInvokes(*this); }
void Component::CancelInvoke(std::string_view name) { engine().scheduler().CancelInvoke(*this, name); }
bool Component::IsInvoking(std::string_view name) const {
    return engine().scheduler().IsInvoking(*this, name);
}

const TypeInfo* Component::Type() const { return Registry::Instance().Find(typeid(*this)); }

void Component::RemapRefs(const std::function<Object*(const Object*)>& map) {
    if (const TypeInfo* t = Type()) t->RemapRefs(*this, map);
}

}  // namespace zs
