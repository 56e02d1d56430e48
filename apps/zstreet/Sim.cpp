/*
 * Turns a command line into a fixed-step run of the game and an exit code. SimMain parses the
 * options and hands them to RunSim, which reads the script text, prepares the data directory,
 * builds the engine and has LoadAndStart load the content, parse the script and start the game.
 * The parsed events then move into a ScriptPlayer, whose frame hook feeds them to the engine while
 * RunSim steps it. The script can only be parsed once the content is loaded, because the content
 * declares the buttons it may name.
 */
#include "apps/zstreet/Sim.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/base/Files.h"
#include "platform/content/LoadError.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/services/ads/LocalAdService.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace app {

namespace {

// 12,000,000,000 frames, too many for a 32-bit int, so the LL suffix and the long long counters
// matter. It bounds the run length as well as the time of a script event.
constexpr long long kMaxFrames = 100000000LL * kSimFramesPerSecond;

}  // namespace

// ReadOptions walks the arguments and calls `own` for the options of this command; the shared ones
// land in out.common. The checks that need the whole line come after it.
std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& out) {
    std::set<std::string> seen;
    auto own = [&out](const std::string& name, ArgReader& in, std::string& err) {
        std::string v;
        if (name == "--seconds") {
            if (in.Value(name, v, err) &&
                (!SecondsToFramesCeil(v, kSimFramesPerSecond, out.frames) || out.frames > kMaxFrames))
                err = "--seconds needs a non-negative number of seconds, got '" + v + "'";
        } else if (name == "--frames") {
            if (in.Value(name, v, err) && !ParseInt(v, 0, kMaxFrames, out.frames))
                err = "--frames needs a non-negative whole number, got '" + v + "'";
        } else if (name == "--survival") {
            if (FlagHasNoValue(name, in, err)) out.common.start.survival = true;
        } else if (name == "--bot") {
            if (FlagHasNoValue(name, in, err)) out.bot = true;
        } else if (name == "--script" || name == "--trace" || name == "--level-file") {
            // True means the name was recognised, even when its value is bad; the failure itself
            // travels in `err`.
            if (!in.Value(name, v, err)) return true;
            if (v.empty()) {
                err = name + " needs a file name";
                return true;
            }
            if (name == "--script")
                out.scriptPath = v;
            else if (name == "--trace")
                out.tracePath = v;
            else
                out.common.start.levelFile = v;
        } else {
            // Not an option of this command.
            return false;
        }
        return true;
    };
    if (std::string error = ReadOptions(args, out.common, seen, own); !error.empty()) return error;
    // Both options write out.frames, so without this check one would silently override the other.
    if (seen.count("--seconds") && seen.count("--frames")) return "--seconds and --frames cannot be combined";
    return CheckCommonOptions(out.common);
}

// The declared order is kept, and it is also the order in which ParseScript lists the known
// buttons when it refuses one.
std::vector<std::string> ScriptButtonNames(const zs::VirtualButtons& buttons) {
    std::vector<std::string> names;
    for (const zs::ButtonInfo& b : buttons.declared()) names.push_back(b.name);
    return names;
}

std::string ParseScript(std::string_view text, std::string_view file, const std::vector<std::string>& names,
                        std::vector<ScriptEvent>& out) {
    out.clear();
    int lineNo = 0;
    size_t pos = 0;
    // Clears the events already parsed, so a caller never gets half a script along with an error.
    auto fail = [&](const std::string& reason) {
        out.clear();
        return std::string(file) + ":" + std::to_string(lineNo) + ": " + reason;
    };
    // '\r' counts as space, so files with Windows line ends parse the same.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (pos <= text.size()) {  // a final line without '\n' counts too
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps past the '\n'. On the last line `end` is text.size(), so `pos` becomes larger than
        // the size and the loop ends.
        pos = end + 1;
        ++lineNo;
        while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
        while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
        // '#' only starts a comment at the front of a line. In "1 tap Jump # now" the tail is
        // refused as unexpected text, and after a click it would become part of the control name.
        if (line.empty() || line.front() == '#') continue;
        // Split off the first two words; the rest is the name.
        auto word = [&](std::string_view& rest) {
            size_t n = 0;
            while (n < rest.size() && !isSpace(rest[n])) ++n;
            std::string_view w = rest.substr(0, n);
            rest.remove_prefix(n);
            while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
            return w;
        };
        std::string_view rest = line;
        const std::string_view time = word(rest);
        const std::string_view action = word(rest);
        ScriptEvent ev;
        ev.line = lineNo;
        long long index = 0;
        if (!SecondsToFramesCeil(time, kSimFramesPerSecond, index))
            return fail("expected a time in seconds (like 1.5), got '" + std::string(time) + "'");
        // An index of kMaxFrames is already too late: the event would land on frame kMaxFrames +
        // 1, which no run reaches.
        if (index >= kMaxFrames) return fail("time " + std::string(time) + " is out of range");
        // "1.5 tap Jump" gives index 180 and so frame 181; a time of 0 gives frame 1, the first
        // one.
        ev.frame = index + 1;  // frame k runs at t = (k-1)/120
        if (action == "press")
            ev.action = ScriptEvent::Action::Press;
        else if (action == "release")
            ev.action = ScriptEvent::Action::Release;
        else if (action == "tap")
            ev.action = ScriptEvent::Action::Tap;
        else if (action == "click")
            ev.action = ScriptEvent::Action::Click;
        else if (action == "type")
            ev.action = ScriptEvent::Action::Type;
        else if (action.empty())
            return fail("expected an action after the time: press, release, tap, click or type");
        else
            return fail("unknown action '" + std::string(action) + "' (press, release, tap, click or type)");
        if (ev.action == ScriptEvent::Action::Type) {
            // The text may be a password: it is never repeated in a message.
            const std::string_view control = word(rest);
            if (control.empty()) return fail("type needs a text field name and the text to type");
            if (rest.empty()) return fail("type needs the text to type after the field name");
            ev.name = control;
            // Spaces inside the text are kept, but those at the end of the line were trimmed above
            // and are not typed.
            ev.text = rest;
        } else if (ev.action == ScriptEvent::Action::Click) {
            if (rest.empty()) return fail("click needs a control name");
            // The whole rest is the name, so "3 click Play Again" looks for a control called "Play
            // Again". Control names are not checked here; ApplyDue logs an error if the click
            // finds none.
            ev.name = rest;
        } else {
            const std::string_view button = word(rest);
            if (button.empty()) return fail(std::string(action) + " needs a virtual button name");
            if (!rest.empty())
                return fail("unexpected text after the button name: '" + std::string(rest) + "'");
            // Button names are checked now, so a misspelt one stops the run before its first
            // frame.
            if (std::find(names.begin(), names.end(), button) == names.end()) {
                std::string known;
                for (auto& n : names) known += (known.empty() ? "" : ", ") + n;
                if (known.empty()) known = "the content declares no controls";
                return fail("unknown virtual button '" + std::string(button) + "' (" + known + ")");
            }
            ev.name = button;
        }
        out.push_back(std::move(ev));
    }
    // ApplyDue stops at the first event that is not yet due, so it relies on this order. Stability
    // matters when a press and a release round up to the same frame, as 0.499 and 0.5 both do
    // (index 60).
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return {};
}

// A bad script returns kExitUsage, while content that does not load returns kExitFailure. With an
// empty `scriptPath`, `events` is left as it was.
int LoadAndStart(zs::Engine& engine, const CommonOptions& o, const std::string& scriptPath,
                 std::string_view scriptText, std::vector<ScriptEvent>& events, std::string& error) {
    if (!LoadGameContent(engine, o, error)) return kExitFailure;
    // The script names the buttons of the content's controls table.
    if (!scriptPath.empty()) {
        error = ParseScript(scriptText, scriptPath, ScriptButtonNames(engine.input()), events);
        if (!error.empty()) return kExitUsage;
    }
    return StartLoadedGame(engine, o, error);
}

// The hook holds a bare pointer to this player, so the player must not be moved or destroyed while
// the hook is installed.
void ScriptPlayer::Attach(zs::Engine& engine) {
    engine.SetFrameHook([this](zs::Engine& e) { ApplyDue(e); });
}

void ScriptPlayer::ApplyDue(zs::Engine& engine) {
    const long long frame = engine.time().frameCount();
    // `next_` only moves forward, so each event is applied once. Several events of one frame are
    // all applied in the same call.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ScriptEvent& ev = events_[next_++];
        switch (ev.action) {
            case ScriptEvent::Action::Press:
                engine.input().SetHeld(ev.name, true);
                break;
            case ScriptEvent::Action::Release:
                engine.input().SetHeld(ev.name, false);
                break;
            case ScriptEvent::Action::Tap:
                engine.input().Tap(ev.name);
                break;
            case ScriptEvent::Action::Click:
                // A missing control is logged with its script line and the script goes on with the
                // next event.
                if (!engine.ui().Click(ev.name))
                    engine.log().Error("script line " + std::to_string(ev.line) +
                                       ": no active control named '" + ev.name + "' to click");
                break;
            case ScriptEvent::Action::Type:
                // The message names the field but leaves out ev.text, which may be a password.
                if (!engine.ui().Type(ev.name, ev.text))
                    engine.log().Error("script line " + std::to_string(ev.line) +
                                       ": no active text field named '" + ev.name + "' to type into");
                break;
        }
    }
}

double EndSeconds(long long frames) {
    // Adding half the divisor rounds to the nearest millisecond in whole numbers: 2 frames give
    // (2000 + 60) / 120 = 17, so 0.017.
    const long long ms = (frames * 1000 + kSimFramesPerSecond / 2) / kSimFramesPerSecond;
    return static_cast<double>(ms) / 1000.0;
}

namespace {

void Say(std::FILE* err, const std::string& line) { std::fprintf(err, "zstreet: %s\n", line.c_str()); }

}  // namespace

int RunSim(const SimOptions& o, std::FILE* err) {
    if (o.bot) {
        Say(err, "--bot is not available yet");
        return kExitUsage;
    }
    std::string scriptText;
    // Read before anything is set up, so a wrong path is reported without touching the data
    // directory or loading content.
    if (!o.scriptPath.empty()) {
        if (const zs::ReadResult r = zs::ReadRegularFile(o.scriptPath, zs::kMaxScriptBytes, scriptText);
            !r.ok()) {
            Say(err, "script " + o.scriptPath + " " + r.message);
            return kExitUsage;
        }
    }
    std::string error;
    DataDir data;  // outlives the engine, whose teardown still saves
    if (!PrepareDataDir(o.common, data, error)) {
        Say(err, error);
        return kExitFailure;
    }

    // Declared before the engine, which delivers their results, so that they outlive it.
    const std::unique_ptr<zs::Services> services = MakeServices(o.common, data.dir, true);
    const std::unique_ptr<zs::LocalAdService> ads = MakeAds(o.common);

    zs::Engine engine(RunEngineConfig(o.common, data, kSimFramesPerSecond));
    engine.SetServices(services.get());
    engine.SetAds(ads.get());
    // The trace file is only written once the run has started: a refused run leaves it alone.
    if (!o.tracePath.empty() && !engine.trace().OpenPending(o.tracePath, &error)) {
        Say(err, error);
        return kExitFailure;
    }
    // Warnings and errors of the engine's log also reach the person running the command.
    EchoLog(engine, err);
    if (std::string why = LoadStore(engine); !why.empty()) {
        Say(err, "cannot save progress: " + why);
        return kExitFailure;
    }
    std::vector<ScriptEvent> events;
    if (int code = LoadAndStart(engine, o.common, o.scriptPath, scriptText, events, error); code != kExitOk) {
        Say(err, error);
        return code;
    }
    if (!engine.trace().Commit(&error)) {
        Say(err, error);
        return kExitFailure;
    }
    ScriptPlayer player(std::move(events));
    player.Attach(engine);
    // Any quit of the game (the exit control, a declined policy, the back key) ends the run at
    // once, after the frame that asked for it.
    long long ran = 0;
    // The test comes before the step, so `--frames 0` starts the game, steps nothing and still
    // writes the `end` line.
    while (ran < o.frames && !engine.quitRequested()) {
        engine.Step();
        ++ran;
    }
    // `player` is declared after `engine` and so is destroyed first; clearing the hook keeps the
    // engine from holding a pointer to it during teardown.
    engine.SetFrameHook({});

    zs::TraceFields end;
    // The frames really stepped, which are fewer than o.frames when the game quit early.
    end.Set("frames", ran);
    end.Set("seconds", EndSeconds(ran));
    game::AddEndFields(engine, end);
    engine.trace().Emit("end", end);
    engine.trace().Close();

    // A failed save has logged its reason (echoed above).
    return engine.prefs().Save() ? kExitOk : kExitFailure;
}

int SimMain(const std::vector<std::string>& args, std::FILE* err) {
    SimOptions o;
    // Only a refused command line gets the usage text; errors from RunSim are a single line.
    if (std::string e = ParseSimOptions(args, o); !e.empty()) {
        std::fprintf(err, "zstreet: %s\n%s", e.c_str(), UsageText().c_str());
        return kExitUsage;
    }
    // A level or cutscene is built when it is first played; content that fails then ends the run
    // with the loader's line.
    try {
        return RunSim(o, err);
    } catch (const zs::LoadError& e) {
        Say(err, e.what());
        return kExitFailure;
    }
}

}  // namespace app
