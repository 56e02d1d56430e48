// The mixer: 32 voices (looping music and one-shots of differing pitch) mixed for one second of
// audio at 48 kHz, in the SDL device's 512-frame blocks. "realtime_fraction" is the share of one
// core that mixing takes while the sound plays in real time (goal: under 0.02).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

zs::ClipRef Clip(const std::string& name, const char* voice, float hz, float seconds) {
    auto c = std::make_shared<zs::AudioClip>();
    c->name = name;
    c->voice = voice;
    c->frequency = hz;
    c->length = seconds;
    return c;
}

void BM_Mix32VoicesOneSecond(benchmark::State& state) {
    zs::Mixer mixer;
    const int rate = mixer.sampleRate();
    std::vector<zs::ClipRef> clips;
    const char* voices[] = {"tone", "noise", "shot", "blip", "chord"};
    for (int i = 0; i < zs::Mixer::kVoices; ++i)
        clips.push_back(Clip("Clip" + std::to_string(i), voices[i % 5], 110.f * float(1 + i % 7), 2));
    for (const auto& c : clips) mixer.Prepare(c);  // synthesis is not part of mixing
    constexpr int kBlock = 512;
    std::vector<float> out(kBlock);
    double mixedSeconds = 0, spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mixer.StopAll();
        std::vector<float> drain(kBlock * 4);
        mixer.Mix(drain.data(), int(drain.size()));  // let the stop fades end
        for (int i = 0; i < zs::Mixer::kVoices; ++i) {
            zs::PlayParams p;
            p.loop = true;
            p.pitch = 0.75f + 0.05f * float(i % 10);
            p.group = static_cast<zs::AudioGroup>(i % zs::kAudioGroupCount);
            mixer.Play(clips[i], p);
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int done = 0; done < rate; done += kBlock) mixer.Mix(out.data(), kBlock);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        mixedSeconds += double(rate / kBlock * kBlock + (rate % kBlock ? kBlock : 0)) / rate;
        benchmark::DoNotOptimize(out.data());
        if (mixer.activeVoices() != zs::Mixer::kVoices) state.SkipWithError("a voice stopped");
    }
    state.counters["voices"] = zs::Mixer::kVoices;
    state.counters["realtime_fraction"] = mixedSeconds > 0 ? spent / mixedSeconds : 0;
}
BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
