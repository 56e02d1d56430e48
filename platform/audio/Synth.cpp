/*
 * Turns a clip's parameters into mono samples. Synthesize sizes the buffer and then takes one of
 * two paths: a beat goes to RenderBeat, which expands each hit through InstrumentLayers, while
 * other voices become a list of layers in LayersOf. Both paths end in RenderLayer, which adds one
 * layer at a time into the shared buffer. The final scaling to a common peak has to come last,
 * when every layer is in. Noise is seeded from the clip's name, so rendering the same clip again
 * gives the same samples.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace zs {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEndFade = 0.006;  // seconds every layer fades over at its end (no clicks)

/// xorshift32: cheap noise; audio never feeds back into the game, so it has its own generator.
struct Noise {
    uint32_t s;
    // A state of 0 would stay 0 for ever under the shifts and XORs, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the 32-bit state onto -1..1: 0x80000000 gives 0. Unit squeezes the same value into
        // 0..1.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
    float Unit() { return 0.5f * (Next() + 1.f); }
};

// FNV-1a with the salt mixed into the starting value, so one name yields a different seed for each
// salt.
uint32_t Hash(std::string_view text, uint32_t salt) {
    uint32_t h = 2166136261u ^ salt;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

/// A two-pole (RBJ) low- or high-pass filter.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool on = false;
    void Set(bool highpass, double cutoff, int rate) {
        // Keeps the cutoff below half the sample rate, where the filter formulas break down. At
        // 48000 Hz the highest cutoff is 21600 Hz, even if content asks for 24000.
        cutoff = std::clamp(cutoff, 10.0, 0.45 * rate);
        // The 0.7071 is the filter's Q: the flattest response, with no peak at the cutoff.
        const double w = kTwoPi * cutoff / rate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.7071);
        const double a0 = 1 + alpha;
        if (highpass) {
            b0 = (1 + c) / 2 / a0;
            b1 = -(1 + c) / a0;
        } else {
            b0 = (1 - c) / 2 / a0;
            b1 = (1 - c) / a0;
        }
        b2 = b0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
        on = true;
    }
    // The output depends on the two previous inputs and outputs, so each layer needs its own
    // filter, run once per sample in order. A filter that was never Set passes its input through.
    double Run(double x) {
        if (!on) return x;
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// Softens the corners of square and saw waves (polyBLEP), so high notes do not alias badly.
double Blep(double t, double dt) {
    // `t` is the phase in 0..1 and `dt` the phase step per sample, so only the samples right
    // beside the jump are changed. At t = 0 the result is -1, which moves a saw from -1 to 0, the
    // middle of its jump. With dt = 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillator(Wave w, double phase, double dt, Noise& noise) {
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square: {
            double v = phase < 0.5 ? 1 : -1;
            // A square jumps twice per cycle, up at phase 0 and down at 0.5. The second correction
            // is therefore subtracted and looked up half a cycle away.
            v += Blep(phase, dt);
            v -= Blep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
        case Wave::Saw:
            return 2 * phase - 1 - Blep(phase, dt);
        case Wave::Triangle:
            // Runs from 1 at phase 0 down to -1 at 0.5 and back. It has no jumps, so it needs no
            // Blep.
            return 4 * std::fabs(phase - 0.5) - 1;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

/// Adds one layer into `out`, starting at sample `offset`; with `wrap` a layer that runs past the
/// end continues at the start (music loops join seamlessly).
void RenderLayer(const SynthLayer& L, float clipFrequency, double clipSeconds, double offsetSeconds,
                 bool wrap, uint32_t seed, int rate, std::vector<float>& out) {
    const size_t total = out.size();
    if (total == 0) return;
    const double start = offsetSeconds + std::max(0.f, L.start);
    double seconds = L.length > 0 ? L.length : clipSeconds - std::max(0.f, L.start);
    // Without wrap the layer is shortened to what is left of the clip, so its closing fade falls
    // inside the buffer. In a 1 s clip, a layer starting at 0.8 with length 0.5 lasts 0.2 s.
    if (!wrap) seconds = std::min(seconds, clipSeconds - start);
    if (seconds <= 0) return;
    const size_t first = static_cast<size_t>(std::llround(start * rate));
    const size_t count = static_cast<size_t>(std::llround(seconds * rate));
    if (!wrap && first >= total) return;

    const double f0 = L.frequency > 0 ? L.frequency : clipFrequency * L.ratio;
    const double sweepSeconds = L.sweepTime > 0 ? L.sweepTime : seconds;
    // The factor applied per sample so that the whole sweep multiplies up to `sweep`. The kick's
    // 150 Hz with sweep 0.32 over 0.06 s takes 2880 steps at 48000 Hz and lands on 48 Hz.
    const double sweepStep =
        L.sweep > 0 && L.sweep != 1 ? std::pow(static_cast<double>(L.sweep), 1.0 / (sweepSeconds * rate)) : 1;
    const size_t sweepSamples = static_cast<size_t>(sweepSeconds * rate);
    // Even an attack of 0 rises over 0.1 ms, about five samples at 48000 Hz, so the layer does not
    // begin with a jump.
    const double attack = std::max(1e-4f, L.attack), hold = std::max(0.f, L.hold);
    const double decayStep = L.decay > 0 ? std::exp(-static_cast<double>(L.decay) / rate) : 1;
    // Dividing by tanh(drive) makes an input of 1 still come out as 1, so drive changes the shape
    // more than the peak level.
    const double drive = L.drive > 0 ? 1.0 + L.drive : 0, driveNorm = drive > 0 ? 1.0 / std::tanh(drive) : 1;

    Biquad lp, hp;
    if (L.lowpass > 0) lp.Set(false, L.lowpass, rate);
    if (L.highpass > 0) hp.Set(true, L.highpass, rate);
    // Bursts draw from a generator of their own, so their timing does not depend on how many
    // values the waveform takes.
    Noise noise(seed), grains(seed * 2654435761u + 17);
    double grainLeft = 0, grainLevel = 0, grainFall = 1;
    // The chance that a burst begins at a given sample, rolled only while none is sounding. A
    // grain of 96 at 48000 Hz gives 0.002.
    const double grainChance = L.grain > 0 ? L.grain / rate : 0;

    double phase = 0, f = f0, level = 1;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = first + i;
        if (!wrap && at >= total) break;
        const double t = static_cast<double>(i) / rate;
        if (i < sweepSamples) f *= sweepStep;
        // Vibrato works on a copy. Applied to `f` itself, the wobble would pile up from sample to
        // sample and pull the sweep off its course.
        double freq = f;
        if (L.vibrato > 0) freq *= 1 + L.vibratoDepth * std::sin(kTwoPi * L.vibrato * t);
        // At most half a cycle per sample, which is the highest pitch the sample rate can carry.
        const double dt = std::clamp(freq / rate, 0.0, 0.5);
        double v = Oscillator(L.wave, phase, dt, noise);
        phase += dt;
        if (phase >= 1) phase -= std::floor(phase);

        double env = t < attack ? t / attack : 1.0;
        // The level begins to fall only when the attack and hold are over, so the envelope joins
        // without a step. A decay of 9 leaves e^-0.9, about 41%, after 0.1 s.
        if (t >= attack + hold) level *= decayStep;
        env *= level;
        // The factor stays at 1 until 6 ms before the end, then falls in a straight line. A layer
        // shorter than that is quieter from its start.
        env *= std::min(1.0, (seconds - t) / kEndFade);
        if (L.tremolo > 0) env *= 1 - L.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * L.tremolo * t));
        if (grainChance > 0) {
            if (grainLeft <= 0 && grains.Unit() < grainChance) {
                // A burst lasts 4 to 24 ms and starts at a level of 0.4 to 1. The fall is chosen
                // so that it has dropped to e^-5, under 1%, when the burst ends.
                grainLeft = (0.004 + 0.02 * grains.Unit()) * rate;
                grainLevel = 0.4 + 0.6 * grains.Unit();
                grainFall = std::exp(-5.0 / grainLeft);
            }
            if (grainLeft > 0) {
                env *= grainLevel;
                grainLevel *= grainFall;
                grainLeft -= 1;
            } else {
                env = 0;
            }
        }
        // The envelope goes in before the filters, which then round off the hard edges of bursts.
        // Drive comes after both, so loud moments saturate more than quiet ones.
        v = lp.Run(hp.Run(v * env));
        if (drive > 0) v = std::tanh(v * drive) * driveNorm;
        // For a wrapping layer the modulo carries the tail round to the loop's start. Without wrap
        // `at` is always below `total`, so it changes nothing.
        out[at % total] += static_cast<float>(v * L.gain);
    }
}

// Frequency 0 leaves the pitch to the clip's frequency times `ratio`, and length 0 lets the layer
// run to the clip's end.
SynthLayer Layer(Wave w, float frequency, float gain, float decay, float length = 0) {
    SynthLayer l;
    l.wave = w;
    l.frequency = frequency;
    l.gain = gain;
    l.decay = decay;
    l.length = length;
    return l;
}

void RenderBeat(const AudioClip& clip, int rate, std::vector<float>& out) {
    if (clip.bpm <= 0) return;
    // Seconds per sixteenth note: 120 bpm gives 0.125, so a 2 s loop has 16 steps.
    const double step = 60.0 / clip.bpm / 4;
    const long steps = std::max(1L, std::lround(clip.length / step));
    // Goes up by one per rendered layer across all tracks, so repeated hits get different noise.
    // Adding a hit therefore also changes the noise of everything rendered after it.
    uint32_t seed = Hash(clip.name, 7);
    for (const BeatTrack& track : clip.tracks) {
        const std::string& p = track.pattern;
        if (p.empty()) continue;
        const long n = static_cast<long>(p.size());
        // Counts hits, not steps, and is not reset when the pattern repeats. Notes {0, 7}
        // alternate from hit to hit whatever rests lie between.
        size_t hit = 0;
        for (long s = 0; s < steps; ++s) {
            const char c = p[static_cast<size_t>(s % n)];
            if (c != 'x' && c != 'X') continue;
            // Counts the '-' steps that follow the hit, reading on past the pattern's end to its
            // start and stopping after one full turn. "x--." holds 2, so the note lasts three
            // steps.
            long holds = 0;
            while (holds + 1 < n && p[static_cast<size_t>((s + holds + 1) % n)] == '-') ++holds;
            const int note = track.notes.empty() ? 0 : track.notes[hit % track.notes.size()];
            ++hit;
            // Twelve semitones double the frequency: note 7 above 440 Hz is about 659 Hz.
            const float f = clip.frequency * std::pow(2.f, note / 12.f);
            const float accent = c == 'X' ? 1.f : 0.72f;
            std::vector<SynthLayer> layers =
                InstrumentLayers(track.instrument, f, static_cast<float>(step * (holds + 1)));
            if (track.instrument == Instrument::Hat && c == 'X') {
                layers[0].decay = 14;  // an accented hat is the open one
                layers[0].length = 0.3f;
            }
            for (SynthLayer& l : layers) {
                l.gain *= track.gain * accent;
                RenderLayer(l, f, clip.length, s * step, true, seed++, rate, out);
            }
        }
    }
}

}  // namespace

// Returns an empty string for a known voice, otherwise a message listing all of kClipVoices. A new
// voice has to be in that array to be accepted, and needs a branch in LayersOf or Synthesize to
// make a sound.
std::string CheckVoice(std::string_view voice) {
    std::string names;
    for (const char* v : kClipVoices) {
        if (voice == v) return {};
        names += names.empty() ? v : std::string(", ") + v;
    }
    return "unknown voice '" + std::string(voice) + "' (expected " + names + ")";
}

// Only Bass, Lead and Pad use `f` and `seconds`. The drums have fixed pitches and lengths, so
// notes and holds in their tracks do not change them.
std::vector<SynthLayer> InstrumentLayers(Instrument instrument, float f, float seconds) {
    switch (instrument) {
        case Instrument::Kick: {
            SynthLayer body = Layer(Wave::Sine, 150, 1, 9, 0.45f);
            body.sweep = 0.32f;
            body.sweepTime = 0.06f;
            body.attack = 0.001f;
            body.drive = 0.8f;
            SynthLayer click = Layer(Wave::Noise, 0, 0.25f, 140, 0.02f);
            click.lowpass = 3500;
            click.highpass = 600;
            click.attack = 0.0005f;
            return {body, click};
        }
        case Instrument::Snare: {
            SynthLayer rattle = Layer(Wave::Noise, 0, 0.9f, 19, 0.25f);
            rattle.highpass = 1500;
            rattle.lowpass = 9000;
            rattle.attack = 0.0008f;
            SynthLayer tone = Layer(Wave::Sine, 190, 0.7f, 28, 0.15f);
            tone.sweep = 0.8f;
            tone.attack = 0.0008f;
            return {rattle, tone};
        }
        case Instrument::Hat: {
            SynthLayer h = Layer(Wave::Noise, 0, 0.4f, 60, 0.06f);
            h.highpass = 7000;
            h.attack = 0.0005f;
            return {h};
        }
        case Instrument::Clap: {
            std::vector<SynthLayer> out;
            // Three 12 ms bursts start 11 ms apart, so each just overlaps the next. The tail comes
            // in at 33 ms, where a fourth would have started.
            for (int i = 0; i < 3; ++i) {
                SynthLayer b = Layer(Wave::Noise, 0, 0.7f, 150, 0.012f);
                b.start = 0.011f * i;
                b.highpass = 900;
                b.lowpass = 3000;
                b.attack = 0.0005f;
                out.push_back(b);
            }
            SynthLayer tail = Layer(Wave::Noise, 0, 0.8f, 18, 0.22f);
            tail.start = 0.033f;
            tail.highpass = 900;
            tail.lowpass = 3000;
            out.push_back(tail);
            return out;
        }
        case Instrument::Bass: {
            // Both layers sound an octave below the note. The plain sine keeps the low end full
            // while the saw is filtered and driven.
            SynthLayer saw = Layer(Wave::Saw, f / 2, 0.8f, 2.5f, seconds);
            saw.lowpass = 420;
            saw.drive = 0.6f;
            SynthLayer sub = Layer(Wave::Sine, f / 2, 0.6f, 2.5f, seconds);
            return {saw, sub};
        }
        case Instrument::Lead: {
            SynthLayer l = Layer(Wave::Square, f * 2, 0.45f, 1.5f, seconds);
            l.lowpass = 2600;
            l.attack = 0.01f;
            l.vibrato = 5.5f;
            l.vibratoDepth = 0.006f;
            return {l};
        }
        case Instrument::Pad: {
            std::vector<SynthLayer> out;
            // Semitone steps of a minor triad. With no decay each note holds its level, and the
            // extra 0.1 s lets it overlap what follows.
            for (float interval : {0.f, 3.f, 7.f}) {
                SynthLayer l =
                    Layer(Wave::Saw, f * std::pow(2.f, interval / 12.f) * 1.003f, 0.3f, 0, seconds + 0.1f);
                l.lowpass = 1100;
                l.attack = 0.12f;
                out.push_back(l);
            }
            return out;
        }
    }
    return {};
}

std::vector<SynthLayer> LayersOf(const AudioClip& c) {
    // The presets divide their decay by this length, so they keep their shape at any duration: a
    // decay of 3 / len has fallen to e^-3, about 5%, at the end. The floor keeps the division from
    // blowing up on a zero length.
    const float len = std::max(0.01f, c.length);
    const float f = c.frequency;
    const std::string& v = c.voice;
    if (v == "layers") return c.layers;
    if (v == "tone") {
        SynthLayer base = Layer(Wave::Sine, 0, 1, 3 / len);
        SynthLayer over = Layer(Wave::Sine, 0, 0.25f, 5 / len);
        over.ratio = 2;
        return {base, over};
    }
    if (v == "noise") {
        SynthLayer n = Layer(Wave::Noise, 0, 1, 4 / len);
        // The noise band follows the clip's frequency: 440 Hz keeps roughly 220 to 1760 Hz.
        n.lowpass = f * 4;
        n.highpass = f * 0.5f;
        n.attack = 0.001f;
        return {n};
    }
    if (v == "shot") {
        // A gunshot: the crack of the muzzle blast, the body's thump falling in pitch, and a
        // darker tail; short clips crack, long low ones boom.
        SynthLayer crack = Layer(Wave::Noise, 0, 1, 5.5f / len);
        crack.highpass = 800;
        // A clip at 200 Hz cuts the crack at 6000 Hz; from 400 Hz up the cap of 12000 applies.
        crack.lowpass = std::min(12000.f, f * 30);
        crack.attack = 0.0005f;
        SynthLayer body = Layer(Wave::Sine, 0, 0.9f, 1.8f / len);
        body.sweep = 0.35f;
        body.attack = 0.0005f;
        body.drive = 1.5f;
        SynthLayer tail = Layer(Wave::Noise, 0, 0.5f, 3.5f / len);
        tail.lowpass = f * 4;
        tail.attack = 0.002f;
        return {crack, body, tail};
    }
    if (v == "blip") {
        SynthLayer b = Layer(Wave::Square, 0, 1, 2 / len);
        // The pitch rises by half over the whole clip, as sweepTime stays 0.
        b.sweep = 1.5f;
        b.lowpass = 6000;
        return {b};
    }
    if (v == "chord") {
        std::vector<SynthLayer> out;
        // Frequency ratios 4:5:6, a major triad on the clip's frequency.
        for (float r : {1.f, 1.25f, 1.5f}) {
            SynthLayer l = Layer(Wave::Sine, 0, 0.6f, 2 / len);
            l.ratio = r;
            l.attack = 0.01f;
            out.push_back(l);
        }
        return out;
    }
    return {};
}

// Replaces whatever `out` held. The clip's own volume is not applied here, because the peak
// scaling would cancel it; the mixer multiplies it in when a sound starts.
void Synthesize(const AudioClip& clip, int sampleRate, std::vector<float>& out) {
    const double seconds = std::clamp(static_cast<double>(clip.length), 0.001, 600.0);
    out.assign(static_cast<size_t>(std::llround(seconds * sampleRate)), 0.f);
    if (clip.voice == "beat") {
        RenderBeat(clip, sampleRate, out);
    } else {
        const std::vector<SynthLayer> layers = LayersOf(clip);
        // The salt combines the layer's index with its `seed`, so two identical noise layers in
        // one clip still differ.
        for (size_t i = 0; i < layers.size(); ++i)
            RenderLayer(layers[i], clip.frequency, seconds, 0, false,
                        Hash(clip.name, static_cast<uint32_t>(i * 7919 + layers[i].seed * 104729)),
                        sampleRate, out);
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // Because of this scaling, layer gains matter only relative to one another. A silent clip is
    // left alone, which avoids dividing by a peak of 0.
    if (peak > 1e-6f) {
        const float k = kSynthPeak / peak;
        for (float& s : out) s *= k;
    }
}

}  // namespace zs
