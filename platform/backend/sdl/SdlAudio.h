#pragma once
// Sound for the desktop: an SDL2 audio device fed by the engine's mixer (platform/audio/Mixer.h),
// which synthesises every clip once from its parameters and mixes a fixed number of voices with
// per-group and listener volumes. Without an audio device the game runs silent.
#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"

namespace zs::sdl {

class SdlAudio : public AudioBackend {
  public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the default output device (mono, 32-bit float, at the mixer's rate; SDL converts
    /// to what the device takes). False (and silent) when there is none.
    bool Open();
    bool open() const { return device_ != 0; }

    /// Synthesises `clip` now if it has not been yet, so that its first play costs nothing.
    void Prepare(const ClipRef& clip) { mixer_.Prepare(clip); }
    /// Prepares every clip of `clips` (name → clip), e.g. all loaded content at start, so that no
    /// music loop is synthesised in the middle of play.
    template <class Map>
    void PrepareAll(const Map& clips) {
        for (const auto& [name, clip] : clips) mixer_.Prepare(clip);
    }

    void Play(const ClipRef& clip, const PlayParams& params) override;
    void Stop(const void* source) override;
    void SetSourceVolume(const void* source, float volume) override;
    void SetMasterVolume(float v) override;
    void SetGroupVolume(AudioGroup group, float v) override;

    const Mixer& mixer() const { return mixer_; }

  private:
    static void Callback(void* self, Uint8* stream, int bytes);
    /// Runs `fn` with the device locked (the callback is not mixing meanwhile).
    template <class F>
    void Locked(F&& fn);

    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_;  // voices touched under the device lock only; its clip cache on this thread only
};

}  // namespace zs::sdl
