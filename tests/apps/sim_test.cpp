/*
 * Checks the simulator's command line, its input scripts and whole runs, from plain parsing up to
 * calls of SimMain inside the test process. The option tests hand word lists to the parsers and
 * compare the returned error, empty on success, and the filled struct. The script tests parse text
 * against button names read from the controls table, then replay events through a ScriptPlayer
 * attached to an engine. The run tests compare exit code, standard error and trace lines. RunWith
 * empties its scratch folder before running, so a test that prepares files there, or runs twice on
 * one folder, combines UsualArgs and RunArgs itself.
 */
#include "apps/zstreet/Sim.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VirtualButtons.h"
#include "support/Scratch.h"
#include "support/Unprivileged.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Cuts at runs of whitespace and knows no quoting, so a value holding a space cannot be written
// this way. A word such as --frames=7 stays whole.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A file that cannot be opened reads as an empty string, just like an empty file, so tests that
// care about absence ask fs::exists instead.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A scratch folder per test and test process, emptied first.
fs::path Scratch(const std::string& name) { return zs::test::ScratchDir("sim-" + name); }

// ---- options ----------------------------------------------------------------------------------

TEST(SimOptions, AcceptsEveryOptionAndKeepsDefaults) {
    SimOptions d;
    ASSERT_EQ(ParseSimOptions({}, d), "");
    // 1200 frames are ten seconds at 120 frames a second.
    EXPECT_EQ(d.frames, 1200);
    EXPECT_EQ(d.common.seed, 1u);
    EXPECT_EQ(d.common.start.level, 0);
    // -1 marks that no hero was asked for; 0 cannot do so, because --hero=0 is accepted as a hero
    // number further down.
    EXPECT_EQ(d.common.start.hero, -1);
    EXPECT_TRUE(d.tracePath.empty());

    SimOptions o;
    // The seed is 2^64 - 1, the largest value that fits; one more is refused in
    // RefusesBadCommandLines.
    ASSERT_EQ(ParseSimOptions(Split("--data-dir /tmp/x --seed 18446744073709551615 --level 100 --cutscene "
                                    "--hero 7 --script s.txt --trace - --level-file l.json --content c "
                                    "--seconds 2.5"),
                              o),
              "");
    EXPECT_EQ(o.common.dataDir, "/tmp/x");
    EXPECT_EQ(o.common.seed, 18446744073709551615ull);
    EXPECT_EQ(o.common.start.level, 100);
    EXPECT_TRUE(o.common.start.cutscene);
    EXPECT_EQ(o.common.start.hero, 7);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.tracePath, "-");
    EXPECT_EQ(o.common.start.levelFile, "l.json");
    EXPECT_EQ(o.common.contentDir, "c");
    // 2.5 seconds at 120 frames a second.
    EXPECT_EQ(o.frames, 300);

    // These options need a command line of their own: --survival is refused next to --level, and
    // --frames next to --seconds. The line also covers the --name=value spelling.
    SimOptions s;
    ASSERT_EQ(ParseSimOptions(Split("--survival --bot --frames=7 --hero=0"), s), "");
    EXPECT_TRUE(s.common.start.survival);
    EXPECT_TRUE(s.bot);
    EXPECT_EQ(s.frames, 7);
    EXPECT_EQ(s.common.start.hero, 0);
}

TEST(SimOptions, AdsAndAddressesAreSettings) {
    SimOptions o;
    // The defaults are read from an untouched struct, before any parsing, so they must come from
    // the member initialisers.
    EXPECT_EQ(o.common.ads, "complete");
    EXPECT_EQ(o.common.adFrames, 600);
    EXPECT_EQ(o.common.start.links.privacy, "https://zstreet.example.org/privacy");
    ASSERT_EQ(
        ParseSimOptions(Split("--ads skip --ad-seconds 0.5 --store-url https://store.example.com/z"), o), "");
    EXPECT_EQ(o.common.ads, "skip");
    // Half a second becomes 0.5 * 120 = 60 frames; the default of 600 is therefore five seconds.
    EXPECT_EQ(o.common.adFrames, 60);
    EXPECT_EQ(o.common.start.links.store, "https://store.example.com/z");
}

// A part of a frame counts as a whole one: 1.004 s is 120.48 frames and gives 121, and 0.001 s is
// 0.12 frames and gives 1. Exact values must not be pushed up, so 0.1 s gives 12 and not 13;
// 10.000000001 s shows that even a tiny real excess still counts.
TEST(SimOptions, SecondsBecomeWholeFrames) {
    struct Case {
        const char* seconds;
        long long frames;
    } cases[] = {
        {"0", 0},   {"1", 120},   {"0.1", 12},    {"2.125", 255},
        {".5", 60}, {"0.001", 1}, {"1.004", 121}, {"10.000000001", 1201},
    };
    for (auto& c : cases) {
        SimOptions o;
        EXPECT_EQ(ParseSimOptions({"--seconds", c.seconds}, o), "") << c.seconds;
        EXPECT_EQ(o.frames, c.frames) << c.seconds;
    }
}

// Messages are matched as substrings, so a case may give just the telling part. The table also
// fixes what counts as a value: -1 after --seed is taken as one and quoted back, while --seed
// after --trace is not, which leaves --trace without a value.
TEST(SimOptions, RefusesBadCommandLines) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"extra", "unexpected argument 'extra'"},
        {"--seed", "--seed needs a value"},
        {"--seed -1", "--seed needs a non-negative integer, got '-1'"},
        {"--seed 18446744073709551616", "--seed needs a non-negative integer"},
        {"--seed 3x", "--seed needs a non-negative integer, got '3x'"},
        {"--level 0", "--level needs a level number from 1 to 100, got '0'"},
        {"--level 101", "--level needs a level number from 1 to 100, got '101'"},
        {"--level one", "--level needs a level number"},
        {"--hero -1", "--hero needs a non-negative hero number, got '-1'"},
        {"--seconds -1", "--seconds needs a non-negative number of seconds, got '-1'"},
        {"--seconds 1e3", "--seconds needs a non-negative number of seconds, got '1e3'"},
        {"--seconds 3.", "--seconds needs a non-negative number of seconds"},
        {"--frames 1.5", "--frames needs a non-negative whole number, got '1.5'"},
        {"--seconds 1 --frames 120", "--seconds and --frames cannot be combined"},
        {"--seed 1 --seed 2", "--seed given twice"},
        {"--cutscene", "--cutscene needs --level"},
        {"--survival --level 3", "--survival cannot be combined with --level"},
        {"--trace --seed 3", "--trace needs a value"},
        {"--survival=1", "--survival takes no value"},
        {"--script", "--script needs a value"},
        {"--ads maybe", "--ads needs complete, skip or fail, got 'maybe'"},
        {"--ads", "--ads needs a value"},
        {"--ad-seconds -1", "--ad-seconds needs a number of seconds from 0 to 3600, got '-1'"},
        {"--ad-seconds 3601", "--ad-seconds needs a number of seconds from 0 to 3600"},
        {"--privacy-url file:///etc/passwd", "--privacy-url needs an http:// or https:// address"},
        {"--terms-url https://a\"b", "--terms-url needs an http:// or https:// address"},
        {"--store-url javascript:alert(1)", "--store-url needs an http:// or https:// address"},
    };
    for (auto& c : cases) {
        // Fresh options for each case, since values or "given twice" marks left by one line must
        // not affect the next.
        SimOptions o;
        const std::string e = ParseSimOptions(Split(c.args), o);
        EXPECT_NE(e.find(c.message), std::string::npos) << c.args << " gave: " << e;
    }
}

TEST(DesktopOptions, ParsesWindowAndHiddenScreenshot) {
    DesktopOptions o;
    ASSERT_EQ(ParseDesktopOptions(
                  Split("--window 800x600 --fullscreen --level 2 --screenshot a.bmp --frames 3"), o),
              "");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.common.start.level, 2);
    EXPECT_EQ(o.screenshotPath, "a.bmp");
    EXPECT_EQ(o.frames, 3);

    // A script and a trace work without a screenshot, and the path then stays empty.
    DesktopOptions played;
    ASSERT_EQ(ParseDesktopOptions(Split("--level 1 --script run.txt --trace - --frames 600"), played), "");
    EXPECT_EQ(played.scriptPath, "run.txt");
    EXPECT_EQ(played.tracePath, "-");
    EXPECT_EQ(played.frames, 600);
    EXPECT_TRUE(played.screenshotPath.empty());

    // Several of these words are fine elsewhere: --survival is a simulator option, and
    // --screenshot is accepted above together with a level and a frame count. Just the fact of an
    // error is checked, not its wording.
    for (const char* bad : {"--window 800", "--window 0x600", "--window axb", "--screenshot a.bmp",
                            "--survival", "--trace", "--script", "--frames 0", "--level 1 --level 2"}) {
        DesktopOptions b;
        EXPECT_NE(ParseDesktopOptions(Split(bad), b), "") << bad;
    }
}

// ---- scripts ----------------------------------------------------------------------------------

/// The button names of the game's controls table.
const std::vector<std::string>& Buttons() {
    // Built on the first call and kept for the whole process, so the controls file is loaded once.
    // The lambda returns the names by value, which lets them outlive the engine they were read
    // from.
    static const std::vector<std::string> names = [] {
        zs::Engine engine;
        zs::ContentLoader::LoadFile(engine, std::string(ZS_CONTENT_DIR) + "/game/controls.json");
        return ScriptButtonNames(engine.input());
    }();
    return names;
}

TEST(SimScript, ParsesEventsInFrameOrder) {
    std::vector<ScriptEvent> ev;
    // The text mixes what the parser has to tolerate: comment and blank lines, leading and
    // trailing blanks, a CRLF ending and a tab as separator. The latest event comes first, so the
    // expected order below proves the sorting.
    const std::string text =
        "# comment\n"
        "\n"
        "  2 release R1\r\n"
        "0 press R1\n"
        "0.5 tap J1\n"
        "0.1 click  Play Button  \n"
        "0.5\tpress Jump";  // no final newline
    ASSERT_EQ(ParseScript(text, "s.txt", Buttons(), ev), "");
    ASSERT_EQ(ev.size(), 5u);
    using A = ScriptEvent::Action;
    // Frames count from 1, so an event at t seconds lands on frame t * 120 + 1: 0.1 s gives 13,
    // 0.5 s gives 61 and 2 s gives 241.
    EXPECT_EQ(ev[0].frame, 1);  // t = 0
    EXPECT_EQ(ev[0].action, A::Press);
    EXPECT_EQ(ev[0].name, "R1");
    EXPECT_EQ(ev[1].frame, 13);  // t = 0.1 exactly
    EXPECT_EQ(ev[1].action, A::Click);
    EXPECT_EQ(ev[1].name, "Play Button");
    EXPECT_EQ(ev[2].frame, 61);
    EXPECT_EQ(ev[2].action, A::Tap);
    EXPECT_EQ(ev[3].frame, 61);  // same frame keeps file order
    EXPECT_EQ(ev[3].name, "Jump");
    EXPECT_EQ(ev[4].frame, 241);
    EXPECT_EQ(ev[4].action, A::Release);
    // The line number counts comment and blank lines and survives the sorting, so a later message
    // can point at the right place in the file.
    EXPECT_EQ(ev[4].line, 3);
}

TEST(SimScript, RejectsBadLinesWithTheirNumber) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 press R1\nfoo press R1\n", "s.txt:2: expected a time in seconds"},
        {"-1 press R1\n", "s.txt:1: expected a time in seconds"},
        {"\n\n1 jump J1\n", "s.txt:3: unknown action 'jump'"},
        {"1\n", "s.txt:1: expected an action"},
        {"# x\n1 press\n", "s.txt:2: press needs a virtual button name"},
        {"1 tap Fire\n", "s.txt:1: unknown virtual button 'Fire'"},
        {"1 release R1 now\n", "s.txt:1: unexpected text after the button name"},
        {"1 click\n", "s.txt:1: click needs a control name"},
        {"1 type\n", "s.txt:1: type needs a text field name"},
        {"1 type PasswordInput   \n", "s.txt:1: type needs the text to type"},
    };
    for (auto& c : cases) {
        std::vector<ScriptEvent> ev;
        const std::string e = ParseScript(c.text, "s.txt", Buttons(), ev);
        // rfind with position 0 can match just at the start, so this is a prefix test that does
        // not search the rest of the message.
        EXPECT_EQ(e.rfind(c.message, 0), 0u) << c.text << " gave: " << e;
        EXPECT_TRUE(ev.empty());
    }
}

TEST(SimScript, AppliesEventsAtTheirFrame) {
    zs::RegisterModuleTypes();
    zs::Engine engine;
    std::vector<ScriptEvent> ev;
    ASSERT_EQ(ParseScript("0.5 tap J1\n0.5 press R1\n1 release R1\n1 click Nowhere\n", "s", Buttons(), ev),
              "");
    ScriptPlayer player(std::move(ev));
    player.Attach(engine);

    engine.StepFrames(60);  // t = 0 .. 59/120
    EXPECT_FALSE(engine.input().GetButton("J1"));
    EXPECT_FALSE(engine.input().GetButton("R1"));
    // A press has to be visible within the very frame it belongs to, so the player must apply its
    // events before the frame's input state is read here.
    engine.Step();  // frame 61, t = 0.5
    EXPECT_TRUE(engine.input().GetButtonDown("J1"));
    EXPECT_TRUE(engine.input().GetButton("R1"));
    engine.Step();
    EXPECT_FALSE(engine.input().GetButton("J1"));  // a tap lasts one frame
    // 60 + 1 + 1 steps are done so far; 59 more reach frame 121, which is 1 * 120 + 1.
    engine.StepFrames(59);                         // frame 121, t = 1
    EXPECT_FALSE(engine.input().GetButton("R1"));
    // The click that finds no control still counts as applied. It leaves a warning in the log and
    // does not stop the replay.
    EXPECT_EQ(player.applied(), 4u);
    EXPECT_TRUE(engine.log().Contains("script line 4: no active control named 'Nowhere' to click"));
}

TEST(SimScript, TypesTheRestOfTheLineIntoAFieldAndNeverRepeatsIt) {
    std::vector<ScriptEvent> ev;
    // The second line names a field that is not created below, to show what happens to its text.
    ASSERT_EQ(ParseScript("0 type Name  ann  lee \n0 type Gone s3cret words\n", "s", Buttons(), ev), "");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].action, ScriptEvent::Action::Type);
    EXPECT_EQ(ev[0].name, "Name");
    EXPECT_EQ(ev[0].text, "ann  lee");  // inner spaces kept, the line's ends trimmed

    zs::RegisterModuleTypes();
    zs::Engine engine;
    auto& field = engine.CreateObject("Name").AddComponent<zs::TextInput>();
    // The limit has to be set before the step, because the typing happens during frame 1.
    field.maxLength = 5;
    ScriptPlayer player(std::move(ev));
    player.Attach(engine);
    engine.Step();
    EXPECT_EQ(field.text(), "ann  ");  // cut at the field's length
    EXPECT_TRUE(engine.log().Contains("script line 2: no active text field named 'Gone' to type into"));
    // Typed text may be a password, so the warning gives the field and the script line but not the
    // words that were to be typed.
    EXPECT_FALSE(engine.log().Contains("s3cret"));
}

// ---- runs -------------------------------------------------------------------------------------

struct RunResult {
    int code = -1;
    std::string err;
    std::vector<std::string> lines;
};

// Takes over the stream: it is closed here and must not be used or closed again by the caller. The
// rewind is needed because writing left the position at the end, and C requires repositioning
// between writing and reading a stream.
std::string ReadErr(std::FILE* err) {
    std::string out;
    std::rewind(err);
    char buf[512];
    while (std::fgets(buf, sizeof buf, err)) out += buf;
    std::fclose(err);
    return out;
}

/// Runs `zstreet sim ARGS` in this process; the trace is read from `trace` when given.
RunResult RunArgs(const std::vector<std::string>& args, const fs::path& trace = {}) {
    RunResult r;
    // SimMain takes the stream for its messages as a parameter, so a temporary file can catch them
    // without redirecting the test process's own standard error.
    std::FILE* err = std::tmpfile();
    r.code = SimMain(args, err);
    r.err = ReadErr(err);
    // The trace is read after SimMain has returned, when the end line can be expected in it.
    // getline drops the line ends and yields no extra empty line after the last one.
    if (!trace.empty()) {
        std::istringstream in(ReadAll(trace));
        for (std::string l; std::getline(in, l);) r.lines.push_back(l);
    }
    return r;
}

/// The usual run: data in DIR/data, the trace in DIR/t.jsonl, the script (if any) in DIR/s.txt.
std::vector<std::string> UsualArgs(const fs::path& dir, const std::vector<std::string>& extra,
                                   const std::string& script = {}) {
    std::vector<std::string> args{"--data-dir", (dir / "data").string(), "--trace",
                                  (dir / "t.jsonl").string()};
    if (!script.empty()) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the script before the run opens it.
        std::ofstream(dir / "s.txt") << script;
        args.insert(args.end(), {"--script", (dir / "s.txt").string()});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Scratch empties the folder first, so no store, lock or trace of an earlier run can leak in. Two
// calls with one name therefore do not share saved data.
RunResult RunWith(const std::string& name, std::vector<std::string> extra, const std::string& script = {}) {
    const fs::path dir = Scratch(name);
    return RunArgs(UsualArgs(dir, extra, script), dir / "t.jsonl");
}

TEST(SimRun, StepsTheFramesAndEndsWithTheEndLine) {
    RunResult r = RunWith("end", {"--frames", "30"});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_FALSE(r.lines.empty());
    const std::string& last = r.lines.back();
    // t is the start of the last frame, 29 / 120 = 0.242 to three places, while seconds is the
    // length of the run, 30 / 120 = 0.25. A prefix is compared, so fields may follow.
    EXPECT_EQ(last.rfind(R"({"t":0.242,"frame":30,"ev":"end","frames":30,"seconds":0.25)", 0), 0u) << last;
    for (auto& l : r.lines) EXPECT_EQ(l.rfind("{\"t\":", 0), 0u) << l;
    EXPECT_EQ(EndSeconds(1200), 10.0);
    // 1 / 120 is 0.00833..., cut to the three decimals the trace uses for times.
    EXPECT_EQ(EndSeconds(1), 0.008);
}

TEST(SimRun, RefusalsExitWithUsageCode) {
    RunResult bot = RunWith("bot", {"--bot"});
    EXPECT_EQ(bot.code, kExitUsage);
    EXPECT_EQ(bot.err, "zstreet: --bot is not available yet\n");

    RunResult bad = RunWith("badopt", {"--frames", "x"});
    EXPECT_EQ(bad.code, kExitUsage);
    // The usage text follows a bad option, so just the start is compared; the --bot refusal above
    // has no usage text and is compared whole.
    EXPECT_EQ(
        bad.err.rfind("zstreet: --frames needs a non-negative whole number, got 'x'\nusage: zstreet", 0), 0u)
        << bad.err;

    // The bad line is due at 2 s, far beyond a run of one frame. It is refused all the same,
    // because the whole script is parsed before the first step.
    RunResult script = RunWith("badscript", {"--frames", "1"}, "1 press R1\n2 hold R1\n");
    EXPECT_EQ(script.code, kExitUsage);
    EXPECT_EQ(script.err, "zstreet: " + (zs::test::ScratchRoot() / "sim-badscript" / "s.txt").string() +
                              ":2: unknown action 'hold' (press, release, tap, click or type)\n");
    EXPECT_TRUE(script.lines.empty());  // refused before the run started

    RunResult content = RunWith("nocontent", {"--frames", "1", "--content", "/nonexistent/zstreet"});
    // A content folder that cannot be loaded is a failure and not a usage error, since the command
    // line itself was well formed.
    EXPECT_EQ(content.code, kExitFailure);
    EXPECT_EQ(content.err.rfind("zstreet: /nonexistent/zstreet", 0), 0u) << content.err;
}

TEST(SimRun, ALevelFileThatDoesNotLoadFailsWithOneLine) {
    const fs::path dir = Scratch("badlevel");
    // 100000 nested objects, each in its parent's children list. A loader that recursed without a
    // limit could exhaust the stack, so the depth has to end in an ordinary error.
    const std::string deep = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += R"({"name": "a", "children": [)";
        for (int i = 0; i < 100000; ++i) s += "]}";
        return s;
    }();
    // 1e999 is beyond the range of a double, whereas 1e308 fits a double but not a float, whose
    // limit is about 3.4e38. Both must be reported rather than turned into infinity.
    for (const std::string& text : {std::string(R"({"templates":[{"name":"X","rotation":1e999}]})"),
                                    std::string(R"({"templates":[{"name":"X","position":[1e308, 0]}]})"),
                                    R"({"templates": [)" + deep + "]}"}) {
        std::ofstream(dir / "level.json") << text;
        // The level file lives in the "badlevel" folder, because RunWith empties its own folder,
        // "badlevel-run", and would delete the file before the run.
        RunResult r = RunWith(
            "badlevel-run", {"--frames", "1", "--level", "1", "--level-file", (dir / "level.json").string()});
        EXPECT_EQ(r.code, kExitFailure) << r.err;
        EXPECT_EQ(r.err.rfind("zstreet: " + (dir / "level.json").string() + ": ", 0), 0u) << r.err;
        // One newline means one line of output, even for the document with 100000 levels.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// The runs use different folders, so a path or a wall-clock time in a trace line would break the
// equality as surely as a difference in the simulation.
TEST(SimRun, SameCommandGivesTheSameTrace) {
    const std::string script = "0.1 press R1\n0.2 tap J1\n0.3 release R1\n";
    RunResult a = RunWith("det-a", {"--seed", "9", "--frames", "120"}, script);
    RunResult b = RunWith("det-b", {"--seed", "9", "--frames", "120"}, script);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.lines, b.lines);
}

TEST(SimRun, ScriptsThatAreNotSmallRegularFilesAreRefusedInOneLine) {
    const fs::path dir = Scratch("scripts");
    const fs::path fifo = dir / "fifo", big = dir / "big.txt", folder = dir / "folder";
    // Opening a FIFO for reading blocks until a writer appears, and there is none here. A run that
    // opened the script before checking its type would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(folder);
    // One byte over the limit, which is the smallest size that must be refused.
    std::ofstream(big) << std::string(zs::kMaxScriptBytes + 1, '#');
    const std::pair<std::string, std::string> cases[] = {
        {fifo.string(), "is not a regular file"},  // refused at once, not waited on
        {"/dev/zero", "is not a regular file"},         {folder.string(), "is not a regular file"},
        {big.string(), "is larger than 4194304 bytes"}, {(dir / "missing.txt").string(), "does not exist"},
    };
    for (auto& [path, reason] : cases) {
        // The arguments are written out because UsualArgs takes the text of a script, not a path.
        // No trace is passed for reading, as none may exist.
        const RunResult r = RunArgs(
            {"--data-dir", (dir / "data").string(), "--trace", (dir / "t.jsonl").string(), "--script", path});
        EXPECT_EQ(r.code, kExitUsage) << path;
        EXPECT_EQ(r.err, "zstreet: script " + path + " " + reason + "\n");
        EXPECT_FALSE(fs::exists(dir / "t.jsonl"));
    }
}

// The trace file is written only once the run starts: a run refused while it boots leaves the
// trace of an earlier run as it was, and makes no file when there was none.
TEST(SimRun, ARefusedRunLeavesTheTraceFileAlone) {
    const fs::path dir = Scratch("keep-trace");
    // Both refusals come after the options have been accepted: one for a hero number, the other
    // for a missing content folder.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--level", "1", "--hero", "99999"},
          {"--content", "/nonexistent/zstreet"}}) {
        std::ofstream(dir / "t.jsonl") << "an earlier trace\n";
        RunResult r = RunArgs(UsualArgs(dir, refused));
        EXPECT_NE(r.code, kExitOk) << refused[0];
        EXPECT_EQ(ReadAll(dir / "t.jsonl"), "an earlier trace\n") << refused[0];
        // The second half repeats the same refusal with no trace present, to show that none is
        // created.
        fs::remove(dir / "t.jsonl");
        r = RunArgs(UsualArgs(dir, refused));
        EXPECT_FALSE(fs::exists(dir / "t.jsonl")) << refused[0];
    }
}

// A damaged store is kept aside, and the run says so once: on standard error and in the trace.
TEST(SimRun, ADamagedStoreIsReportedOnStandardErrorAndInTheTrace) {
    const fs::path dir = Scratch("damaged");
    fs::create_directories(dir / "data");
    const std::string store = (dir / "data" / "prefs.json").string();
    // The JSON stops before its closing braces, like a file whose writing was cut short.
    std::ofstream(store) << "{\"version\":1,\"values\":{\"CCount\":12";
    const RunResult r = RunArgs(UsualArgs(dir, {"--frames", "2"}), dir / "t.jsonl");
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const std::string warning = "prefs: store '" + store + "' is not valid JSON; kept aside as '" + store +
                                ".corrupt-1'; starting with no saved progress";
    EXPECT_EQ(r.err, "zstreet: warning: " + warning + "\n");
    ASSERT_FALSE(r.lines.empty());
    // The warning is the first trace line and carries frame 0, ahead of the first step. dump()
    // quotes and escapes the text, as the path may hold characters that JSON must escape.
    EXPECT_EQ(r.lines[0], R"({"t":0.000,"frame":0,"ev":"log","level":"warning","text":)" +
                              nlohmann::json(warning).dump() + "}");
    EXPECT_EQ(ReadAll(store + ".corrupt-1"), "{\"version\":1,\"values\":{\"CCount\":12");
}

// Two runs on one data folder: the second is refused in one line naming the folder, and touches
// neither the store nor its trace file.
TEST(SimRun, ASecondRunOnOneDataFolderIsRefused) {
    const fs::path dir = Scratch("busy");
    CommonOptions common;
    common.dataDir = (dir / "data").string();
    // This object holds the lock on the folder, so it has to stay alive until the Release below.
    DataDir first;
    std::string error;
    ASSERT_TRUE(PrepareDataDir(common, first, error)) << error;

    DataDir second;
    // Both claims come from the same process, so the lock must conflict between two holders inside
    // one process as well as between processes.
    EXPECT_FALSE(PrepareDataDir(common, second, error));
    EXPECT_EQ(error, "data folder " + common.dataDir + " is in use by another zstreet");
    const RunResult r = RunArgs(UsualArgs(dir, {"--frames", "1"}));
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_EQ(r.err, "zstreet: data folder " + common.dataDir + " is in use by another zstreet\n");
    EXPECT_FALSE(fs::exists(dir / "t.jsonl"));

    // The same command succeeds once the lock is free, which shows that nothing but the lock
    // caused the refusal.
    first.lock.Release();
    EXPECT_EQ(RunArgs(UsualArgs(dir, {"--frames", "1"})).code, kExitOk);
}

// A data folder that takes no files stops the run before it starts, in one line; a damaged store
// in it is reported too, and left as it is.
TEST(SimRun, AnUnwritableDataFolderIsRefusedBeforeTheRun) {
    const fs::path dir = Scratch("read-only");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    ::chmod(data.c_str(), 0555);
    // Root may write regardless of permission bits, so the run goes through RunUnprivileged;
    // otherwise mode 0555 would stop nothing when the tests run as root.
    auto run = [&] {
        std::FILE* err = std::tmpfile();
        RunResult r;
        r.code = zs::test::RunUnprivileged([&] {
            return SimMain({"--data-dir", data.string(), "--frames", "1"}, err);
        });
        r.err = ReadErr(err);
        return r;
    };
    const std::string cannot =
        "zstreet: cannot save progress: cannot create a file in '" + data.string() + "': Permission denied\n";
    RunResult r = run();
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_EQ(r.err, cannot);

    ::chmod(data.c_str(), 0755);
    // The folder is writable just long enough to plant the damaged store. After that the store can
    // be read but not renamed, so it cannot be kept aside.
    const std::string store = (data / "prefs.json").string();
    std::ofstream(store) << "not a store";
    ::chmod(data.c_str(), 0555);
    r = run();
    EXPECT_EQ(r.code, kExitFailure);
    // The warning about the store comes first and the refusal second, and the refusal is the same
    // line as without a store.
    EXPECT_EQ(r.err,
              "zstreet: warning: prefs: store '" + store +
                  "' is not valid JSON and cannot be kept aside (Permission denied); it is left as it is and "
                  "not saved over\n" +
                  cannot);
    EXPECT_EQ(ReadAll(store), "not a store");
    ::chmod(data.c_str(), 0755);
}

// A store the player may not read is not damaged: it is left as it is and the run refused.
TEST(SimRun, AnUnreadableStoreIsLeftAlone) {
    const fs::path dir = Scratch("unreadable");
    const fs::path data = dir / "data";
    // The folder admits everyone, so the store's own mode 0 is the sole reason for the refusal.
    fs::create_directories(data);
    ::chmod(data.c_str(), 0777);
    const std::string store = (data / "prefs.json").string();
    std::ofstream(store) << R"({"version":1,"values":{"CCount":900}})";
    ::chmod(store.c_str(), 0);
    std::FILE* err = std::tmpfile();
    const int code = zs::test::RunUnprivileged([&] {
        return SimMain({"--data-dir", data.string(), "--frames", "1"}, err);
    });
    EXPECT_EQ(code, kExitFailure);
    // Two lines for one cause: the warning says what becomes of the store, the second line why the
    // run cannot go on.
    EXPECT_EQ(ReadErr(err),
              "zstreet: warning: prefs: store '" + store +
                  "' cannot be read: permission denied; it is left as it is and not saved over\n"
                  "zstreet: cannot save progress: the store '" +
                  store + "' cannot be read: permission denied, so it is not saved over\n");
    ::chmod(store.c_str(), 0600);
    // The mode was raised to 0600 first, because without it ReadAll would return an empty string
    // for a test user who is not root.
    EXPECT_EQ(ReadAll(store), R"({"version":1,"values":{"CCount":900}})");
    EXPECT_FALSE(fs::exists(store + ".corrupt-1"));
}

}  // namespace
}  // namespace app
