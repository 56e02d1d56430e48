#include "platform/backend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

namespace zs::sdl {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr size_t kMaxVoices = 32;

float NextNoise(uint32_t& s) {
    // xorshift32: cheap and good enough for hiss; audio never feeds back into the game.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
}
}  // namespace

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlAudio::Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) return false;
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudio::Voice SdlAudio::VoiceByName(const std::string& name) {
    if (name == "noise") return Voice::Noise;
    if (name == "shot") return Voice::Shot;
    if (name == "blip") return Voice::Blip;
    if (name == "chord") return Voice::Chord;
    return Voice::Tone;
}

float SdlAudio::Sample(Voice voice, float t, float length, double phase, uint32_t& noise) {
    const float len = std::max(length, 0.01f);
    const float u = std::clamp(t / len, 0.f, 1.f);   // progress through the clip
    const float attack = std::min(1.f, t / 0.004f);  // a few ms of fade-in avoids clicks
    const float fade = 1.f - u;
    const auto sine = [](double turns) { return static_cast<float>(std::sin(kTwoPi * turns)); };
    switch (voice) {
        case Voice::Tone:
            return attack * fade * fade * sine(phase);
        case Voice::Noise:
            return attack * fade * fade * fade * NextNoise(noise);
        case Voice::Shot:
            return attack *
                   (0.7f * NextNoise(noise) * std::exp(-t * 28.f) + 0.6f * sine(phase) * std::exp(-t * 10.f));
        case Voice::Blip:
            return attack * fade * 0.5f * (sine(phase) >= 0 ? 1.f : -1.f);
        case Voice::Chord:
            return attack * fade * (sine(phase) + sine(phase * 1.25) + sine(phase * 1.5)) / 3.f;
    }
    return 0;
}

void SdlAudio::Play(const AudioClip& clip, float volume, bool loop, const void* source) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    // `volume` already carries the listener volume; keep the rest so that a later volume change
    // also reaches sounds that are still playing (looped music).
    const float base = master_ > 0 ? volume / master_ : clip.volume;
    Playing p{VoiceByName(clip.voice), clip.frequency, std::max(clip.length, 0.01f), base, loop, source};
    if (playing_.size() >= kMaxVoices) playing_.erase(playing_.begin());  // the oldest gives way
    playing_.push_back(p);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Stop(const void* source) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    std::erase_if(playing_, [&](const Playing& p) { return p.source == source; });
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::SetMasterVolume(float v) {
    if (!device_) {
        master_ = std::clamp(v, 0.f, 1.f);
        return;
    }
    SDL_LockAudioDevice(device_);
    master_ = std::clamp(v, 0.f, 1.f);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(sizeof(float)));
}

void SdlAudio::Mix(float* out, int samples) {
    std::fill(out, out + samples, 0.f);
    const double dt = 1.0 / rate_;
    for (Playing& p : playing_) {
        for (int i = 0; i < samples; ++i) {
            if (p.t >= p.length) {
                if (!p.loop) break;
                p.t = 0;
            }
            // Blips rise by a fifth over their length; shots drop an octave.
            double f = p.frequency;
            if (p.voice == Voice::Blip) f *= 1.0 + 0.5 * (p.t / p.length);
            if (p.voice == Voice::Shot) f *= 1.0 - 0.5 * std::min(1.0, p.t / p.length);
            out[i] += p.gain * Sample(p.voice, static_cast<float>(p.t), p.length, p.phase, p.noise);
            p.phase += f * dt;
            if (p.phase > 1e6) p.phase -= std::floor(p.phase);
            p.t += dt;
        }
    }
    std::erase_if(playing_, [](const Playing& p) { return !p.loop && p.t >= p.length; });
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i] * master_ * 0.5f, -1.f, 1.f);
}

}  // namespace zs::sdl
