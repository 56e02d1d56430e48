/*
 * Plays a timeline: a clock that invokes signal bindings as it passes their times and switches
 * objects on and off by activation clips. The data comes from the component's own fields, an entry
 * of its asset list or a copy of a library asset, as SetAsset chose. Update moves the time, fires
 * due signals through FireUpTo, then applies activation. Signals and SetActive can call back into
 * the director, so Play, Stop and SetTime bump a serial that running steps compare to notice they
 * are out of date.
 */
#include "platform/anim/Timeline.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace zs {

namespace {
// Frame times are sums of 1/fps steps; a signal authored at 0.5 s must not wait a frame for a
// rounding error.
constexpr double kEps = 1e-6;
}  // namespace

const std::vector<ActivationTrack>& PlayableDirector::tracks() const {
    // An index of 0 or more picks an entry of assets, -2 the copied library asset, and -1 the
    // component's own fields. activeSignals and currentDuration must follow the same scheme.
    if (rt_.assetIndex >= 0) return assets[rt_.assetIndex].activationTracks;
    if (rt_.assetIndex == -2) return rt_.loaded.activationTracks;
    return activationTracks;
}

std::vector<TimelineSignal>& PlayableDirector::activeSignals() {
    if (rt_.assetIndex >= 0) return assets[rt_.assetIndex].signals;
    if (rt_.assetIndex == -2) return rt_.loaded.signals;
    return signals;
}

float PlayableDirector::currentDuration() const {
    float d = duration;
    const std::vector<TimelineSignal>* sig = &signals;
    if (rt_.assetIndex >= 0) {
        d = assets[rt_.assetIndex].duration;
        sig = &assets[rt_.assetIndex].signals;
    } else if (rt_.assetIndex == -2) {
        d = rt_.loaded.duration;
        sig = &rt_.loaded.signals;
    }
    if (d > 0) return d;
    // Unset: the timeline lasts until its last signal or clip.
    d = 0;
    for (auto& s : *sig) d = std::max(d, s.time);
    for (auto& t : tracks()) d = std::max(d, t.end);
    return d;
}

// nextSignal is an index that only moves forward during a pass, so the list must be in time order
// before it is used. The stable sort keeps signals with equal times in authored order.
void PlayableDirector::SortSignals() {
    auto& s = activeSignals();
    auto byTime = [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; };
    if (!std::is_sorted(s.begin(), s.end(), byTime)) std::stable_sort(s.begin(), s.end(), byTime);
}

void PlayableDirector::Play() {
    if (rt_.state == PlayState::Playing) return;
    if (rt_.state == PlayState::Paused) return Resume();
    SortSignals();
    ++rt_.serial;
    rt_.state = PlayState::Playing;
    const auto& s = activeSignals();
    // Skips signals before the current time but keeps one exactly at it. After SetTime(2) on a
    // stopped director, Play still fires a signal at 2.
    rt_.nextSignal = 0;
    while (rt_.nextSignal < s.size() && s[rt_.nextSignal].time < rt_.time - kEps) ++rt_.nextSignal;
}

// The serial stays as it is, so a signal that pauses the director lets the step in progress
// finish.
void PlayableDirector::Pause() {
    if (rt_.state == PlayState::Playing) rt_.state = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (rt_.state == PlayState::Paused) rt_.state = PlayState::Playing;
}

// Rewinds as well as stops. Targets keep whatever active state they had.
void PlayableDirector::Stop() {
    ++rt_.serial;
    rt_.state = PlayState::Stopped;
    rt_.time = 0;
    rt_.nextSignal = 0;
}

// Moves the clock without firing the signals jumped over or touching the targets; Evaluate applies
// activation on request. While playing or paused, a signal exactly at the new time counts as
// passed.
void PlayableDirector::SetTime(float t) {
    ++rt_.serial;
    rt_.time = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(std::max(0.f, currentDuration())));
    SortSignals();
    const auto& s = activeSignals();
    rt_.nextSignal = 0;
    while (rt_.nextSignal < s.size() && s[rt_.nextSignal].time <= rt_.time + kEps) ++rt_.nextSignal;
}

std::shared_ptr<const TimelineAsset> TimelineLibrary::Find(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

void TimelineLibrary::Add(std::string name, std::shared_ptr<const TimelineAsset> t) {
    assets_[std::move(name)] = std::move(t);
}

// The component's own assets are searched before the library, and the first match wins. An empty
// name goes back to the component's own fields. A successful switch ends stopped at time 0, so the
// caller must call Play again.
void PlayableDirector::SetAsset(std::string name) {
    // -3 means not found and is never stored: the error path returns with the old asset still in
    // place and playing on.
    int index = -3;
    if (name.empty()) {
        index = -1;
    } else {
        for (size_t i = 0; i < assets.size(); ++i)
            if (assets[i].name == name) {
                index = static_cast<int>(i);
                break;
            }
        if (index == -3)
            if (const TimelineLibrary* library = scene().Service<TimelineLibrary>())
                if (auto shared = library->Find(name)) {
                    // Copied because SortSignals reorders the active list in place, while the
                    // library's asset is shared and const.
                    rt_.loaded = *shared;
                    index = -2;
                }
    }
    if (index == -3) {
        scene().log().Error("PlayableDirector on '" + gameObject().name() + "': no timeline asset '" + name +
                            "'");
        return;
    }
    rt_.assetIndex = index;
    rt_.assetName = std::move(name);
    Stop();
}

void PlayableDirector::Evaluate() { ApplyActivation(rt_.time); }

void PlayableDirector::OnEnable() {
    if (!playOnAwake) return;
    // Needed before Play, which would only resume a paused director or ignore a playing one.
    Stop();
    Play();
}

void PlayableDirector::OnDisable() { Stop(); }

void PlayableDirector::FireUpTo(double t) {
    const unsigned serial = rt_.serial;
    for (;;) {
        auto& s = activeSignals();
        if (rt_.nextSignal >= s.size()) return;
        const double at = s[rt_.nextSignal].time;
        if (at > t + kEps) return;
        // A copy: the call may switch this director's asset and with it the list.
        const Binding b = s[rt_.nextSignal].binding;
        // Moved on before the call, so that a position set by the signal through SetTime or Stop
        // is not changed afterwards.
        ++rt_.nextSignal;
        b.Invoke();
        if (serial != rt_.serial || !isActiveAndEnabled()) return;
    }
}

void PlayableDirector::ApplyActivation(double t) {
    const unsigned serial = rt_.serial;
    const auto& list = tracks();
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* g = list[i].target.get();
        if (!g) continue;
        bool seen = false;
        // Each target is handled once, at its first clip, with all its clips weighed together.
        // Handling clips one by one would let a later clip undo an earlier one.
        for (size_t k = 0; k < i && !seen; ++k) seen = list[k].target.get() == g;
        if (seen) continue;
        // Several clips may switch one object: it is on while any of them covers the time.
        bool want = false;
        // Both ends use the same shifted time, so clips 0 to 1 and 1 to 2 on one object hand over
        // at 1 without switching it off.
        for (size_t k = i; k < list.size(); ++k)
            if (list[k].target.get() == g && list[k].start <= t + kEps && t + kEps < list[k].end) want = true;
        if (g->activeSelf() != want) {
            g->SetActive(want);
            // SetActive can run code that stops the director or switches its asset, after which
            // list may no longer be the active one.
            if (serial != rt_.serial || &tracks() != &list) return;
        }
    }
}

void PlayableDirector::Update() {
    if (rt_.state != PlayState::Playing) return;
    const unsigned serial = rt_.serial;
    const double dur = std::max(0.f, currentDuration());
    const double t = rt_.time + scene().time().deltaTime();
    if (t + kEps < dur) {
        // Stored before the signals fire, so they see the new time and a change they make to it is
        // not overwritten.
        rt_.time = t;
        FireUpTo(t);
        if (serial == rt_.serial) ApplyActivation(rt_.time);
        return;
    }
    // Reached the end this frame.
    rt_.time = dur;
    FireUpTo(dur);
    if (serial != rt_.serial) return;
    switch (wrap) {
        case WrapMode::Hold:
            ApplyActivation(dur);
            return;
        case WrapMode::None:
            ApplyActivation(dur);
            if (serial == rt_.serial) Stop();
            return;
        case WrapMode::Loop: {
            // A zero length would never reduce rest, so the loop below could not finish by itself.
            if (dur <= 0) {
                ApplyActivation(dur);
                return;
            }
            // With length 2, time 1.9 and a step of 0.3, rest is 0.2 and signals up to 0.2 fire
            // again. A step of 2.5 leaves 2.4: one more full pass, then 0.4.
            double rest = t - dur;
            // A frame longer than the whole timeline plays it through once more per length.
            for (int guard = 0; guard < 100; ++guard) {
                rt_.nextSignal = 0;
                if (rest + kEps < dur) {
                    rt_.time = rest;
                    FireUpTo(rest);
                    break;
                }
                FireUpTo(dur);
                if (serial != rt_.serial) return;
                rest -= dur;
            }
            // Applied once at the final time, so clips passed within this frame do not switch
            // their targets on and off in between.
            if (serial == rt_.serial) ApplyActivation(rt_.time);
            return;
        }
    }
}

// ---- authored records ------------------------------------------------------------------------

void RecordTraits<ActivationTrack>::Describe(RecordBuilder<ActivationTrack>& r) {
    r.What("an activation track")
        .Required("target", &ActivationTrack::target)
        .Required("start", &ActivationTrack::start)
        .Required("end", &ActivationTrack::end)
        .Check([](const ActivationTrack& t) {
            // Equal start and end are accepted; such a clip covers no time and never turns its
            // target on.
            return t.end < t.start ? std::string("an activation track must not end before it starts")
                                   : std::string();
        });
}

void RecordTraits<TimelineSignal>::Describe(RecordBuilder<TimelineSignal>& r) {
    r.What("a signal").Required("time", &TimelineSignal::time).Required("binding", &TimelineSignal::binding);
}

void RecordTraits<TimelineAsset>::Describe(RecordBuilder<TimelineAsset>& r) {
    r.What("a timeline asset")
        .Required("name", &TimelineAsset::name)
        .Field("duration", &TimelineAsset::duration)
        .Field("activationTracks", &TimelineAsset::activationTracks)
        .Field("signals", &TimelineAsset::signals);
}

}  // namespace zs
