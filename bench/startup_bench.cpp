// Start-up: loading all of the game's content into a fresh engine as the game does (levels,
// cutscenes and survival levels are read and built on first use; the load alone: making and
// tearing down the engine is not timed, unlike content_bench's BM_LoadAllContent, which builds
// everything), and a whole `zstreet sim --frames 1` process from exec to exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Goals.h"
#include "bench/support/LevelRun.h"
#include "game/GameSetup.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"

extern char** environ;

namespace {

void BM_StartupContentLoad(benchmark::State& state) {
    zs::RegisterModuleTypes();
    game::RegisterGameTypes();
    const std::string dir = zs::bench::ContentDir();
    double seconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<zs::Engine>();
        state.ResumeTiming();
        const zs::bench::AllocationScope scope;
        const auto t0 = std::chrono::steady_clock::now();
        zs::ContentLoader::LoadDirectory(*engine, dir, game::ContentLoadOptions());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocations += scope.calls();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    const double ms = seconds * 1e3 / n;
    state.counters["load_ms"] = ms;
    state.counters["allocations"] = static_cast<double>(allocations) / n;
    zs::bench::ReportGoal("loading all content", ms, 10, zs::bench::Better::Lower, "ms");
}
BENCHMARK(BM_StartupContentLoad)->Unit(benchmark::kMillisecond);

/// Runs the executable with `args`, output discarded; returns its exit status (-1: not run).
int Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_SimProcessOneFrame(benchmark::State& state) {
    std::error_code ec;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zs-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(data, ec);
    const std::vector<std::string> args = {ZS_ZSTREET_EXE, "sim",      "--data-dir",
                                           data.string(),  "--frames", "1"};
    if (Spawn(args) != 0) {  // the first run makes the data folder's files
        state.SkipWithError("zstreet sim --frames 1 failed");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = Spawn(args);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (status != 0) {
            state.SkipWithError("zstreet sim --frames 1 failed");
            break;
        }
    }
    std::filesystem::remove_all(data, ec);
    if (state.iterations() == 0) return;
    const double ms = seconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["process_ms"] = ms;
    zs::bench::ReportGoal("zstreet sim --frames 1, whole process", ms, 15, zs::bench::Better::Lower, "ms");
}
BENCHMARK(BM_SimProcessOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
