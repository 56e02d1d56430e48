// Content names of the audio components, and the clip records.
#include "platform/audio/AudioTypes.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"
#include "platform/core/Registry.h"

namespace zs {

// Marks ClipRef fields, such as AudioSource's `clip`, as the custom kind "clip", so content gives
// them a clip's name instead of spelling out the clip's fields in place.
const CustomKind CustomFieldTraits<ClipRef>::kind{"clip"};

namespace {

// Rules that span several fields, which the limits on single fields cannot express. An empty
// result means the clip is accepted, otherwise the text says what is wrong. The voice name is
// checked first, so the comparisons below deal only with known voices.
std::string CheckClip(const AudioClip& c) {
    if (std::string bad = CheckVoice(c.voice); !bad.empty()) return bad;
    // Rejected instead of ignored: LayersOf reads `layers` for this one voice, so layers on a
    // "tone" would have no effect on the sound.
    if (!c.layers.empty() && c.voice != "layers") return "'layers' are only read with the voice \"layers\"";
    if (c.voice == "layers" && c.layers.empty()) return "the voice \"layers\" needs at least one layer";
    if (!c.tracks.empty() && c.voice != "beat") return "'tracks' are only read with the voice \"beat\"";
    if (c.voice == "beat") {
        // The field's own limits admit 0 because that is the default for clips that are not beats.
        // A beat divides by its bpm to get the step length, and RenderBeat leaves the clip silent
        // at 0.
        if (c.bpm <= 0) return "the voice \"beat\" needs a \"bpm\" above 0";
        if (c.tracks.empty()) return "the voice \"beat\" needs at least one track";
    }
    return {};
}

// Accepts just the characters RenderBeat knows. It treats anything but x, X and - as a rest, so
// without this check a typing error would silently drop a note.
std::string CheckTrack(const BeatTrack& t) {
    if (t.pattern.empty()) return "a track needs a 'pattern'";
    for (char ch : t.pattern)
        if (ch != 'x' && ch != 'X' && ch != '-' && ch != '.') {
            // The blank between the quotes is at index 19 and is overwritten with the offending
            // character, so 'o' gives "pattern character 'o' is not one of x X - .". Rewording the
            // text before it means changing the index too.
            std::string m = "pattern character ' ' is not one of x X - .";
            m[19] = ch;
            return m;
        }
    return {};
}

}  // namespace

// Each Limits call belongs to the Field before it. The length range lies inside the 0.001 to 600
// seconds that Synthesize clamps to, so a declared clip is rendered at its full length. The voice
// is a plain string here; CheckClip restricts it.
void RecordTraits<AudioClip>::Describe(RecordBuilder<AudioClip>& r) {
    r.What("a clip")
        .Required("name", &AudioClip::name)
        .Field("length", &AudioClip::length)
        .Limits(0.001, 120)
        .Field("voice", &AudioClip::voice)
        .Field("frequency", &AudioClip::frequency)
        .Limits(1, 20000)
        .Field("volume", &AudioClip::volume)
        .Limits(0, 4)
        .Field("layers", &AudioClip::layers)
        .Field("bpm", &AudioClip::bpm)
        .Limits(0, 400)
        .Field("tracks", &AudioClip::tracks)
        .Check(&CheckClip)
        .Messages([](const RecordInfo&, RecordProblem p, std::string_view key) -> std::string {
            // Only these three problems get wording of their own; for other ones the function
            // returns an empty string.
            switch (p) {
                case RecordProblem::NotAnObject:
                    return "expected a clip {\"name\": ..., \"length\": ..., ...}";
                case RecordProblem::UnknownKey:
                    return "clip has no field '" + std::string(key) + "'";
                case RecordProblem::MissingKey:
                    return "missing \"" + std::string(key) + "\"";
            }
            return {};
        });
}

// Several lower limits are 0 because RenderLayer reads 0 as "off" or "take the default":
// frequency, length, sweepTime, the filters, drive and grain. Sweep starts at 0.01 instead, since
// it is a pitch ratio and 1 is its neutral value.
void RecordTraits<SynthLayer>::Describe(RecordBuilder<SynthLayer>& r) {
    r.What("a layer")
        .Enum("wave", &SynthLayer::wave,
              {{"sine", Wave::Sine},
               {"square", Wave::Square},
               {"saw", Wave::Saw},
               {"triangle", Wave::Triangle},
               {"noise", Wave::Noise}},
              "wave")
        .Field("frequency", &SynthLayer::frequency)
        .Limits(0, 20000)
        .Field("ratio", &SynthLayer::ratio)
        .Limits(0, 64)
        .Field("gain", &SynthLayer::gain)
        .Limits(0, 8)
        .Field("start", &SynthLayer::start)
        .Limits(0, 120)
        .Field("length", &SynthLayer::length)
        .Limits(0, 120)
        .Field("attack", &SynthLayer::attack)
        .Limits(0, 60)
        .Field("hold", &SynthLayer::hold)
        .Limits(0, 120)
        .Field("decay", &SynthLayer::decay)
        .Limits(0, 10000)
        .Field("sweep", &SynthLayer::sweep)
        .Limits(0.01, 100)
        .Field("sweepTime", &SynthLayer::sweepTime)
        .Limits(0, 120)
        .Field("vibrato", &SynthLayer::vibrato)
        .Limits(0, 1000)
        .Field("vibratoDepth", &SynthLayer::vibratoDepth)
        .Limits(0, 1)
        .Field("tremolo", &SynthLayer::tremolo)
        .Limits(0, 1000)
        .Field("tremoloDepth", &SynthLayer::tremoloDepth)
        .Limits(0, 1)
        .Field("lowpass", &SynthLayer::lowpass)
        .Limits(0, 24000)
        .Field("highpass", &SynthLayer::highpass)
        .Limits(0, 24000)
        .Field("drive", &SynthLayer::drive)
        .Limits(0, 50)
        .Field("grain", &SynthLayer::grain)
        .Limits(0, 10000)
        .Field("seed", &SynthLayer::seed);
}

// Notes span four octaves either way: 48 semitones multiply the clip's frequency by 16 and -48
// divide it by 16, so 440 Hz reaches from 27.5 to 7040 Hz.
void RecordTraits<BeatTrack>::Describe(RecordBuilder<BeatTrack>& r) {
    r.What("a track")
        .Enum("instrument", &BeatTrack::instrument,
              {{"kick", Instrument::Kick},
               {"snare", Instrument::Snare},
               {"hat", Instrument::Hat},
               {"clap", Instrument::Clap},
               {"bass", Instrument::Bass},
               {"lead", Instrument::Lead},
               {"pad", Instrument::Pad}},
              "instrument")
        .Required("pattern", &BeatTrack::pattern)
        .Field("notes", &BeatTrack::notes)
        .Limits(-48, 48)
        .Field("gain", &BeatTrack::gain)
        .Limits(0, 8)
        .Check(&CheckTrack);
}

// Negative pitches are accepted, but Mixer::Start uses the magnitude, so -2 plays at the same
// speed as 2, forwards. Volume carries no limits here; the mixer clamps it to 0..1 when a sound
// starts or its volume changes.
void RegisterAudioTypes(Registry& r) {
    r.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Limits(-8, 8)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Enum(
            "group", &AudioSource::group,
            {{"Effects", AudioGroup::Effects}, {"Music", AudioGroup::Music}, {"Voices", AudioGroup::Voices}})
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

}  // namespace zs
