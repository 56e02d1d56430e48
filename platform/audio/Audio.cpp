#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/content/Assets.h"
#include "platform/content/PlatformTypes.h"
#include "platform/core/Engine.h"

namespace zs {

// ---- Audio -----------------------------------------------------------------------------------

void Audio::SetListenerVolume(float v) {
    listenerVolume_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    if (backend_) backend_->SetMasterVolume(listenerVolume_);
}

void Audio::Played(const AudioClip& clip, float volume, bool loop, const void* source) {
    auto& tr = engine_.trace();
    if (tr.enabled()) tr.Emit("sound", {{"clip", clip.name}});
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
    Engine& eng = engine();
    if (isPlaying()) Stop();
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : eng.time().time() + Duration(*clip);
    eng.audio().Played(*clip, mute ? 0.f : volume, loop, this);
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    Engine& eng = engine();
    oneShotsEndAt_ = std::max(oneShotsEndAt_, eng.time().time() + Duration(*c));
    eng.audio().Played(*c, mute ? 0.f : volume * volumeScale, false, this);
}

void AudioSource::Stop() {
    const bool any = endsAt_ >= 0 || oneShotsEndAt_ >= 0;
    endsAt_ = oneShotsEndAt_ = -1;
    if (any && inScene()) engine().audio().Stopped(this);
}

bool AudioSource::isPlaying() const {
    if (endsAt_ < 0 && oneShotsEndAt_ < 0) return false;
    const double now = engine().time().time();
    return now < endsAt_ || now < oneShotsEndAt_;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// ---- content ---------------------------------------------------------------------------------

void FieldTraits<ClipRef>::Load(ClipRef& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a clip name");
    ctx.Defer([&v, name = j.get<std::string>(), &ctx] {
        v = ctx.assets().FindClip(name);
        if (!v) ctx.Fail("unknown clip '" + name + "'");
    });
}

void RegisterAudioTypes(Registry& r) {
    r.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

}  // namespace zs
