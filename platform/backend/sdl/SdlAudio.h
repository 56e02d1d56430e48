#pragma once
// Sound for the desktop: an SDL2 audio device that synthesises every clip from its parameters
// (voice, frequency, length, volume). Without an audio device the game runs silent.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/audio/Audio.h"

namespace zs::sdl {

class SdlAudio : public AudioBackend {
  public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the default output device. False (and silent) when there is none.
    bool Open();
    bool open() const { return device_ != 0; }

    void Play(const AudioClip& clip, float volume, bool loop, const void* source) override;
    void Stop(const void* source) override;
    void SetMasterVolume(float v) override;

    enum class Voice { Tone, Noise, Shot, Blip, Chord };
    /// One sample of a voice at `t` seconds into a clip of `length` seconds, before volume;
    /// `phase` is the oscillator phase in turns and `noise` the noise generator state.
    static float Sample(Voice voice, float t, float length, double phase, uint32_t& noise);
    static Voice VoiceByName(const std::string& name);

  private:
    struct Playing {
        Voice voice;
        float frequency, length, gain;  // gain before the master volume
        bool loop;
        const void* source;
        double t = 0, phase = 0;
        uint32_t noise = 0x9E3779B9u;
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int samples);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    float master_ = 1;
    std::vector<Playing> playing_;  // touched under the device lock only
};

}  // namespace zs::sdl
