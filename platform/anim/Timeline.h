#pragma once
// The timeline player. A timeline asset is a set of tracks over a duration: activation tracks
// switch objects on while the playhead is inside their clip, signals fire bound operations when
// the playhead crosses them. A director plays one asset at a time in scaled time, in its Update.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Record.h"

namespace zs {

/// `target` is active exactly while start <= time < end, during playback.
struct ActivationTrack {
    Ref<GameObject> target;
    float start = 0;
    float end = 0;
};

struct TimelineSignal {
    float time = 0;
    Binding binding;
};

struct TimelineAsset {
    std::string name;
    /// Seconds; 0 means until the last signal or clip end.
    float duration = 0;
    std::vector<ActivationTrack> activationTracks;
    std::vector<TimelineSignal> signals;
};

/// Timeline assets shared by name, for PlayableDirector::SetAsset.
class TimelineLibrary {
  public:
    std::shared_ptr<const TimelineAsset> Find(std::string_view name) const;
    /// Adds or replaces the asset of that name.
    void Add(std::string name, std::shared_ptr<const TimelineAsset> t);

  private:
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> assets_;
};

enum class PlayState { Stopped, Playing, Paused };
enum class WrapMode { Hold, Loop, None };

class PlayableDirector : public ComponentT<PlayableDirector> {
  public:
    /// Plays from the start each time the director becomes enabled.
    bool playOnAwake = false;
    /// Seconds; 0 means until the last signal or clip end.
    float duration = 0;
    /// At the end: Hold keeps the last frame (still playing, time stays at the end), Loop wraps
    /// to 0 and fires the signals again, None stops.
    WrapMode wrap = WrapMode::Hold;
    /// The tracks played until SetAsset picks one of `assets`.
    std::vector<ActivationTrack> activationTracks;
    std::vector<TimelineSignal> signals;
    /// Named alternatives for SetAsset.
    std::vector<TimelineAsset> assets;

    /// From Stopped: plays from the current time (0 after Stop), firing signals at that time on
    /// the first evaluation. From Paused: resumes. While playing: nothing.
    void Play();
    void Pause();
    void Resume();
    /// Time back to 0, not playing. Objects switched by activation tracks stay as they are.
    void Stop();
    /// Jumps to `t` (clamped to the duration); the signals in between do not fire.
    void SetTime(float t);
    /// Switches to the named asset of `assets` (or of the scene's TimelineLibrary) and stops.
    /// "" returns to the director's own tracks. An unknown name logs an error and changes nothing.
    void SetAsset(std::string name);
    /// Applies the activation tracks at the current time, firing nothing.
    void Evaluate();

    PlayState state() const { return rt_.state; }
    bool isPlaying() const { return rt_.state == PlayState::Playing; }
    float time() const { return static_cast<float>(rt_.time); }
    /// The duration of the asset in use.
    float currentDuration() const;
    /// The name of the asset in use; "" for the director's own tracks.
    const std::string& assetName() const { return rt_.assetName; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    const std::vector<ActivationTrack>& tracks() const;
    std::vector<TimelineSignal>& activeSignals();
    void SortSignals();
    /// Fires the pending signals at or before `t`, in time order.
    void FireUpTo(double t);
    void ApplyActivation(double t);

    /// Playback state; a copy of the component starts stopped on its own tracks.
    struct Runtime {
        PlayState state = PlayState::Stopped;
        double time = 0;
        size_t nextSignal = 0;  // first signal of the asset in use not yet fired this pass
        int assetIndex = -1;    // -1: own tracks, -2: loaded
        TimelineAsset loaded;   // a copy of an asset of the TimelineLibrary
        std::string assetName;
        unsigned serial = 0;  // bumped by every jump or state change, so signal firing can stop
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = delete;
    };
    Runtime rt_;
};

template <>
struct RecordTraits<ActivationTrack> {
    static void Describe(RecordBuilder<ActivationTrack>& r);
};
template <>
struct RecordTraits<TimelineSignal> {
    static void Describe(RecordBuilder<TimelineSignal>& r);
};
template <>
struct RecordTraits<TimelineAsset> {
    static void Describe(RecordBuilder<TimelineAsset>& r);
};

}  // namespace zs
