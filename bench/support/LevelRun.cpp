/*
 * Plays one level inside the calling process, driven by a timed input script instead of a player.
 * The constructor does the whole start-up and throws on the first step that fails, so a
 * constructed run is ready to step. Stepping then goes straight to the engine, while the attached
 * script player supplies the input. The engine and the player live together in a private state
 * object, and the frame hook is cleared before either is destroyed.
 */
#include "bench/support/LevelRun.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "apps/zstreet/Options.h"
#include "apps/zstreet/Sim.h"
#include "platform/engine/Engine.h"

namespace zs::bench {

struct LevelRun::State {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<app::ScriptPlayer> player;
};

LevelRun::LevelRun(const LevelRunOptions& o) : state_(std::make_unique<State>()) {
    EngineConfig config;
    config.seed = o.seed;
    config.framesPerSecond = app::kSimFramesPerSecond;
    state_->engine = std::make_unique<Engine>(config);
    Engine& engine = *state_->engine;
    std::string error;
    if (o.trace && !engine.trace().Open("/dev/null", &error)) throw std::runtime_error(error);
    app::CommonOptions common;
    common.seed = o.seed;
    common.contentDir = ContentDir();
    common.start.level = o.level;
    if (!app::LoadGameContent(engine, common, error)) throw std::runtime_error(error);
    std::vector<app::ScriptEvent> events;
    // Parsed only after the content is loaded, because the valid button names come from the
    // engine's input. An empty result means success.
    if (std::string e =
            app::ParseScript(o.script, "(script)", app::ScriptButtonNames(engine.input()), events);
        !e.empty())
        throw std::runtime_error(e);
    if (app::StartLoadedGame(engine, common, error) != app::kExitOk) throw std::runtime_error(error);
    state_->player = std::make_unique<app::ScriptPlayer>(std::move(events));
    state_->player->Attach(engine);
}

LevelRun::~LevelRun() {
    if (state_ && state_->engine) state_->engine->SetFrameHook({});
}

Engine& LevelRun::engine() { return *state_->engine; }

void LevelRun::Step(long long frames) {
    for (long long i = 0; i < frames; ++i) state_->engine->Step();
}

long long LevelRun::frame() const { return state_->engine->time().frameCount(); }

// Steps nothing when the time is already reached. At 120 frames per second, 10 s stops once
// frame() is 1200.
void LevelRun::StepUntil(double seconds) {
    // The next frame is at (frame) / 120 s.
    while (static_cast<double>(frame()) / app::kSimFramesPerSecond < seconds) state_->engine->Step();
}

std::string WalkAndFireScript(double seconds) {
    std::string s = "5.0 press Jump\n";
    char line[64];
    int i = 0;
    // A turn is added only if it ends within the limit: 7 gives R1 from 5 to 6 and L1 from 6 to 7.
    // The J1 tap at 6.5 is written after the release at 7.0, so the text is not in time order.
    for (double t = 5.0; t + 1.0 <= seconds; t += 1.0, ++i) {
        const char* button = i % 2 == 0 ? "R1" : "L1";
        std::snprintf(line, sizeof line, "%.1f press %s\n%.1f release %s\n", t, button, t + 1.0, button);
        s += line;
        if (i % 3 == 1) {
            std::snprintf(line, sizeof line, "%.1f tap J1\n", t + 0.5);
            s += line;
        }
    }
    return s;
}

std::string ContentDir() { return ZS_CONTENT_DIR; }

}  // namespace zs::bench
