#pragma once
// What a sound is made of. No audio files are used: a clip is a set of synthesis parameters that
// the mixer renders once into samples (platform/audio/Synth.h). Content declares clips in
// "clips": [...]; docs/audio.md lists every field.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Record.h"

namespace zs {

/// Oscillator shapes of a layer; Noise is white noise (filter it for colour).
enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// One sounding part of a clip: an oscillator or noise, shaped by an envelope, a pitch sweep,
/// vibrato and tremolo, filters, drive and graining.
struct SynthLayer {
    Wave wave = Wave::Sine;
    /// Hz; 0 takes the clip's frequency times `ratio`.
    float frequency = 0;
    float ratio = 1;
    float gain = 1;
    /// Seconds after the clip starts; `length` 0 runs to the end of the clip.
    float start = 0;
    float length = 0;
    /// Envelope: a linear rise over `attack` s, `hold` s at full level, then an exponential fall of
    /// `decay` per second (0: no fall). Every layer fades over its last few milliseconds.
    float attack = 0.004f;
    float hold = 0;
    float decay = 0;
    /// The pitch glides exponentially to `sweep` times the start over `sweepTime` s (0: the whole
    /// layer), then stays there.
    float sweep = 1;
    float sweepTime = 0;
    /// Pitch wobble (Hz, fraction of the pitch) and level wobble (Hz, 0..1).
    float vibrato = 0, vibratoDepth = 0;
    float tremolo = 0, tremoloDepth = 0;
    /// Two-pole filters, Hz; 0 leaves the layer unfiltered.
    float lowpass = 0, highpass = 0;
    /// Saturation: 0 clean, 1 and above gritty.
    float drive = 0;
    /// Bursts per second: the layer sounds only in short random bursts (glass shards, crackle,
    /// claps in a crowd); 0 is continuous.
    float grain = 0;
    /// Varies the noise and the bursts of otherwise equal layers.
    int seed = 0;
};

/// Instruments of a music loop.
enum class Instrument { Kick, Snare, Hat, Clap, Bass, Lead, Pad };

/// One instrument's part of a loop: a step pattern of sixteenth notes.
struct BeatTrack {
    Instrument instrument = Instrument::Kick;
    /// One character per sixteenth: 'x' a hit, 'X' an accented hit, '-' holds the note before,
    /// '.' a rest. The pattern repeats over the loop.
    std::string pattern;
    /// Semitones above the clip's frequency, one per hit, repeating (pitched instruments).
    std::vector<int> notes;
    float gain = 1;
};

/// A clip: `voice` names how it is made.
/// - "tone", "noise", "shot", "blip", "chord": a preset shaped by `frequency` and `length`;
/// - "layers": the sum of `layers`;
/// - "beat": a music loop of `length` seconds at `bpm` from `tracks`, rooted at `frequency`.
struct AudioClip {
    std::string name;
    float length = 0.2f;  ///< seconds
    std::string voice = "tone";
    float frequency = 440;
    float volume = 1;
    std::vector<SynthLayer> layers;
    float bpm = 0;
    std::vector<BeatTrack> tracks;
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// Clips as content declares them ("clips": [...]).
template <>
struct RecordTraits<AudioClip> {
    static void Describe(RecordBuilder<AudioClip>& r);
};
template <>
struct RecordTraits<SynthLayer> {
    static void Describe(RecordBuilder<SynthLayer>& r);
};
template <>
struct RecordTraits<BeatTrack> {
    static void Describe(RecordBuilder<BeatTrack>& r);
};
/// Clips are named in content: "clip": "GunShot" (or null). The name is resolved once every
/// file is read, so a clip may be declared in another file.
template <>
struct CustomFieldTraits<ClipRef> {
    static const CustomKind kind;
};

/// The voices a clip may name.
inline constexpr const char* kClipVoices[] = {"tone", "noise", "shot", "blip", "chord", "layers", "beat"};

}  // namespace zs
