#pragma once
// Audio clips, sources and the listener volume, independent of any output device. Every play
// is traced as `sound` {clip}; the SDL backend (desktop only) turns plays into sound.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Registry.h"
#include "platform/core/Component.h"

namespace zs {

class Engine;

/// A clip is synthesised from parameters by the backend; no audio files are used.
struct AudioClip {
    std::string name;
    float length = 0.2f;      ///< seconds
    std::string voice = "tone";  ///< synth kind: tone, noise, shot, blip, chord, ...
    float frequency = 440;
    float volume = 1;
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// Plays clips; the sink of the presentation.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioClip& clip, float volume, bool loop, const void* source) = 0;
    virtual void Stop(const void* source) = 0;
    virtual void SetMasterVolume(float v) = 0;
};

class AudioSource : public ComponentT<AudioSource> {
public:
    ClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void PlayOneShot(const ClipRef& c, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    double endsAt_ = -1;
};

class Audio {
public:
    explicit Audio(Engine& engine) : engine_(engine) {}
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v);
    void SetBackend(AudioBackend* b) { backend_ = b; }
    AudioBackend* backend() const { return backend_; }
    /// Traces and forwards one play.
    void Played(const AudioClip& clip, float volume, bool loop, const void* source);
    void Stopped(const void* source);
    void Update() {}

private:
    Engine& engine_;
    float listenerVolume_ = 1;
    AudioBackend* backend_ = nullptr;
};

/// Clips are named in content: "clip": "GunShot".
template <> struct FieldTraits<ClipRef> {
    static void Load(ClipRef& v, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace zs
