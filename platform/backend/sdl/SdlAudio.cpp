/*
 * Feeds an SDL output device from the mixer: SDL calls Callback on its own thread to have the
 * mixer fill each buffer, while the game's calls change the voices under the device lock. Open has
 * to succeed before anything is heard; until then Play does nothing, though volume settings still
 * reach the mixer.
 */
#include "platform/backend/sdl/SdlAudio.h"

namespace zs::sdl {

SdlAudio::~SdlAudio() {
    // Closing ends the callback before mixer_, which it uses, is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlAudio::Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // No allowed changes: SDL converts the mixer's format to whatever the device needs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) return false;
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

template <class F>
void SdlAudio::Locked(F&& fn) {
    // Without a device there is no callback to keep out.
    if (!device_) {
        fn();
        return;
    }
    SDL_LockAudioDevice(device_);
    fn();
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Play(const ClipRef& clip, const PlayParams& params) {
    if (!device_) return;
    // Synthesis (first use only) happens outside the lock, so the callback never waits for it.
    const Mixer::Pcm* pcm = mixer_.Prepare(clip);
    if (!pcm) return;
    Locked([&] { mixer_.Start(pcm, params); });
}

void SdlAudio::Stop(const void* source) {
    Locked([&] { mixer_.Stop(source); });
}

void SdlAudio::SetSourceVolume(const void* source, float volume) {
    Locked([&] { mixer_.SetSourceVolume(source, volume); });
}

void SdlAudio::SetMasterVolume(float v) {
    Locked([&] { mixer_.SetMasterVolume(v); });
}

void SdlAudio::SetGroupVolume(AudioGroup group, float v) {
    Locked([&] { mixer_.SetGroupVolume(group, v); });
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    // The length arrives in bytes: 2048 bytes are 512 mono samples.
    static_cast<SdlAudio*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(sizeof(float)));
}

}  // namespace zs::sdl
