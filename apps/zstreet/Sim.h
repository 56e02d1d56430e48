#pragma once
// `zstreet sim`: the real game with no window, stepped at exactly 120 frames per simulated second,
// optionally driven by a script of timed inputs, writing a JSON Lines trace. The same binary, the
// same options and the same seed give the same trace byte for byte.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "apps/zstreet/Options.h"

namespace zs {
class Engine;
class VirtualButtons;
}  // namespace zs

namespace app {

inline constexpr int kSimFramesPerSecond = 120;

struct SimOptions {
    CommonOptions common;
    long long frames = 10 * kSimFramesPerSecond;
    std::string scriptPath;
    bool bot = false;
    std::string tracePath;  ///< empty: no trace; "-": standard output
};

/// Reads the arguments that follow `sim`. Returns "" or the one-line reason they are refused.
std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& out);

/// One timed input of a script.
struct ScriptEvent {
    enum class Action { Press, Release, Tap, Click, Type };
    long long frame = 1;  ///< the frame (1-based, as traced) at which it is applied
    Action action = Action::Tap;
    std::string name;  ///< virtual button or control name
    std::string text;  ///< Type: what is typed (may be a password: never logged or traced)
    int line = 0;
};

/// The virtual buttons a script may name: those of the game's controls table, in its order.
std::vector<std::string> ScriptButtonNames(const zs::VirtualButtons& buttons);

/// Parses a script. Lines: "<seconds> press|release|tap <button>", "<seconds> click <control>"
/// (the control name is the rest of the line) or "<seconds> type <field> <text>" (the text is the
/// rest of the line); blank lines and lines starting with '#' are skipped.
/// `buttons` are the names a line may press. An event at S seconds is applied at the first frame
/// whose time (frame-1)/120 is >= S. Returns "" or "FILE:LINE: reason" for the first bad line.
/// Events come out sorted by frame, lines of one frame in file order.
std::string ParseScript(std::string_view text, std::string_view file, const std::vector<std::string>& buttons,
                        std::vector<ScriptEvent>& out);

/// What both games do between the trace and the first frame: loads the content, parses the
/// script `scriptText` of `scriptPath` (if any) into `events` with the buttons of the content's
/// controls table, and starts the game. Returns kExitOk, or the exit code with `error` set to the
/// one line to show.
int LoadAndStart(zs::Engine& engine, const CommonOptions& o, const std::string& scriptPath,
                 std::string_view scriptText, std::vector<ScriptEvent>& events, std::string& error);

/// Applies script events to an engine through its frame hook.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
    /// Installs the player as `engine`'s frame hook; the player must outlive the engine's run.
    void Attach(zs::Engine& engine);
    /// Applies every event due at the engine's current frame.
    void ApplyDue(zs::Engine& engine);
    size_t applied() const { return next_; }

  private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

/// The `end` line's seconds: frames / 120 rounded to milliseconds.
double EndSeconds(long long frames);

/// Runs a parsed command. Messages for the user go to `err`; returns the exit code.
int RunSim(const SimOptions& options, std::FILE* err);

/// `zstreet sim ARGS`: parse, report a refused command line with the usage text, run.
int SimMain(const std::vector<std::string>& args, std::FILE* err);

}  // namespace app
