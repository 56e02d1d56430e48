// The effect pools: one hand-out and one return with N copies waiting in the queue, for every pool
// kind with the game's own template. Whether a copy waits in a queue is a flag on the copy and a
// parked copy is no work for the physics world, so the cost must not grow with N: the figure is
// the time at the largest N over the time at the smallest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench/support/Goals.h"
#include "bench/support/LevelRun.h"
#include "game/GameSetup.h"
#include "game/pools/ObjectPools.h"
#include "game/pools/PlEffectPool.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"

namespace {

constexpr int kSmall = 60, kLarge = 6000;
// The frame's own bookkeeping (live lists, finished routines) is tidied once a frame; a frame
// runs, untimed, after this many hand-outs.
constexpr int kHandOutsPerFrame = 64;

std::unique_ptr<zs::Engine> ContentEngine() {
    zs::RegisterModuleTypes();
    game::RegisterGameTypes();
    auto engine = std::make_unique<zs::Engine>();
    zs::ContentLoader::LoadDirectory(*engine, zs::bench::ContentDir());
    return engine;
}

/// Nanoseconds per hand-out and return, by pool and queue size, to judge the growth.
std::map<std::string, std::map<int, double>>& Results() {
    static std::map<std::string, std::map<int, double>> r;
    return r;
}

void Judge(benchmark::State& state, const std::string& pool, int queued, double ns) {
    state.counters["queued"] = queued;
    state.counters["ns_per_cycle"] = ns;
    auto& byQueue = Results()[pool];
    byQueue[queued] = ns;
    if (queued == kLarge && byQueue.count(kSmall) && byQueue[kSmall] > 0)
        zs::bench::ReportGoal("pool " + pool + ": hand-out + return, " + std::to_string(kLarge) + " vs " +
                                  std::to_string(kSmall) + " queued",
                              ns / byQueue[kSmall], 1.3, zs::bench::Better::Lower, "time ratio");
}

using Clock = std::chrono::steady_clock;

/// Runs hand-out and return cycles in batches with an untimed frame between them; returns the
/// nanoseconds of one cycle.
template <class Cycle>
double RunCycles(benchmark::State& state, zs::Engine& engine, Cycle&& cycle) {
    Clock::duration spent{};
    auto t0 = Clock::now();
    int sinceFrame = 0;
    for (auto _ : state) {
        cycle();
        if (++sinceFrame == kHandOutsPerFrame) {
            spent += Clock::now() - t0;
            state.PauseTiming();
            engine.Step();
            sinceFrame = 0;
            state.ResumeTiming();
            t0 = Clock::now();
        }
    }
    spent += Clock::now() - t0;
    state.SetItemsProcessed(state.iterations());
    return std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(state.iterations());
}

template <class Pool>
void PoolCycles(benchmark::State& state, const char* poolName, const char* templateName) {
    auto engine = ContentEngine();
    const int queued = static_cast<int>(state.range(0));
    auto& pool = engine->CreateObject("Pool").AddComponent<Pool>();
    pool.effectTemplate = engine->assets().FindTemplate(templateName);
    pool.poolStartSize = queued + 1;
    engine->Step();  // the warm-up makes the copies
    const double ns = RunCycles(state, *engine, [&] {
        zs::Ref<zs::GameObject> out = pool.Get();
        pool.Return(*out);
    });
    Judge(state, poolName, queued, ns);
}

#define ZS_POOL_BENCH(Pool, Template)                                                           \
    void BM_##Pool(benchmark::State& state) { PoolCycles<game::Pool>(state, #Pool, Template); } \
    BENCHMARK(BM_##Pool)->Arg(kSmall)->Arg(600)->Arg(kLarge)->Unit(benchmark::kNanosecond)

ZS_POOL_BENCH(ObjectPoolBullet, "Bullet2D");
ZS_POOL_BENCH(ObjectPoolCoin, "Coin2D");
ZS_POOL_BENCH(ObjectPoolCoinEffect, "CoinEff2D");
ZS_POOL_BENCH(ObjectPoolDracoShell, "DracoShell");
ZS_POOL_BENCH(ObjectPoolExp, "Explosion2D");
ZS_POOL_BENCH(ObjectPoolImpact, "Impact2D");
ZS_POOL_BENCH(ObjectPoolJumpEffect, "Jump2D");
ZS_POOL_BENCH(ObjectPoolShotgunShell, "ShotgunShell");
ZS_POOL_BENCH(ObjectPoolZombieExplosion, "ZombieExplosion2D");

/// The hero selection screen's pool lends and takes back by effect name.
void BM_PlEffectPool(benchmark::State& state) {
    auto engine = ContentEngine();
    const int queued = static_cast<int>(state.range(0));
    auto& g = engine->CreateObject("EffectPool");
    g.SetActive(false);
    auto& pool = g.AddComponent<game::PlEffectPool>();
    pool.effectConfigs.push_back({"Sparkle", engine->assets().FindTemplate("SelectSparkle"), queued + 1});
    g.SetActive(true);  // makes the copies
    engine->Step();
    const double ns = RunCycles(state, *engine, [&] {
        zs::Ref<zs::GameObject> out = pool.GetEffect("Sparkle");
        pool.ReturnEffect("Sparkle", *out);
    });
    Judge(state, "PlEffectPool", queued, ns);
}
BENCHMARK(BM_PlEffectPool)->Arg(kSmall)->Arg(600)->Arg(kLarge)->Unit(benchmark::kNanosecond);

}  // namespace
