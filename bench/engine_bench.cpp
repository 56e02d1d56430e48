// Engine overhead: the cost of one frame with N live components, and of copying a template into
// the scene and destroying it again. Compare ratios between runs, not absolute times.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"

namespace {

// A component with the usual per-frame work of a small behaviour: read the clock, move a bit.
class Mover : public zs::ComponentT<Mover> {
  public:
    float speed = 1;
    void Update() override {
        zs::Transform& t = transform();
        zs::Vec2 p = t.localPosition();
        p.x += speed * static_cast<float>(engine().time().deltaTime());
        if (p.x > 100) p.x = -100;
        t.SetLocalPosition(p);
    }
};

void BM_Frame(benchmark::State& state) {
    zs::RegisterModuleTypes();
    zs::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        zs::GameObject& g = engine.CreateObject("Mover");
        g.AddComponent<Mover>().speed = 1.f + static_cast<float>(i % 7);
    }
    engine.Step();  // starts
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["components"] = n;
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateDestroy(benchmark::State& state) {
    zs::RegisterModuleTypes();
    zs::Engine engine;
    // A template of a root and a few children, each with one component, as a small prop would be.
    auto root = std::make_unique<zs::GameObject>("Prop");
    root->AddComponent<Mover>();
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        root->CreateChild("Part").AddComponent<Mover>();
    for (auto _ : state) {
        zs::GameObject& copy = engine.Instantiate(*root);
        benchmark::DoNotOptimize(&copy);
        engine.Destroy(copy);
        engine.Step();  // destruction takes effect at the end of the frame
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateDestroy)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
