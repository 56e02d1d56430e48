/*
 * Plays named states on a clock and moves between them. Each LateUpdate advances the current
 * state, fires the events that the step passed, then takes at most one transition whose conditions
 * hold. Game code steers it by writing parameters, which transitions read, or by calling Play and
 * the cross-fades; every change of state goes through `Enter`. That raises a serial number, by
 * which the event loops notice that a callback has replaced the state they were working on.
 * Disabling resets parameters and state unless `keepStateOnDisable` is set.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

// ---- parameters ----------------------------------------------------------------------------

Animator::Param* Animator::FindParam(std::string_view name) {
    for (auto& p : rt_.params)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    for (auto& p : rt_.params)
        if (p.name == name) return &p;
    return nullptr;
}

// Creates the parameter on its first write, and the latest write decides its kind. The reference
// points into a vector, so it must not be kept across a write that may add another parameter.
Animator::Param& Animator::WriteParam(std::string_view name, Param::Kind kind) {
    Param* p = FindParam(name);
    if (!p) {
        rt_.params.push_back(Param{std::string(name)});
        p = &rt_.params.back();
    }
    p->kind = kind;
    return *p;
}

void Animator::SetBool(std::string_view name, bool v) { WriteParam(name, Param::Kind::Bool).b = v; }
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->b;
}
void Animator::SetInteger(std::string_view name, int v) {
    Param& p = WriteParam(name, Param::Kind::Int);
    p.i = v;
    p.f = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->i : 0;
}
// Both number forms are kept in step so that either getter works. The integer form drops the
// fraction: 2.7 reads back as 2 and -0.5 as 0.
void Animator::SetFloat(std::string_view name, float v) {
    Param& p = WriteParam(name, Param::Kind::Float);
    p.f = v;
    p.i = static_cast<int>(v);
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->f : 0.f;
}
// Stays set until a transition that tests it as a trigger is taken, `ResetTrigger` is called, or a
// disable clears the parameters.
void Animator::SetTrigger(std::string_view name) { WriteParam(name, Param::Kind::Trigger).b = true; }
// Does not create a missing parameter, and does not check the kind, so it also turns a bool off.
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name)) p->b = false;
}
bool Animator::GetTrigger(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->kind == Param::Kind::Trigger && p->b;
}

// ---- states --------------------------------------------------------------------------------

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::StateLength(std::string_view state) const {
    const AnimatorState* s = FindState(state);
    return s ? s->length : 0.f;
}

// Not wrapped for looping states: 5 s into a 2 s loop gives 2.5. A state that is unknown or has no
// length gives 0.
float Animator::normalizedTime() const {
    const AnimatorState* s = FindState(rt_.current);
    return s && s->length > 0 ? static_cast<float>(rt_.time / s->length) : 0.f;
}

// Share of the incoming state: 0.1 s into a 0.4 s blend gives 0.25, and without a blend it is 1.
float Animator::blendWeight() const {
    return rt_.blendLength > 0 ? static_cast<float>(std::min(1.0, rt_.blendTime / rt_.blendLength)) : 1.f;
}

void Animator::EnsureStarted() {
    if (rt_.started) return;
    rt_.started = true;
    if (!defaultState.empty()) {
        // An animator with no authored states accepts any state name; once states exist, an
        // unknown default is logged and nothing is entered. The started flag is already set, so
        // the error does not repeat every frame.
        if (FindState(defaultState) || states.empty())
            Enter(defaultState, 0);
        else
            scene().log().Error("Animator on '" + gameObject().name() + "': no state '" + defaultState + "'");
    } else if (!states.empty()) {
        Enter(states.front().name, 0);
    }
}

void Animator::Enter(std::string_view state, double blendSeconds) {
    // Marks the animator as started so that a Play before its first update is not overwritten by
    // the default state.
    rt_.started = true;
    ++rt_.serial;
    // A blend needs a state to come from; the first state after a start or a reset cuts in at
    // once.
    if (blendSeconds > 0 && !rt_.current.empty()) {
        rt_.blendFrom = rt_.current;
        rt_.blendTime = 0;
        rt_.blendLength = blendSeconds;
    } else {
        rt_.blendFrom.clear();
        rt_.blendLength = 0;
    }
    rt_.current.assign(state);
    rt_.time = 0;
}

// Playing the current state again restarts it from 0. An unknown name leaves the running state
// untouched.
void Animator::Play(std::string_view state) {
    if (!states.empty() && !FindState(state)) {
        scene().log().Error("Animator on '" + gameObject().name() + "': no state '" + std::string(state) +
                            "'");
        return;
    }
    Enter(state, 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    CrossFadeInFixedTime(state, normalizedDuration * StateLength(rt_.current));
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    if (!states.empty() && !FindState(state)) {
        scene().log().Error("Animator on '" + gameObject().name() + "': no state '" + std::string(state) +
                            "'");
        return;
    }
    Enter(state, std::max(0.f, seconds));
}

int Animator::AddListener(std::function<void(const std::string&)> fn) {
    return rt_.listeners.Add(std::move(fn));
}

void Animator::RemoveListener(int id) { rt_.listeners.Remove(id); }

// ---- per frame -------------------------------------------------------------------------------

void Animator::Start() {
    // Room for every parameter the transitions read and a few that only code writes, so that the
    // first write of each during play makes nothing.
    size_t read = 0;
    // An upper bound: a parameter read by several conditions is counted once for each.
    for (const auto& t : transitions) read += t.conditions.size();
    rt_.params.reserve(read + kSpareParams);
    EnsureStarted();
    // Bad names are only reported; `TryTransitions` skips unknown targets, and an unknown source
    // never matches an authored state.
    for (auto& t : transitions) {
        if (t.from != "Any" && !FindState(t.from))
            scene().log().Error("Animator on '" + gameObject().name() + "': transition from unknown state '" +
                                t.from + "'");
        if (!FindState(t.to))
            scene().log().Error("Animator on '" + gameObject().name() + "': transition to unknown state '" +
                                t.to + "'");
    }
}

void Animator::LateUpdate() {
    // OnDisable clears the started flag, so this also enters the default state again after the
    // animator is re-enabled.
    EnsureStarted();
    rt_.listeners.Compact();
    // A speed of 0 freezes the clock, but transitions are still tested below.
    Advance(scene().time().deltaTime() * speed);
    // An event fired during the advance may have disabled this animator; a transition now would
    // enter a state on top of the reset.
    if (!isActiveAndEnabled()) return;
    TryTransitions();
}

void Animator::OnDisable() {
    if (keepStateOnDisable) return;
    rt_.params.clear();
    rt_.current.clear();
    rt_.blendFrom.clear();
    rt_.blendLength = 0;
    rt_.time = 0;
    rt_.started = false;
    // Tells an event loop further up the call stack that its state is gone. Listeners are kept.
    ++rt_.serial;
}

void Animator::Advance(double dt) {
    if (rt_.blendLength > 0) {
        rt_.blendTime += dt;
        if (rt_.blendTime >= rt_.blendLength) {
            rt_.blendLength = 0;
            rt_.blendFrom.clear();
        }
    }
    const double prev = rt_.time;
    rt_.time += std::max(0.0, dt);
    const AnimatorState* s = FindState(rt_.current);
    if (!s || s->events.empty()) return;
    const double len = s->length;
    if (len <= 0 || !s->loop) {
        // A state without length fires its events once, on its first advance.
        const bool fresh = prev == 0 && rt_.time > 0;
        // `Enter` sets the time to 0, so each entry counts as fresh again. The window from 0 to 0
        // is empty, but `includeEnd` admits every event from time 0 on.
        if (len <= 0) {
            if (fresh) FireEvents(*s, 0, 0, true);
            return;
        }
        // In a 1 s state, a step from 0.9 to 1.1 fires events from 0.9 up to the end, plus those
        // authored at 1 or later. The next step starts at 1.1 with its window capped at 1, so
        // nothing fires twice.
        FireEvents(*s, prev, std::min(rt_.time, len), prev < len && rt_.time >= len);
        return;
    }
    // Looping: walk the cycles the step covers, in local time.
    const unsigned serial = rt_.serial;
    // With a length of 1, a step from 0.9 to 2.3 fires the windows 0.9 to 1, 0 to 1 and 0 to 0.3.
    // Events at or past the length of a looping state do not fire.
    double a = prev - std::floor(prev / len) * len;
    double remaining = rt_.time - prev;
    // The guard caps one step at 1000 cycles, so a tiny length cannot stall the frame. A changed
    // serial ends the walk, and the rest of the step is not carried into the new state.
    for (int guard = 0; guard < 1000 && serial == rt_.serial; ++guard) {
        if (a + remaining < len) {
            FireEvents(*s, a, a + remaining, false);
            break;
        }
        FireEvents(*s, a, len, false);
        remaining -= len - a;
        a = 0;
    }
}

void Animator::FireEvents(const AnimatorState& s, double from, double to, bool includeEnd) {
    // In time order (ties in authored order); an event may change the state or switch us off.
    const unsigned serial = rt_.serial;
    const size_t n = s.events.size();
    double lastTime = -1;
    size_t lastIndex = 0;
    bool any = false;
    // Each round picks the earliest event after the last one fired, which gives time order without
    // sorting or copying. Events at 0.5, 0.2 and 0.5 fire as the second, the first, then the
    // third.
    for (;;) {
        size_t pick = n;
        for (size_t i = 0; i < n; ++i) {
            const double t = s.events[i].time;
            // The window excludes its end: an event exactly at `to` waits for the next step, which
            // begins there, and so fires once.
            const bool inWindow = (t >= from && t < to) || (includeEnd && t >= to);
            if (!inWindow) continue;
            if (any && (t < lastTime || (t == lastTime && i <= lastIndex))) continue;
            if (pick == n || t < s.events[pick].time) pick = i;
        }
        if (pick == n) return;
        any = true;
        lastTime = s.events[pick].time;
        lastIndex = pick;
        const AnimatorEvent& e = s.events[pick];
        if (e.binding.op) e.binding.Invoke();
        if (!e.name.empty()) rt_.listeners.Notify(e.name);
        // Checked after both deliveries, so listeners still hear the name of an event whose own
        // binding changed the state.
        if (serial != rt_.serial || !isActiveAndEnabled()) return;
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* p = FindParam(c.param);
    // An unwritten parameter reads as false / 0.
    const float number = !p ? 0.f : p->kind == Param::Kind::Float ? p->f : static_cast<float>(p->i);
    using M = AnimatorCondition::Mode;
    switch (c.mode) {
        // Looks only at the flag, so it also accepts a set trigger, but unlike the trigger mode it
        // does not use it up.
        case M::True:
            return p && p->b;
        case M::False:
            return !p || !p->b;
        case M::Trigger:
            return p && p->kind == Param::Kind::Trigger && p->b;
        case M::Equals:
            return number == c.value;
        case M::Greater:
            return number > c.value;
        case M::Less:
            return number < c.value;
    }
    return false;
}

bool Animator::TryTransitions() {
    if (transitions.empty()) return false;
    // "Any" transitions first, then those of the current state, each group in authored order.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& t : transitions) {
            const bool any = t.from == "Any";
            if (any != (pass == 0)) continue;
            if (!any && t.from != rt_.current) continue;
            // Without this test, an "Any" transition whose conditions stay true would restart its
            // own target on every update.
            if (any && !t.toSelf && t.to == rt_.current) continue;
            if (!FindState(t.to)) continue;
            // A negative exit time turns the test off. Otherwise 0.75 in a 2 s state waits for 1.5
            // s; the small term absorbs rounding. Time is not wrapped, so a looping state that has
            // passed the mark stays past it.
            if (t.exitTime >= 0) {
                const AnimatorState* s = FindState(rt_.current);
                const double len = s ? s->length : 0;
                if (len > 0 && rt_.time / len + 1e-9 < t.exitTime) continue;
            }
            bool ok = true;
            // All conditions must hold, and an empty list does, so such a transition waits only
            // for its exit time.
            for (auto& c : t.conditions) ok = ok && Holds(c);
            if (!ok) continue;
            // Triggers are used up only by the transition taken; one tested by a transition that
            // failed stays set for a later update.
            for (auto& c : t.conditions)
                if (c.mode == AnimatorCondition::Mode::Trigger) ResetTrigger(c.param);
            // The blend length is worked out before `Enter` replaces the current state, so it is a
            // share of the outgoing one.
            Enter(t.to, t.duration * StateLength(rt_.current));
            return true;
        }
    }
    return false;
}

// ---- authored records ------------------------------------------------------------------------

void RecordTraits<AnimatorEvent>::Describe(RecordBuilder<AnimatorEvent>& r) {
    // Only the time is required: an event may call its binding, send its name to listeners, or do
    // both.
    r.What("an animation event")
        .Required("time", &AnimatorEvent::time)
        .Field("name", &AnimatorEvent::name)
        .Field("binding", &AnimatorEvent::binding);
}

void RecordTraits<AnimatorState>::Describe(RecordBuilder<AnimatorState>& r) {
    r.What("a state")
        .Required("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events)
        .Check([](const AnimatorState& s) {
            // An empty string means the record is valid. Zero is allowed and makes a state that
            // fires all its events on its first advance.
            return s.length < 0 ? "state '" + s.name + "': length must not be negative" : std::string();
        });
}

void RecordTraits<AnimatorCondition>::Describe(RecordBuilder<AnimatorCondition>& r) {
    using M = AnimatorCondition::Mode;
    // `value` matters only to equals, greater and less; the other modes ignore it.
    r.What("a condition")
        .Required("param", &AnimatorCondition::param)
        .Enum("mode", &AnimatorCondition::mode,
              {{"true", M::True},
               {"false", M::False},
               {"trigger", M::Trigger},
               {"equals", M::Equals},
               {"greater", M::Greater},
               {"less", M::Less}},
              "condition mode")
        .Field("value", &AnimatorCondition::value);
}

void RecordTraits<AnimatorTransition>::Describe(RecordBuilder<AnimatorTransition>& r) {
    // `from` takes a state name or the word "Any", so a state with that name could not have
    // transitions of its own. Names are checked in Start, not here.
    r.What("a transition")
        .Required("from", &AnimatorTransition::from)
        .Required("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("duration", &AnimatorTransition::duration)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("toSelf", &AnimatorTransition::toSelf);
}

}  // namespace zs
