#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Scene.h"

namespace zs {

// ---- Audio -----------------------------------------------------------------------------------

void Audio::SetListenerVolume(float v) {
    listenerVolume_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    if (backend_) backend_->SetMasterVolume(listenerVolume_);
}

void Audio::Played(const AudioClip& clip, float volume, bool loop, const void* source) {
    if (trace_.enabled()) trace_.Emit("sound", {{"clip", clip.name}});
    if (backend_) backend_->Play(clip, volume * clip.volume * listenerVolume_, loop, source);
}

void Audio::Stopped(const void* source) {
    if (backend_) backend_->Stop(source);
}

// ---- AudioSource -----------------------------------------------------------------------------

double AudioSource::Duration(const AudioClip& c) const {
    // Pitch speeds playback up or down; a zero pitch would never end, so it counts as normal speed.
    const double p = std::fabs(pitch);
    return p > 1e-3 ? c.length / p : c.length;
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (isPlaying()) Stop();
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : scene().time().time() + Duration(*clip);
    service<Audio>().Played(*clip, mute ? 0.f : volume, loop, this);
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    oneShotsEndAt_ = std::max(oneShotsEndAt_, scene().time().time() + Duration(*c));
    service<Audio>().Played(*c, mute ? 0.f : volume * volumeScale, false, this);
}

void AudioSource::Stop() {
    const bool any = endsAt_ >= 0 || oneShotsEndAt_ >= 0;
    endsAt_ = oneShotsEndAt_ = -1;
    if (any && inScene()) service<Audio>().Stopped(this);
}

bool AudioSource::isPlaying() const {
    if (endsAt_ < 0 && oneShotsEndAt_ < 0) return false;
    const double now = scene().time().time();
    return now < endsAt_ || now < oneShotsEndAt_;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace zs
