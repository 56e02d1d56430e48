// The cost of drawing one picture of the desktop game at 1280x720 with SDL's software renderer
// (offscreen driver, no display needed), as a share of the 8.33 ms a 120 Hz frame has: a
// heavy-combat scene (the last story level, the hero firing, a crowd of figures, explosions,
// impacts, shells, coins and blood on screen), and beside it a picture that only clears, the
// floor of what the renderer costs. The "of_budget" counter is the figure to watch (goal: at
// most 0.5). The crowd is twelve figures of the zombie templates (figures of the zombie look
// while the content has none); the effects are the game's own effect templates.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/zstreet/Options.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/content/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/rig/Character.h"
#include "platform/rig/FigureLook.h"
#include "platform/ui/VirtualButtons.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrameBudgetSeconds = 1.0 / 120.0;

/// A hidden window with the software renderer, and SDL for the whole run.
struct Offscreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Offscreen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
        TTF_Init();
        window = SDL_CreateWindow("zstreet bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }
};

Offscreen& Sdl() {
    static Offscreen sdl;
    return sdl;
}

void ReportBudget(benchmark::State& state) {
    // Seconds per picture divided by the frame budget.
    state.counters["of_budget"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ClearOnly(benchmark::State& state) {
    SDL_Renderer* r = Sdl().renderer;
    if (!r) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 24, 28, 36, 255);
        SDL_RenderClear(r);
        SDL_RenderFlush(r);
    }
    ReportBudget(state);
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

void BM_HeavyCombatFrame(benchmark::State& state) {
    SDL_Renderer* r = Sdl().renderer;
    if (!r) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    zs::sdl::SdlRenderer view(r, zs::sdl::FindFontFile());
    zs::EngineConfig config;  // the store in memory only
    zs::Engine engine(config);
    engine.SetRenderer(&view);
    app::CommonOptions o;
    o.start.level = 100;
    std::string error;
    if (!app::LoadGameContent(engine, o, error) || app::StartLoadedGame(engine, o, error) != app::kExitOk) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Into the fight: past the intro, then running right with the trigger held.
    view.SetDrawing(false);
    for (int i = 0; i < 5 * 120; ++i) engine.Step();
    engine.input().SetHeld("Jump", true);
    for (int i = 0; i < 120; ++i) engine.Step();
    // The crowd and the effects, spread over the screen around the hero.
    const zs::GameObject* hero = nullptr;
    for (auto& o : engine.objects())
        if (o->activeInHierarchy() && o->GetComponent<zs::Character>()) hero = o.get();
    const zs::Vec2 at = hero ? hero->transform().position() : zs::Vec2{0, 0};
    std::vector<const zs::GameObject*> crowd;
    for (const auto& [name, t] : engine.assets().templates())
        if ((t->GetComponent<zs::FigureLook>() || t->GetComponent<zs::Character>()) &&
            name.find("Zombie") != std::string::npos)
            crowd.push_back(t.get());
    for (int i = 0; i < 12; ++i) {
        const zs::Vec2 place = at + zs::Vec2{2.f + 0.9f * static_cast<float>(i), 0};
        if (!crowd.empty()) {
            engine.Instantiate(*crowd[static_cast<size_t>(i) % crowd.size()], place);
            continue;
        }
        // No zombie kinds in the content yet: stand-in figures of the zombie look.
        zs::GameObject& g = engine.CreateObject("Crowd");
        g.transform().SetPosition(place);
        auto& look = g.AddComponent<zs::FigureLook>();
        look.kind = zs::FigureLook::Kind::Zombie;
        look.skin = {0.45f + 0.03f * static_cast<float>(i % 4), 0.62f, 0.40f, 1};
        look.shirt = {0.30f + 0.05f * static_cast<float>(i % 5), 0.25f, 0.22f, 1};
        look.decay = 0.3f + 0.05f * static_cast<float>(i % 6);
    }
    const struct {
        const char* name;
        int count;
    } effects[] = {
        {"Explosion2D", 4}, {"ZombieExplosion2D", 4}, {"Impact2D", 10}, {"Coin2D", 12}, {"CoinEff2D", 4}};
    int placed = 0;
    for (const auto& e : effects)
        if (const zs::GameObject* t = engine.assets().FindTemplate(e.name))
            for (int i = 0; i < e.count; ++i, ++placed)
                engine.Instantiate(*t, at + zs::Vec2{-3.f + 0.8f * static_cast<float>(placed % 16),
                                                     0.5f + 0.4f * (placed % 5)});
    for (int i = 0; i < 12; ++i) engine.Step();  // the bursts under way
    view.SetDrawing(true);
    for (auto _ : state) {
        view.Render(engine);
        SDL_RenderFlush(r);
    }
    ReportBudget(state);
    const zs::sdl::SdlRenderer::Stats& s = view.stats();
    state.counters["crowd_kinds"] = static_cast<double>(crowd.size());
    state.counters["figures"] = s.figures;
    state.counters["shapes"] = s.shapes;
    state.counters["particles"] = s.particles;
    state.counters["texts"] = s.texts;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}
BENCHMARK(BM_HeavyCombatFrame)->Unit(benchmark::kMillisecond);

}  // namespace
