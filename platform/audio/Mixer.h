#pragma once
// The mixer model: a fixed number of voices playing cached, synthesised clips into one mono
// stream, with a volume per source, per group (music, effects, voices) and for the listener.
//
// Each clip is synthesised once (Prepare, at first use) and kept for the mixer's life, keyed by the
// clip itself; starting a sound of a prepared clip allocates nothing. When every voice is busy a new
// sound takes the voice of the oldest one-shot (looping music keeps its voice while any one-shot
// can give way).
//
// Threads: Prepare runs on the caller's thread (the game's); everything else must be serialised
// by the caller with Mix (the SDL backend holds its device lock around Start, Stop and the
// volume calls, and SDL holds it around the callback that runs Mix).
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/Audio.h"

namespace zs {

class Mixer {
  public:
    static constexpr int kVoices = 32;
    static constexpr int kDefaultRate = 48000;

    /// The samples of one clip at the mixer's rate.
    struct Pcm {
        std::vector<float> samples;
        float volume = 1;  ///< the clip's own volume
    };

    explicit Mixer(int sampleRate = kDefaultRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return rate_; }

    /// The cached samples of `clip`, synthesised now if this is its first use. Null for no clip.
    const Pcm* Prepare(const ClipRef& clip);
    /// Clips synthesised so far.
    size_t cachedClips() const { return cache_.size(); }

    /// Starts a sound of prepared samples; returns the voice used (-1 when `pcm` is null).
    int Start(const Pcm* pcm, const PlayParams& params);
    /// Prepare then Start, for single-threaded use (tests, benchmarks).
    int Play(const ClipRef& clip, const PlayParams& params) { return Start(Prepare(clip), params); }
    /// Fades out every sound of `source` over a few milliseconds.
    void Stop(const void* source);
    void StopAll();
    void SetSourceVolume(const void* source, float volume);
    void SetMasterVolume(float v);
    void SetGroupVolume(AudioGroup g, float v);
    float masterVolume() const { return master_; }
    float groupVolume(AudioGroup g) const { return groups_[static_cast<int>(g)]; }

    /// Adds nothing and allocates nothing: writes `frames` mono samples of the mix to `out`.
    void Mix(float* out, int frames);

    /// Voices sounding now.
    int activeVoices() const;
    /// Sounds that took the voice of another because all were busy.
    uint64_t stolenVoices() const { return stolen_; }

  private:
    struct Voice {
        const Pcm* pcm = nullptr;  // null: free
        const void* source = nullptr;
        AudioGroup group = AudioGroup::Effects;
        double position = 0;  // in samples
        double step = 1;      // samples per output sample (pitch)
        float gain = 1;       // clip volume × one-shot scale
        float sourceVolume = 1;
        float fade = 1;  // 1 while playing; falls to 0 after Stop
        float fadeStep = 0;
        bool loop = false;
        uint64_t serial = 0;  // start order, for stealing the oldest
    };
    int FreeVoice();

    int rate_;
    std::array<Voice, kVoices> voices_{};
    std::array<float, kAudioGroupCount> groups_{1, 1, 1};
    float master_ = 1;
    uint64_t serial_ = 0, stolen_ = 0;
    std::unordered_map<const AudioClip*, std::pair<ClipRef, std::unique_ptr<Pcm>>> cache_;
};

}  // namespace zs
