// Loading and building all of the game's content into a fresh engine, as `zstreet content check`
// does (the game itself builds levels and cutscenes on first use). ZSTREET_CONTENT points it at another
// content folder (to compare two).
#include <benchmark/benchmark.h>

#include "apps/zstreet/Options.h"
#include "game/GameSetup.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"

namespace {

void BM_LoadAllContent(benchmark::State& state) {
    game::RegisterGameTypes();
    const std::string dir = app::DefaultContentDir();
    size_t templates = 0;
    for (auto _ : state) {
        zs::EngineConfig config;
        config.loadPrefs = false;
        zs::Engine engine(config);
        zs::ContentLoader::LoadDirectory(engine, dir);
        templates = engine.assets().templates().size();
        benchmark::DoNotOptimize(templates);
    }
    state.counters["templates"] = static_cast<double>(templates);
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
