/*
 * Runs clips on tracks and delivers their timed events. SetAnimation fills a track entry, Update
 * moves each track's time forward through AdvanceTrack, and AdvanceTrack turns the step into time
 * windows that Fire searches for events. Handlers may call back into the component, so each track
 * has a serial number that changes when the track is set or cleared, and Fire compares it after
 * every event to know whether to go on.
 */
#include "platform/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

namespace {
constexpr int kMaxTracks = 32;
}

const SkeletonClip* SkeletonAnimation::FindClip(std::string_view name) const {
    for (auto& c : animations)
        if (c.name == name) return &c;
    return nullptr;
}

// The track number is checked first, then the track is created if needed, and only then is the
// name looked up. So an unknown name can still leave a new, empty track behind.
TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        scene().log().Error("SkeletonAnimation on '" + gameObject().name() + "': invalid track " +
                            std::to_string(track));
        // Reset on each bad call, so values a caller wrote through an earlier scratch entry do not
        // show up here.
        rt_.scratch = TrackEntry{};
        return rt_.scratch;
    }
    rt_.startingSet = true;  // code took over before the first frame
    if (rt_.tracks.size() <= static_cast<size_t>(track)) {
        // Lower tracks are created too: asking for track 3 on a fresh component makes empty
        // entries 0 to 3, and GetCurrent then returns those instead of null.
        rt_.tracks.resize(track + 1);
        rt_.serial.resize(track + 1, 0);
    }
    TrackEntry& e = rt_.tracks[track];
    const SkeletonClip* clip = FindClip(name);
    if (!clip) {
        scene().log().Error("SkeletonAnimation on '" + gameObject().name() + "': no animation '" +
                            std::string(name) + "'");
        return e;
    }
    // Starts from a default entry, so time returns to 0 and a time scale set for the previous
    // animation returns to 1.
    e = TrackEntry{};
    e.name = clip->name;
    e.loop = loop;
    e.duration = clip->duration;
    ++rt_.serial[track];
    return e;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= rt_.tracks.size()) return;
    rt_.tracks[track] = TrackEntry{};
    ++rt_.serial[track];
}

void SkeletonAnimation::ClearTracks() {
    for (size_t i = 0; i < rt_.tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    if (track < 0 || static_cast<size_t>(track) >= rt_.tracks.size()) return nullptr;
    return &rt_.tracks[track];
}

int SkeletonAnimation::AddListener(std::function<void(const std::string&)> fn) {
    return rt_.listeners.Add(std::move(fn));
}

void SkeletonAnimation::RemoveListener(int id) { rt_.listeners.Remove(id); }

// Runs its body once. The flag is set even when no starting animation is named, so naming one
// later has no effect.
void SkeletonAnimation::EnsureStartingAnimation() {
    if (rt_.startingSet) return;
    rt_.startingSet = true;
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Start() { EnsureStartingAnimation(); }

void SkeletonAnimation::Update() {
    EnsureStartingAnimation();
    // Done before any track fires, because erasing entries while Notify walks them by index would
    // make it skip listeners.
    rt_.listeners.Compact();
    const double dt = scene().time().deltaTime() * timeScale;
    for (size_t i = 0; i < rt_.tracks.size(); ++i) {
        AdvanceTrack(i, dt * rt_.tracks[i].timeScale);
        if (!isActiveAndEnabled()) return;
    }
}

void SkeletonAnimation::AdvanceTrack(size_t index, double dt) {
    TrackEntry& e = rt_.tracks[index];
    if (e.name.empty()) return;
    const SkeletonClip* clip = FindClip(e.name);
    if (!clip) return;
    const double prev = e.time;
    // A negative step counts as 0, so a negative time scale holds the track still.
    const double next = prev + std::max(0.0, dt);
    e.time = static_cast<float>(next);
    if (clip->events.empty()) return;
    const double len = clip->duration;
    if (len <= 0) {
        // Without a length there is no window to cross, so events at time 0 or later fire together
        // on the first step that moves time off 0, looping or not.
        if (prev == 0 && next > 0) Fire(index, *clip, 0, 0, true);
        return;
    }
    if (!e.loop) {
        // With length 1 and a step from 0.9 to 1.2, the window is 0.9 to 1 and includeEnd is true,
        // so events at 1 or later fire too. The next step starts past the end and fires nothing.
        Fire(index, *clip, prev, std::min(next, len), prev < len && next >= len);
        return;
    }
    // Position within the current cycle. With length 2 and a step from 5 to 6.5, a is 1 and
    // remaining 1.5: the first pass fires 1 to 2, the second 0 to 0.5.
    double a = prev - std::floor(prev / len) * len;
    double remaining = next - prev;
    for (int guard = 0; guard < 1000; ++guard) {
        if (a + remaining < len) {
            Fire(index, *clip, a, a + remaining, false);
            return;
        }
        if (!Fire(index, *clip, a, len, false)) return;
        remaining -= len - a;
        a = 0;
    }
}

bool SkeletonAnimation::Fire(size_t index, const SkeletonClip& clip, double from, double to,
                             bool includeEnd) {
    // In time order (ties in authored order). A handler may set another animation on this track
    // or switch the figure off; then the rest of this step's events are dropped.
    const unsigned serial = rt_.serial[index];
    const size_t n = clip.events.size();
    double lastTime = -1;
    size_t lastIndex = 0;
    bool any = false;
    for (;;) {
        size_t pick = n;
        for (size_t i = 0; i < n; ++i) {
            const double t = clip.events[i].time;
            if (!((t >= from && t < to) || (includeEnd && t >= to))) continue;
            // Skips what has already fired, by comparing time and then index with the last event.
            // This gives sorted delivery without sorting or copying the authored list.
            if (any && (t < lastTime || (t == lastTime && i <= lastIndex))) continue;
            if (pick == n || t < clip.events[pick].time) pick = i;
        }
        if (pick == n) return true;
        any = true;
        lastTime = clip.events[pick].time;
        lastIndex = pick;
        const SkeletonEvent& ev = clip.events[pick];
        if (ev.binding.op) ev.binding.Invoke();
        rt_.listeners.Notify(ev.name);
        if (serial != rt_.serial[index] || !isActiveAndEnabled()) return false;
    }
}

// ---- authored records ------------------------------------------------------------------------

void RecordTraits<SkeletonEvent>::Describe(RecordBuilder<SkeletonEvent>& r) {
    r.What("a skeleton event")
        .Required("time", &SkeletonEvent::time)
        .Required("name", &SkeletonEvent::name)
        .Field("binding", &SkeletonEvent::binding);
}

void RecordTraits<SkeletonClip>::Describe(RecordBuilder<SkeletonClip>& r) {
    r.What("an animation")
        .Required("name", &SkeletonClip::name)
        .Field("duration", &SkeletonClip::duration)
        .Field("events", &SkeletonClip::events)
        .Check([](const SkeletonClip& c) {
            return c.duration < 0 ? "animation '" + c.name + "': duration must not be negative"
                                  : std::string();
        });
}

}  // namespace zs
