#pragma once
// Audio clips, sources and the listener volume, independent of any output device. Every play
// is traced as `sound` {clip}; the SDL backend (desktop only) turns plays into sound.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Record.h"

namespace zs {

class Trace;

/// A clip is synthesised from parameters by the backend; no audio files are used.
struct AudioClip {
    std::string name;
    float length = 0.2f;         ///< seconds
    std::string voice = "tone";  ///< synth kind: tone, noise, shot, blip, chord, ...
    float frequency = 440;
    float volume = 1;
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// Clips as content declares them ("clips": [...]).
template <>
struct RecordTraits<AudioClip> {
    static void Describe(RecordBuilder<AudioClip>& r);
};
/// Clips are named in content: "clip": "GunShot" (or null). The name is resolved once every
/// file is read, so a clip may be declared in another file.
template <>
struct CustomFieldTraits<ClipRef> {
    static const CustomKind kind;
};

/// Plays clips; the sink of the presentation.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// Starts one sound. `volume` is final: source, clip and listener volume multiplied (0 for a
    /// muted source). `source` only identifies the sounds of one AudioSource; one source may
    /// have several sounds at once (one-shots over its clip).
    virtual void Play(const AudioClip& clip, float volume, bool loop, const void* source) = 0;
    /// Ends every sound started for `source`.
    virtual void Stop(const void* source) = 0;
    /// The listener volume changed: sounds still playing (looping music) should follow it.
    virtual void SetMasterVolume(float v) = 0;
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
          mute(o.mute) {}

    ClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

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

    void OnEnable() override;
    void OnDisable() override;

  private:
    double Duration(const AudioClip& c) const;
    double endsAt_ = -1;         // scaled time the clip ends; infinity while looping
    double oneShotsEndAt_ = -1;  // scaled time the last one-shot ends
};

class Audio {
  public:
    explicit Audio(Trace& trace) : trace_(trace) {}
    float listenerVolume() const { return listenerVolume_; }
    /// Clamped to 0..1 and passed on to the backend.
    void SetListenerVolume(float v);
    void SetBackend(AudioBackend* b) { backend_ = b; }
    AudioBackend* backend() const { return backend_; }
    /// Traces one play and forwards it with the listener volume applied.
    void Played(const AudioClip& clip, float volume, bool loop, const void* source);
    void Stopped(const void* source);
    void Update() {}

  private:
    Trace& trace_;
    float listenerVolume_ = 1;
    AudioBackend* backend_ = nullptr;
};

}  // namespace zs
