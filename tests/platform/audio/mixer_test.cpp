// The mixer model and the synthesiser: a fixed voice count with stealing, volumes by source, group
// and listener on sounds already playing, a clip synthesised once, and deterministic rendering.
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace zs {
namespace {

// A steady tone gives a predictable level and length, which the loudness and duration checks below
// rely on.
ClipRef Tone(const std::string& name, float seconds, float hz = 440) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->voice = "tone";
    c->frequency = hz;
    c->length = seconds;
    return c;
}

// Root mean square, used as loudness. The sum is kept in double for accuracy, and an empty buffer
// gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// Mixing is what moves a mixer's time forward: at 8000 Hz, 400 frames are 0.05 s. The buffer holds
// one float per frame.
std::vector<float> MixFor(Mixer& m, int frames) {
    std::vector<float> out(frames);
    m.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, AClipIsSynthesisedOnceAndReusedForEveryPlay) {
    Mixer m(8000);
    const ClipRef c = Tone("Beep", 0.1f);
    const Mixer::Pcm* first = m.Prepare(c);
    ASSERT_NE(first, nullptr);
    // 0.1 s at 8000 Hz is 800 samples. The same pointer on the second call shows that the cached
    // result is reused.
    EXPECT_EQ(first->samples.size(), 800u);
    EXPECT_EQ(m.Prepare(c), first);
    EXPECT_EQ(m.cachedClips(), 1u);
    EXPECT_EQ(m.Prepare(nullptr), nullptr);
    EXPECT_EQ(m.Start(nullptr, {}), -1);
}

TEST(MixerTest, AFullMixerStealsTheOldestOneShotButKeepsTheMusic) {
    Mixer m(8000);
    PlayParams music;
    music.loop = true;
    music.group = AudioGroup::Music;
    const int musicVoice = m.Play(Tone("Loop", 0.5f), music);
    const ClipRef shot = Tone("Shot", 1);
    // The loop and kVoices + 8 shots make kVoices + 9 starts, so 9 voices are stolen. The loop is
    // the oldest voice of all and still has to survive.
    for (int i = 0; i < Mixer::kVoices + 8; ++i) m.Play(shot, {});
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices);
    EXPECT_EQ(m.stolenVoices(), 9u);
    MixFor(m, 8000 * 2);  // the one-shots end, the loop goes on
    EXPECT_EQ(m.activeVoices(), 1);
    EXPECT_GE(musicVoice, 0);
}

TEST(MixerTest, GroupSourceAndListenerVolumesReachSoundsAlreadyPlaying) {
    Mixer m(8000);
    int dummy = 0;
    PlayParams p;
    p.loop = true;
    p.group = AudioGroup::Voices;
    // The address serves as the key by which SetSourceVolume and Stop find the voice; the int
    // behind it has no meaning.
    p.source = &dummy;
    m.Play(Tone("Hum", 0.25f, 200), p);
    const double full = Rms(MixFor(m, 2000));
    // Later checks divide by this level, so a nearly silent start would make their ratios
    // worthless.
    ASSERT_GT(full, 0.05);
    m.SetGroupVolume(AudioGroup::Voices, 0.5f);
    MixFor(m, 400);  // let any smoothing settle
    EXPECT_NEAR(Rms(MixFor(m, 2000)) / full, 0.5, 0.03);
    m.SetGroupVolume(AudioGroup::Effects, 0);  // another group: no change
    EXPECT_NEAR(Rms(MixFor(m, 2000)) / full, 0.5, 0.03);
    m.SetMasterVolume(0.5f);
    MixFor(m, 400);
    // The volumes multiply: group 0.5 times master 0.5 leaves a quarter of the first level.
    EXPECT_NEAR(Rms(MixFor(m, 2000)) / full, 0.25, 0.03);
    m.SetSourceVolume(&dummy, 0);
    MixFor(m, 400);
    EXPECT_LT(Rms(MixFor(m, 2000)), 1e-4);
    m.SetSourceVolume(&dummy, 1);
    m.Stop(&dummy);
    MixFor(m, 800);
    EXPECT_EQ(m.activeVoices(), 0);
}

// Half a second is 4000 samples, read two per frame, so the voice ends after 2000 frames: still
// active at 1900, gone at 2100.
TEST(MixerTest, PitchTwoPlaysTheClipInHalfTheTime) {
    Mixer m(8000);
    PlayParams p;
    p.pitch = 2;
    m.Play(Tone("Up", 0.5f), p);
    MixFor(m, 1900);
    EXPECT_EQ(m.activeVoices(), 1);
    MixFor(m, 200);
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(SynthTest, RenderingIsDeterministicAndNamedNoiseDiffers) {
    auto a = std::make_shared<AudioClip>();
    a->name = "HissA";
    a->voice = "noise";
    a->length = 0.2f;
    // A copy that differs in name alone, so any difference in the noise must come from the name.
    auto b = std::make_shared<AudioClip>(*a);
    b->name = "HissB";
    std::vector<float> a1, a2, b1;
    Synthesize(*a, 8000, a1);
    Synthesize(*a, 8000, a2);
    Synthesize(*b, 8000, b1);
    EXPECT_EQ(a1, a2);
    EXPECT_NE(a1, b1);
    float peak = 0;
    for (float v : a1) peak = std::max(peak, std::fabs(v));
    // The loudest sample is expected at kSynthPeak, whichever sign it has.
    EXPECT_NEAR(peak, kSynthPeak, 0.01);
}

TEST(SynthTest, ABeatLoopHasHitsOnItsSteps) {
    AudioClip loop;
    loop.name = "Loop";
    loop.voice = "beat";
    loop.bpm = 120;  // a sixteenth is 0.125 s
    loop.length = 1;
    // Eight steps of 0.125 s fill the one-second loop, with hits on steps 0 and 4, at 0 s and 0.5
    // s.
    loop.tracks = {{Instrument::Kick, "x...x...", {}, 1}};
    std::vector<float> s;
    Synthesize(loop, 8000, s);
    ASSERT_EQ(s.size(), 8000u);
    // Loudness of the samples from one time up to another, in seconds. The quiet window of 0.35 to
    // 0.45 covers samples 2800 to 3600, just before the second hit.
    auto window = [&](double from, double to) {
        return Rms(std::vector<float>(s.begin() + int(from * 8000), s.begin() + int(to * 8000)));
    };
    EXPECT_GT(window(0.0, 0.1), 10 * window(0.35, 0.45)) << "a kick on step 0, silence before step 4";
    EXPECT_GT(window(0.5, 0.6), 10 * window(0.35, 0.45));
}

TEST(SynthTest, UnknownVoicesAreNamedInTheMessage) {
    EXPECT_EQ(CheckVoice("shot"), "");
    // The message for an unknown voice has to mention "layers", so whoever wrote the clip gets a
    // hint beyond the rejected name.
    EXPECT_NE(CheckVoice("trumpet").find("layers"), std::string::npos);
}

}  // namespace
}  // namespace zs
