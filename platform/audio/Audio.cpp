/*
 * Keeps volumes and playback times for sound sources and passes the audible work to an optional
 * backend. Sources reach the backend through Audio, which stores the master and group volumes
 * itself so that one attached later receives them. Whether a source is playing is never asked of
 * the backend: starting a sound computes an end time from scene time, clip length and pitch, and
 * isPlaying compares the clock with it.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Trace.h"
#include "platform/core/Scene.h"

namespace zs {

namespace {
// NaN is handled first because std::clamp would pass it through; it becomes silence.
float ClampVolume(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

const char* AudioGroupName(AudioGroup g) {
    switch (g) {
        case AudioGroup::Effects:
            return "Effects";
        case AudioGroup::Music:
            return "Music";
        case AudioGroup::Voices:
            return "Voices";
    }
    return "Effects";
}

// ---- Audio -----------------------------------------------------------------------------------

void Audio::SetListenerVolume(float v) {
    listenerVolume_ = ClampVolume(v);
    if (backend_) backend_->SetMasterVolume(listenerVolume_);
}

void Audio::SetGroupVolume(AudioGroup g, float v) {
    groupVolumes_[static_cast<int>(g)] = ClampVolume(v);
    if (backend_) backend_->SetGroupVolume(g, groupVolumes_[static_cast<int>(g)]);
}

void Audio::SetBackend(AudioBackend* b) {
    backend_ = b;
    if (!backend_) return;
    backend_->SetMasterVolume(listenerVolume_);
    for (int g = 0; g < kAudioGroupCount; ++g)
        backend_->SetGroupVolume(static_cast<AudioGroup>(g), groupVolumes_[g]);
}

void Audio::Played(const ClipRef& clip, const PlayParams& params) {
    if (!clip) return;
    // Emitted before the backend check, so sounds are traced even when none is attached.
    if (trace_.enabled()) trace_.Emit("sound", {{"clip", clip->name}});
    if (backend_) backend_->Play(clip, params);
}

void Audio::Stopped(const void* source) {
    if (backend_) backend_->Stop(source);
}

void Audio::SourceVolumeChanged(const void* source, float volume) {
    if (backend_) backend_->SetSourceVolume(source, volume);
}

// ---- AudioSource -----------------------------------------------------------------------------

double AudioSource::Duration(const AudioClip& c) const {
    // Pitch speeds playback up or down; a zero pitch would never end, so it counts as normal speed.
    const double p = std::fabs(pitch);
    // A 3 second clip at pitch -1.5 lasts 2 seconds, as only the size of the pitch counts.
    return p > 1e-3 ? c.length / p : c.length;
}

PlayParams AudioSource::Params(float scale, bool looping) const {
    PlayParams p;
    // A muted sound still starts, at volume 0, so SetMute can make it audible midway.
    p.volume = mute ? 0.f : volume;
    p.scale = scale;
    p.pitch = pitch;
    p.loop = looping;
    p.group = group;
    p.source = this;
    return p;
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    // Stop clears both end times, so restarting the clip also ends the source's one-shots.
    if (isPlaying()) Stop();
    // An infinite end time keeps a looping source playing until Stop.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : scene().time().time() + Duration(*clip);
    service<Audio>().Played(clip, Params(1, loop));
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    // Overlapping one-shots share one end time, the latest: if one ends at 5 and a new one at 3,
    // it stays 5.
    oneShotsEndAt_ = std::max(oneShotsEndAt_, scene().time().time() + Duration(*c));
    service<Audio>().Played(c, Params(volumeScale, false));
}

void AudioSource::Stop() {
    // -1 means nothing started since the last Stop, in which case the backend is not called.
    const bool any = endsAt_ >= 0 || oneShotsEndAt_ >= 0;
    endsAt_ = oneShotsEndAt_ = -1;
    if (any && inScene()) service<Audio>().Stopped(this);
}

bool AudioSource::isPlaying() const {
    if (endsAt_ < 0 && oneShotsEndAt_ < 0) return false;
    const double now = scene().time().time();
    return now < endsAt_ || now < oneShotsEndAt_;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    // While muted, the new volume is stored but 0 is sent; unmuting sends the stored value.
    if (inScene()) service<Audio>().SourceVolumeChanged(this, mute ? 0.f : volume);
}

void AudioSource::SetMute(bool m) {
    mute = m;
    if (inScene()) service<Audio>().SourceVolumeChanged(this, mute ? 0.f : volume);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace zs
