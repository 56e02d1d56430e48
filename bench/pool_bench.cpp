// The effect pools: one return and one hand-out with N copies waiting in the queue. The
// double-return guard is a flag on the copy, so the cost must not grow with N.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameSetup.h"
#include "game/pools/ObjectPools.h"
#include "platform/content/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"

namespace {

void BM_PoolReturnAndHandOut(benchmark::State& state) {
    zs::RegisterModuleTypes();
    game::RegisterGameTypes();
    zs::Engine engine;
    auto& pool = engine.CreateObject("Pool").AddComponent<game::ObjectPoolImpact>();
    pool.effectTemplate = engine.assets().AddTemplate(std::make_unique<zs::GameObject>("Impact"));
    pool.poolStartSize = static_cast<int>(state.range(0)) + 1;
    engine.Step();  // warm-up
    zs::Ref<zs::GameObject> out = pool.GetImpact();
    for (auto _ : state) {
        pool.ReturnImpact(*out);
        out = pool.GetImpact();
        benchmark::DoNotOptimize(out.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["queued"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PoolReturnAndHandOut)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kNanosecond);

}  // namespace
