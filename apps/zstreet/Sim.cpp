#include "apps/zstreet/Sim.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace app {

namespace {

constexpr long long kMaxFrames = 100000000LL * kSimFramesPerSecond;

}  // namespace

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
            return false;
        }
        return true;
    };
    if (std::string error = ReadOptions(args, out.common, seen, own); !error.empty()) return error;
    if (seen.count("--seconds") && seen.count("--frames")) return "--seconds and --frames cannot be combined";
    return CheckCommonOptions(out.common);
}

const std::vector<std::string>& ScriptButtonNames() {
    static const std::vector<std::string> names{"L1", "R1", "C1", "J1", "LKU", "D1", "Jump", "Reload"};
    return names;
}

std::string ParseScript(std::string_view text, std::string_view file, std::vector<ScriptEvent>& out) {
    out.clear();
    int lineNo = 0;
    size_t pos = 0;
    auto fail = [&](const std::string& reason) {
        out.clear();
        return std::string(file) + ":" + std::to_string(lineNo) + ": " + reason;
    };
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (pos <= text.size()) {  // a final line without '\n' counts too
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
        while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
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
        if (index >= kMaxFrames) return fail("time " + std::string(time) + " is out of range");
        ev.frame = index + 1;  // frame k runs at t = (k-1)/120
        if (action == "press")
            ev.action = ScriptEvent::Action::Press;
        else if (action == "release")
            ev.action = ScriptEvent::Action::Release;
        else if (action == "tap")
            ev.action = ScriptEvent::Action::Tap;
        else if (action == "click")
            ev.action = ScriptEvent::Action::Click;
        else if (action.empty())
            return fail("expected an action after the time: press, release, tap or click");
        else
            return fail("unknown action '" + std::string(action) + "' (press, release, tap or click)");
        if (ev.action == ScriptEvent::Action::Click) {
            if (rest.empty()) return fail("click needs a control name");
            ev.name = rest;
        } else {
            const std::string_view button = word(rest);
            if (button.empty()) return fail(std::string(action) + " needs a virtual button name");
            if (!rest.empty())
                return fail("unexpected text after the button name: '" + std::string(rest) + "'");
            const auto& names = ScriptButtonNames();
            if (std::find(names.begin(), names.end(), button) == names.end()) {
                std::string known;
                for (auto& n : names) known += (known.empty() ? "" : ", ") + n;
                return fail("unknown virtual button '" + std::string(button) + "' (" + known + ")");
            }
            ev.name = button;
        }
        out.push_back(std::move(ev));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return {};
}

void ScriptPlayer::Attach(zs::Engine& engine) {
    engine.SetFrameHook([this](zs::Engine& e) { ApplyDue(e); });
}

void ScriptPlayer::ApplyDue(zs::Engine& engine) {
    const long long frame = engine.time().frameCount();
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
                if (!engine.ui().Click(ev.name))
                    engine.log().Error("script line " + std::to_string(ev.line) +
                                       ": no active control named '" + ev.name + "' to click");
                break;
        }
    }
}

double EndSeconds(long long frames) {
    const long long ms = (frames * 1000 + kSimFramesPerSecond / 2) / kSimFramesPerSecond;
    return static_cast<double>(ms) / 1000.0;
}

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    text = ss.str();
    return true;
}

void Say(std::FILE* err, const std::string& line) { std::fprintf(err, "zstreet: %s\n", line.c_str()); }

}  // namespace

int RunSim(const SimOptions& o, std::FILE* err) {
    if (o.bot) {
        Say(err, "--bot is not available yet");
        return kExitUsage;
    }
    std::vector<ScriptEvent> events;
    if (!o.scriptPath.empty()) {
        std::string text;
        if (!ReadFile(o.scriptPath, text)) {
            Say(err, "cannot read script " + o.scriptPath);
            return kExitUsage;
        }
        if (std::string e = ParseScript(text, o.scriptPath, events); !e.empty()) {
            std::fprintf(err, "%s\n", e.c_str());
            return kExitUsage;
        }
    }
    std::string prefsPath, error;
    if (!PrepareDataDir(o.common, prefsPath, error)) {
        Say(err, error);
        return kExitFailure;
    }

    // Declared before the engine, which delivers their results, so that they outlive it.
    const std::unique_ptr<zs::Services> services =
        MakeServices(o.common, std::filesystem::path(prefsPath).parent_path().string(), true);

    zs::EngineConfig config;
    config.seed = o.common.seed;
    config.prefsPath = prefsPath;
    config.framesPerSecond = kSimFramesPerSecond;
    zs::Engine engine(config);
    engine.SetServices(services.get());
    if (!o.tracePath.empty() && !engine.trace().Open(o.tracePath, &error)) {
        Say(err, error);
        return kExitFailure;
    }
    // Errors of the engine's log also reach the person running the command.
    EchoLogErrors(engine, err);

    if (int code = BootGame(engine, o.common, error); code != kExitOk) {
        Say(err, error);
        return code;
    }
    ScriptPlayer player(std::move(events));
    player.Attach(engine);
    for (long long i = 0; i < o.frames; ++i) engine.Step();
    engine.SetFrameHook({});

    zs::Trace::Fields end = zs::Trace::Fields::object();
    end["frames"] = o.frames;
    end["seconds"] = EndSeconds(o.frames);
    game::AddEndFields(engine, end);
    engine.trace().Emit("end", end);
    engine.trace().Close();

    if (!engine.prefs().Save()) {
        Say(err, "cannot save the preference store " + prefsPath);
        return kExitFailure;
    }
    return kExitOk;
}

int SimMain(const std::vector<std::string>& args, std::FILE* err) {
    SimOptions o;
    if (std::string e = ParseSimOptions(args, o); !e.empty()) {
        std::fprintf(err, "zstreet: %s\n%s", e.c_str(), UsageText().c_str());
        return kExitUsage;
    }
    return RunSim(o, err);
}

}  // namespace app
