#pragma once
// Audio clips, sources, mixer groups and the listener volume, independent of any output device.
// Every play is traced as `sound` {clip}; a backend (the desktop's SDL device) turns plays into
// sound through the Mixer (platform/audio/Mixer.h), which synthesises each clip once from its
// parameters (platform/audio/Synth.h).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/core/Component.h"

namespace zs {

class Trace;

/// The mixer group a source plays into. Each group has a volume of its own (the settings
/// screen's music, effects and voices sliders); the listener volume is applied over all three.
enum class AudioGroup { Effects = 0, Music = 1, Voices = 2 };
inline constexpr int kAudioGroupCount = 3;
/// "Effects", "Music", "Voices".
const char* AudioGroupName(AudioGroup g);

/// How one sound is started.
struct PlayParams {
    /// The source's volume (0 while it is muted); changes later through SetSourceVolume.
    float volume = 1;
    /// A one-shot's own volume scale, fixed for the sound's life.
    float scale = 1;
    /// Playback speed: 2 plays twice as fast and an octave higher.
    float pitch = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    /// Identifies the sounds of one AudioSource; one source may have several sounds at once.
    const void* source = nullptr;
};

/// Plays clips; the sink of the presentation. Volumes of groups and of the listener are applied by
/// the backend while it mixes, so that they reach sounds that are already playing.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// Starts one sound of `clip` (its own `volume` is the backend's to apply).
    virtual void Play(const ClipRef& clip, const PlayParams& params) = 0;
    /// Ends every sound started for `source`.
    virtual void Stop(const void* source) = 0;
    /// The source's volume changed (or it was muted): its sounds still playing follow.
    virtual void SetSourceVolume(const void* source, float volume) = 0;
    /// The listener volume changed.
    virtual void SetMasterVolume(float v) = 0;
    virtual void SetGroupVolume(AudioGroup group, float v) = 0;
};

class AudioSource : public ComponentT<AudioSource> {
  public:
    AudioSource() = default;
    /// A copy carries the settings but is silent until played.
    AudioSource(const AudioSource& o)
        : ComponentT<AudioSource>(o),
          clip(o.clip),
          volume(o.volume),
          pitch(o.pitch),
          loop(o.loop),
          playOnAwake(o.playOnAwake),
          mute(o.mute),
          group(o.group) {}

    ClipRef clip;
    /// Written directly, a new volume or mute reaches only sounds started later; SetVolume and
    /// SetMute also change the sounds that are playing.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    AudioGroup group = AudioGroup::Effects;

    /// Plays `clip` from the start (a sound already playing on this source is stopped first).
    /// Does nothing without a clip or while the source is not active and enabled.
    void Play();
    /// Plays `c` once over whatever this source plays; `clip` is left as it is.
    void PlayOneShot(const ClipRef& c, float volumeScale = 1);
    /// Ends the clip and every one-shot of this source.
    void Stop();
    /// Something of this source is still sounding, judged by clip length over pitch in scaled
    /// time; a looping clip plays until stopped.
    bool isPlaying() const;
    /// Sets `volume`; what this source is playing follows at once.
    void SetVolume(float v);
    void SetMute(bool m);

    void OnEnable() override;
    void OnDisable() override;

  private:
    double Duration(const AudioClip& c) const;
    PlayParams Params(float scale, bool looping) const;
    double endsAt_ = -1;         // scaled time the clip ends; infinity while looping
    double oneShotsEndAt_ = -1;  // scaled time the last one-shot ends
};

class Audio {
  public:
    explicit Audio(Trace& trace) : trace_(trace) {}
    float listenerVolume() const { return listenerVolume_; }
    /// The global listener volume (the mute button sets 0 and 1). Clamped to 0..1.
    void SetListenerVolume(float v);
    float groupVolume(AudioGroup g) const { return groupVolumes_[static_cast<int>(g)]; }
    /// One group's volume (music, effects, voices), clamped to 0..1; reaches playing sounds.
    void SetGroupVolume(AudioGroup g, float v);
    /// Hands the backend the current listener and group volumes, then plays through it.
    void SetBackend(AudioBackend* b);
    AudioBackend* backend() const { return backend_; }
    /// Traces one play and forwards it.
    void Played(const ClipRef& clip, const PlayParams& params);
    void Stopped(const void* source);
    void SourceVolumeChanged(const void* source, float volume);
    void Update() {}

  private:
    Trace& trace_;
    float listenerVolume_ = 1;
    std::array<float, kAudioGroupCount> groupVolumes_{1, 1, 1};
    AudioBackend* backend_ = nullptr;
};

}  // namespace zs
