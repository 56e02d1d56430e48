// A story level played as `zstreet sim` plays it, the hero walking and firing (WalkAndFireScript):
// heap allocations per frame once the level is under way, and simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Goals.h"
#include "bench/support/LevelRun.h"
#include "platform/engine/Engine.h"

namespace {

// The hero is on the street and firing from 5 s. By 20 s every pool has its copies and everything
// the script does has happened once (fire, reload, jump, hand-outs and returns): the names of its
// routines are interned and the animator holds every parameter it writes. Those first times
// allocate once (about three allocations between 10 and 20 s); what is measured is the frames after.
constexpr double kSteadyFrom = 20.0;
// The speed is measured from 10 s: the hero is walking and firing and the pools are full.
constexpr double kSpeedFrom = 10.0;

// Heap allocations per frame over a stretch of steady play. Allocation counts do not depend on the
// machine, so one pass is the figure.
void AllocationsPerFrame(benchmark::State& state, bool trace) {
    zs::bench::LevelRun run({.level = 1, .script = zs::bench::WalkAndFireScript(), .trace = trace});
    run.StepUntil(kSteadyFrom);
    const long long frames = zs::bench::ShortMode() ? 600 : 3600;
    uint64_t calls = 0, bytes = 0, worst = 0;
    long long framesWith = 0;
    for (auto _ : state) {
        for (long long i = 0; i < frames; ++i) {
            zs::bench::AllocationScope scope;
            run.Step();
            const uint64_t n = scope.calls();
            calls += n;
            bytes += scope.bytes();
            worst = std::max(worst, n);
            framesWith += n > 0;
        }
    }
    const double total = static_cast<double>(frames) * static_cast<double>(state.iterations());
    const double perFrame = static_cast<double>(calls) / total;
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["allocations"] = static_cast<double>(calls);
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / total;
    state.counters["frames_with_allocs"] = static_cast<double>(framesWith);
    state.counters["worst_frame"] = static_cast<double>(worst);
    zs::bench::ReportGoal(trace ? "allocations per frame, walking and firing, traced"
                                : "allocations per frame, walking and firing",
                          perFrame, 0, zs::bench::Better::Lower, "heap allocations per frame");
}

void BM_AllocationsPerFrame(benchmark::State& state) { AllocationsPerFrame(state, false); }
void BM_AllocationsPerFrameTraced(benchmark::State& state) { AllocationsPerFrame(state, true); }
BENCHMARK(BM_AllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllocationsPerFrameTraced)->Iterations(1)->Unit(benchmark::kMillisecond);

// Simulated seconds per wall second over 20 s of steady play (5 s in the short mode).
void SimulationSpeed(benchmark::State& state, bool trace) {
    const double seconds = zs::bench::ShortMode() ? 5 : 20;
    const long long frames = static_cast<long long>(seconds * 120);
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<zs::bench::LevelRun>(
            zs::bench::LevelRunOptions{.level = 1, .script = zs::bench::WalkAndFireScript(), .trace = trace});
        run->StepUntil(kSpeedFrom);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        run->Step(frames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    const double speed = seconds * static_cast<double>(state.iterations()) / wall;
    state.counters["sim_seconds_per_second"] = speed;
    state.counters["us_per_frame"] = wall * 1e6 / (static_cast<double>(frames) * state.iterations());
    zs::bench::ReportGoal(
        trace ? "simulation speed, walking and firing, traced" : "simulation speed, walking and firing",
        speed, 1000, zs::bench::Better::Higher, "simulated s per wall s");
}

void BM_SimulationSpeed(benchmark::State& state) { SimulationSpeed(state, false); }
void BM_SimulationSpeedTraced(benchmark::State& state) { SimulationSpeed(state, true); }
BENCHMARK(BM_SimulationSpeed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulationSpeedTraced)->Unit(benchmark::kMillisecond);

}  // namespace
