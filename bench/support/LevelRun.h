#pragma once
// A story level played in the benchmark process as `zstreet sim` plays it: the real content, the
// game's start-up and a script of timed inputs, with no services (nobody signed in) and the
// preference store in memory. For benchmarks that measure whole frames of the game.
//
//   zs::bench::LevelRun run({.level = 1, .script = zs::bench::WalkAndFireScript()});
//   run.StepUntil(10.0);                 // past the intro, the hero walking and firing
//   for (auto _ : state) run.Step();
#include <cstdint>
#include <memory>
#include <string>

namespace zs {
class Engine;
}

namespace zs::bench {

struct LevelRunOptions {
    int level = 1;
    /// Script text in the `--script` format; empty: no input.
    std::string script;
    /// Writes the trace to /dev/null, so that its events are formatted and written as with
    /// `--trace FILE`.
    bool trace = false;
    uint64_t seed = 1;
};

class LevelRun {
  public:
    /// Loads the content and starts the level; throws std::runtime_error with the one-line reason
    /// when that fails.
    explicit LevelRun(const LevelRunOptions& options);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    Engine& engine();
    /// Runs `frames` frames.
    void Step(long long frames = 1);
    /// Runs frames until the trace time `t` (frame 1 is at 0) reaches `seconds`.
    void StepUntil(double seconds);
    long long frame() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The hero holds the fire button from 5 s on and walks right and left by turns, one second each,
/// jumping now and then: the hero keeps walking and firing near its spawn point and never reaches
/// the level's end. `seconds` bounds the script's length.
std::string WalkAndFireScript(double seconds = 600);

/// The content folder of this source tree.
std::string ContentDir();

}  // namespace zs::bench
