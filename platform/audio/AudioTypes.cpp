// Content names of the audio components, and the clip record.
#include "platform/audio/AudioTypes.h"

#include "platform/audio/Audio.h"
#include "platform/core/Registry.h"

namespace zs {

const CustomKind CustomFieldTraits<ClipRef>::kind{"clip"};

void RecordTraits<AudioClip>::Describe(RecordBuilder<AudioClip>& r) {
    r.What("a clip")
        .Required("name", &AudioClip::name)
        .Field("length", &AudioClip::length)
        .Field("voice", &AudioClip::voice)
        .Field("frequency", &AudioClip::frequency)
        .Field("volume", &AudioClip::volume)
        .Messages([](const RecordInfo&, RecordProblem p, std::string_view key) -> std::string {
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
