#pragma once
// The synthesiser: renders a clip's parameters into mono samples. Rendering is deterministic (the
// noise is seeded from the clip's name and the layer), allocates only the output, and is done once
// per clip by the mixer's cache, never per play.
#include <string_view>
#include <vector>

#include "platform/audio/Clip.h"

namespace zs {

/// Renders `clip` at `sampleRate` into `out` (resized to the clip's length), peak-normalised to
/// kSynthPeak before the clip's own volume (which the mixer applies).
void Synthesize(const AudioClip& clip, int sampleRate, std::vector<float>& out);

/// The layers a preset voice ("tone", "noise", "shot", "blip", "chord") stands for; the layers
/// themselves for "layers"; empty for "beat" and unknown voices.
std::vector<SynthLayer> LayersOf(const AudioClip& clip);

/// The layers one hit of an instrument is made of, at `frequency` Hz lasting `seconds`.
std::vector<SynthLayer> InstrumentLayers(Instrument instrument, float frequency, float seconds);

/// "" when `voice` is one of kClipVoices, else the message naming them.
std::string CheckVoice(std::string_view voice);

inline constexpr float kSynthPeak = 0.8f;

}  // namespace zs
