/*
 * Plays many sounds at once by stepping each voice through samples that were rendered beforehand
 * and summing them into one buffer. Prepare renders and caches a clip, Start binds the result to a
 * voice, and Mix advances the voices and frees those that finish. A null `pcm` marks a voice as
 * free, and the other functions rely on that. Stop only begins a fade, so the voice stays taken
 * until a later Mix has played the fade out. Volumes are kept apart from the samples and
 * multiplied in by Mix, which is how a change reaches sounds already playing.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace zs {

namespace {
constexpr double kStopFadeSeconds = 0.008;

// NaN needs its own case because std::clamp would return it unchanged, and one NaN gain would
// spoil the whole mixed buffer.
float ClampVolume(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

/// Keeps a loud mix from clipping hard: linear up to the knee, then bent smoothly under 1.
float SoftClip(float x) {
    constexpr float knee = 0.9f;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    // The curve meets the straight part with the same slope, so there is no kink at the knee. An
    // input of 1.0 gives 0.9 + 0.1 * tanh(1), about 0.976.
    const float bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
    return x < 0 ? -bent : bent;
}
}  // namespace

Mixer::Mixer(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : kDefaultRate) {}

// The returned pointer stays valid for the mixer's life: entries are never erased, and each Pcm is
// its own heap object, so a growing map does not move it. Voices depend on this, as they hold the
// bare pointer.
const Mixer::Pcm* Mixer::Prepare(const ClipRef& clip) {
    if (!clip) return nullptr;
    auto it = cache_.find(clip.get());
    if (it != cache_.end()) return it->second.second.get();
    auto pcm = std::make_unique<Pcm>();
    Synthesize(*clip, rate_, pcm->samples);
    pcm->volume = clip->volume;
    const Pcm* p = pcm.get();
    cache_.emplace(clip.get(), std::make_pair(clip, std::move(pcm)));  // the ClipRef keeps the key alive
    return p;
}

// Returns the first free voice. If there is none, it counts a theft and gives the oldest one-shot,
// or the oldest loop when all 32 voices are looping.
int Mixer::FreeVoice() {
    int oldestOneShot = -1, oldest = -1;
    for (int i = 0; i < kVoices; ++i) {
        const Voice& v = voices_[i];
        if (!v.pcm) return i;
        if (oldest < 0 || v.serial < voices_[oldest].serial) oldest = i;
        if (!v.loop && (oldestOneShot < 0 || v.serial < voices_[oldestOneShot].serial)) oldestOneShot = i;
    }
    ++stolen_;
    return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

int Mixer::Start(const Pcm* pcm, const PlayParams& p) {
    if (!pcm) return -1;
    const int i = FreeVoice();
    Voice& v = voices_[i];
    // Every field of the voice is set again, because the slot may come from a sound that was still
    // playing or fading.
    v.pcm = pcm;
    v.source = p.source;
    v.group = p.group;
    v.position = 0;
    const double pitch = std::fabs(p.pitch);
    // Tiny, zero and NaN pitches play at normal speed, and the top is 8: -2 gives 2, 0 gives 1 and
    // 20 gives 8.
    v.step = pitch > 1e-3 ? std::min(pitch, 8.0) : 1.0;
    // Unlike the volumes, the scale has no upper bound, so a one-shot can be louder than its clip.
    v.gain = pcm->volume * (std::isnan(p.scale) ? 0.f : std::max(0.f, p.scale));
    v.sourceVolume = ClampVolume(p.volume);
    v.fade = 1;
    v.fadeStep = 0;
    v.loop = p.loop;
    v.serial = ++serial_;
    return i;
}

void Mixer::Stop(const void* source) {
    // At 48000 Hz the fade lasts 384 samples, so each one takes off 1/384. Cutting the sound at
    // once would click.
    const float step = static_cast<float>(1.0 / (kStopFadeSeconds * rate_));
    for (Voice& v : voices_)
        if (v.pcm && v.source == source && v.fadeStep == 0) v.fadeStep = step;
}

// Frees the voices at once, without the fade that Stop gives.
void Mixer::StopAll() {
    for (Voice& v : voices_) v.pcm = nullptr;
}

void Mixer::SetSourceVolume(const void* source, float volume) {
    for (Voice& v : voices_)
        if (v.pcm && v.source == source) v.sourceVolume = ClampVolume(volume);
}

void Mixer::SetMasterVolume(float v) { master_ = ClampVolume(v); }

void Mixer::SetGroupVolume(AudioGroup g, float v) { groups_[static_cast<int>(g)] = ClampVolume(v); }

int Mixer::activeVoices() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.pcm != nullptr;
    return n;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.f);
    for (Voice& v : voices_) {
        if (!v.pcm) continue;
        const float* src = v.pcm->samples.data();
        const size_t n = v.pcm->samples.size();
        // An empty clip has to leave here: as a loop it would never advance in the copying branch
        // below, and Mix would not return.
        if (n == 0) {
            v.pcm = nullptr;
            continue;
        }
        const float gain = v.gain * v.sourceVolume * groups_[static_cast<int>(v.group)] * master_;
        double pos = v.position;
        int i = 0;
        bool done = false;
        if (v.step == 1.0 && v.fadeStep == 0 && pos == std::floor(pos)) {
            // The common case: normal speed, no fade: a straight scaled add, wrapping for loops.
            size_t at = static_cast<size_t>(pos);
            while (i < frames) {
                // Copies up to the end of the buffer or of the clip, whichever comes first. A loop
                // of 1000 samples at 900 with 512 frames to fill adds 100, wraps, then adds 412.
                const size_t run = std::min(static_cast<size_t>(frames - i), n - at);
                for (size_t k = 0; k < run; ++k) out[i + k] += gain * src[at + k];
                i += static_cast<int>(run);
                at += run;
                if (at >= n) {
                    if (!v.loop) {
                        done = true;
                        break;
                    }
                    at = 0;
                }
            }
            pos = static_cast<double>(at);
        } else {
            for (; i < frames; ++i) {
                if (pos >= static_cast<double>(n)) {
                    if (!v.loop) {
                        done = true;
                        break;
                    }
                    // Subtracting the length, instead of going back to 0, keeps the fraction of a
                    // sample, so a pitched loop does not drift at the seam.
                    pos -= static_cast<double>(n);
                }
                const size_t a = static_cast<size_t>(pos);
                // The last sample needs a neighbour to blend with: a loop takes its first sample,
                // a one-shot repeats its last.
                const size_t b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
                const float frac = static_cast<float>(pos - static_cast<double>(a));
                const float s = src[a] + (src[b] - src[a]) * frac;
                out[i] += gain * v.fade * s;
                pos += v.step;
                if (v.fadeStep > 0) {
                    v.fade -= v.fadeStep;
                    if (v.fade <= 0) {
                        done = true;
                        break;
                    }
                }
            }
        }
        v.position = pos;
        if (done) v.pcm = nullptr;
    }
    // Done after all voices are summed, since bending each voice alone would not keep the total
    // under 1.
    for (int i = 0; i < frames; ++i) out[i] = SoftClip(out[i]);
}

}  // namespace zs
