#pragma once
// The animator: named parameters (flags, integers, floats, triggers) and an optional authored
// state machine whose transitions read them. The animator only keeps time and state; whoever
// draws the figure reads currentState() and stateTime().
//
// Each frame, in LateUpdate (after every Update and the resumed routines), the current state's
// time advances by scaled delta time × speed, its animation events fire, then the transitions are
// checked and at most one is taken.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/EventListeners.h"
#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Record.h"

namespace zs {

/// Fires `binding` (if set) and the code listeners with `name` when the state's time crosses
/// `time` (seconds into the state), on every loop.
struct AnimatorEvent {
    float time = 0;
    std::string name;
    Binding binding;
};

struct AnimatorState {
    std::string name;
    /// Seconds of one cycle; 0 means the state has no duration (its events fire on entry).
    float length = 1;
    bool loop = true;
    std::vector<AnimatorEvent> events;
};

struct AnimatorCondition {
    enum class Mode { True, False, Trigger, Equals, Greater, Less };
    std::string param;
    Mode mode = Mode::True;
    /// Compared with integer or float parameters by Equals, Greater and Less.
    float value = 0;
};

struct AnimatorTransition {
    /// A state name, or "Any" for every state.
    std::string from;
    std::string to;
    /// All must hold. A trigger condition consumes its trigger when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    /// Cross-fade length, as a fraction of the source state's length.
    float duration = 0;
    /// When >= 0, the transition waits until the source state's normalized time reaches it.
    float exitTime = -1;
    /// "Any" transitions do not re-enter the state they lead to unless this is set.
    bool toSelf = false;
};

class Animator : public ComponentT<Animator> {
  public:
    /// Entered when the animator first runs and after it is re-enabled; empty means the first
    /// authored state, or none.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    float speed = 1;
    /// When false (the default) disabling the animator forgets its parameters and state.
    bool keepStateOnDisable = false;

    // ---- parameters: a name is created on first write; reading an unknown name gives 0/false.
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    /// Set until a transition that tests it is taken, or until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // ---- states ------------------------------------------------------------------------------
    /// Enters `state` at time 0. With authored states an unknown name logs an error and changes
    /// nothing; an animator without authored states accepts any name.
    void Play(std::string_view state);
    /// Enters `state` blending from the current one over `normalizedDuration` × its length.
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeInFixedTime(std::string_view state, float seconds);
    const std::string& currentState() const { return rt_.current; }
    /// Seconds since the current state was entered (scaled by speed).
    float stateTime() const { return static_cast<float>(rt_.time); }
    /// stateTime() / the state's length (0 when it has none).
    float normalizedTime() const;
    /// The state blended out by the last cross-fade while the blend runs, else "".
    const std::string& previousState() const { return rt_.blendFrom; }
    /// 0 at the start of a cross-fade, 1 once it is done (or without one).
    float blendWeight() const;
    bool HasState(std::string_view state) const { return FindState(state) != nullptr; }
    /// Authored length of a state; 0 when unknown.
    float StateLength(std::string_view state) const;

    /// Code listeners for animation events; returns an id for RemoveListener.
    int AddListener(std::function<void(const std::string& event)> fn);
    void RemoveListener(int id);

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Param {
        std::string name;
        enum class Kind { Bool, Int, Float, Trigger } kind = Kind::Bool;
        bool b = false;
        int i = 0;
        float f = 0;
    };
    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    Param& WriteParam(std::string_view name, Param::Kind kind);
    const AnimatorState* FindState(std::string_view name) const;
    void EnsureStarted();
    void Enter(std::string_view state, double blendSeconds);
    void Advance(double dt);
    void FireEvents(const AnimatorState& s, double from, double to, bool includeEnd);
    bool TryTransitions();
    bool Holds(const AnimatorCondition& c) const;

    /// Parameters written by code alone (no transition reads them) that Start makes room for.
    static constexpr size_t kSpareParams = 8;
    /// Parameters and playback; a copy of the component starts with none.
    struct Runtime {
        std::vector<Param> params;
        std::string current, blendFrom;
        double time = 0;
        double blendTime = 0, blendLength = 0;
        bool started = false;
        unsigned serial = 0;  // bumped on every state change, so event firing can stop
        EventListeners listeners;
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = delete;
    };
    Runtime rt_;
};

template <>
struct RecordTraits<AnimatorEvent> {
    static void Describe(RecordBuilder<AnimatorEvent>& r);
};
template <>
struct RecordTraits<AnimatorState> {
    static void Describe(RecordBuilder<AnimatorState>& r);
};
template <>
struct RecordTraits<AnimatorCondition> {
    static void Describe(RecordBuilder<AnimatorCondition>& r);
};
template <>
struct RecordTraits<AnimatorTransition> {
    static void Describe(RecordBuilder<AnimatorTransition>& r);
};

}  // namespace zs
