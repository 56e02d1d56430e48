#pragma once
// Skeleton animation: a figure plays authored animations on numbered tracks (higher tracks
// layer over lower ones); each animation has a duration and named events. Tracks advance in
// scaled time × their time scale, in Update.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/EventListeners.h"
#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Record.h"

namespace zs {

struct SkeletonEvent {
    float time = 0;
    std::string name;
    /// Optional: called as well as the listeners.
    Binding binding;
};

struct SkeletonClip {
    std::string name;
    float duration = 1;
    std::vector<SkeletonEvent> events;
};

/// What a track plays. References stay valid for the life of the component.
struct TrackEntry {
    std::string name;  ///< "" when the track is empty
    bool loop = false;
    float timeScale = 1;
    /// Seconds since the animation was set (keeps counting past the end).
    float time = 0;
    float duration = 0;
    /// A non-looping animation that has reached its end.
    bool IsComplete() const { return !name.empty() && !loop && time >= duration; }
};

class SkeletonAnimation : public ComponentT<SkeletonAnimation> {
  public:
    std::vector<SkeletonClip> animations;
    /// Set on track 0 when the figure first becomes enabled; "" for none.
    std::string startingAnimation;
    bool startingLoop = true;
    /// Multiplies every track's time scale.
    float timeScale = 1;

    /// Plays `name` on `track` from its start. An unknown name logs an error and leaves the track
    /// as it was; the returned entry is the track's, whatever it holds.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Empties a track (its events stop).
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry of `track`, or null when it was never used.
    TrackEntry* GetCurrent(int track);
    bool HasAnimation(std::string_view name) const { return FindClip(name) != nullptr; }

    /// Called with the event name of every event any track crosses. Returns an id for
    /// RemoveListener.
    int AddListener(std::function<void(const std::string& event)> fn);
    void RemoveListener(int id);

    void Start() override;
    void Update() override;

  private:
    const SkeletonClip* FindClip(std::string_view name) const;
    void EnsureStartingAnimation();
    void AdvanceTrack(size_t index, double dt);
    /// Fires the events of `clip` with from <= time < to (and those at or after `to` when
    /// `includeEnd`); false when the track changed under us.
    bool Fire(size_t index, const SkeletonClip& clip, double from, double to, bool includeEnd);

    /// Playback state; a copy of the component starts with none.
    struct Runtime {
        std::deque<TrackEntry> tracks;  // a deque: entries handed out must not move
        std::vector<unsigned> serial;   // per track, bumped whenever its animation is set
        EventListeners listeners;
        bool startingSet = false;
        TrackEntry scratch;  // handed out for an invalid track number
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = delete;
    };
    Runtime rt_;
};

template <>
struct RecordTraits<SkeletonEvent> {
    static void Describe(RecordBuilder<SkeletonEvent>& r);
};
template <>
struct RecordTraits<SkeletonClip> {
    static void Describe(RecordBuilder<SkeletonClip>& r);
};

}  // namespace zs
