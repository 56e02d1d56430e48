// Placeholder until the audio module lands.
#include "platform/audio/Audio.h"
namespace zs {
void AudioSource::OnEnable() {}
void AudioSource::OnDisable() {}
void RegisterAudioTypes(Registry&) {}
}  // namespace zs
