/*
 * Turns the words of a command line into option structs, and those into what a run needs: a locked
 * data folder, an engine configuration, a service backend and an ad service. ReadOptions walks the
 * words with an ArgReader and offers each name to ReadCommonOption first, then to the caller's own
 * reader; a refusal travels back as a non-empty one-line string. Checks that involve two options
 * wait until every word is read, because options may come in any order. PrepareDataDir has to run
 * before RunEngineConfig, which copies the preference path it fills in.
 */
#include "apps/zstreet/Options.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RemoteBackend.h"
#include "platform/services/Services.h"
#include "platform/services/ads/LocalAdService.h"

namespace app {

// Needs Done() to be false, as ReadOptions checks before each call. Only words that start with
// "--" are split, so "-h=1" comes back whole.
std::string ArgReader::NextName() {
    std::string a = args_[pos_++];
    // An inline value that the previous option did not take must not be handed to this one.
    inline_.reset();
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
        const size_t eq = a.find('=');
        if (eq != std::string::npos) {
            // Copied before the resize cuts it off. "--name=" leaves a value that is present but
            // empty, which callers can tell from a missing one.
            inline_ = a.substr(eq + 1);
            a.resize(eq);
        }
    }
    return a;
}

// An inline value wins; otherwise the next word is consumed. The check for a leading "--" applies
// to separate words only, so "--trace=--odd" is the way to pass such a value. A single dash is let
// through: "-" can be a file name, and "-5" reaches the number parser, which words its own
// refusal.
bool ArgReader::Value(const std::string& name, std::string& out, std::string& error) {
    if (inline_) {
        out = *inline_;
        inline_.reset();
        return true;
    }
    if (pos_ >= args_.size()) {
        error = name + " needs a value";
        return false;
    }
    // "--trace --seed 3" forgot the trace file; taking "--seed" as one would hide that.
    if (args_[pos_].size() > 2 && args_[pos_].compare(0, 2, "--") == 0) {
        error = name + " needs a value";
        return false;
    }
    out = args_[pos_++];
    return true;
}

// Writes `out` only on success, so a caller's default survives a refusal. A leading '+' is refused
// like any other character that is not a digit.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& out) {
    if (text.empty()) return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
        if (text.size() == 1) return false;
    }
    // Accumulate as a negative number so that the most negative value fits.
    long long v = 0;
    constexpr long long kMin = std::numeric_limits<long long>::min();
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const int d = c - '0';
        // Tests before multiplying, since signed overflow is undefined. Division truncates toward
        // zero, which makes the bound exact for negative numbers: with v at -922337203685477580,
        // the digit 8 gives a bound equal to v and passes, landing on the minimum, while the digit
        // 9 gives -922337203685477579 and is refused.
        if (v < (kMin + d) / 10) return false;
        v = v * 10 - d;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a sign is
        // refused here instead of overflowing in the negation.
        if (v == kMin) return false;
        v = -v;
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Covers the full unsigned range, which ParseInt cannot reach. Any sign is refused, and `out` is
// written only on success.
bool ParseUint64(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // The same test before multiplying, against the upper end: after 1844674407370955161 the
        // digit 5 still fits and gives the maximum, while 6 lowers the bound to
        // 1844674407370955160 and is refused.
        if (v > (std::numeric_limits<uint64_t>::max() - d) / 10) return false;
        v = v * 10 + d;
    }
    out = v;
    return true;
}

// Works on whole and fractional digits apart, so no binary rounding can shift a frame. At 120 fps
// "2.125" is 2 * 120 = 240 plus 125 * 120 / 1000 = 15, so 255 frames; "0.51" is 61.2 frames and
// becomes 62. `frames` is written only on success.
bool SecondsToFramesCeil(std::string_view text, int fps, long long& frames) {
    // seconds = whole + digits / 10^n, read exactly; frames = ceil(seconds * fps).
    if (text.empty() || fps <= 0) return false;
    const size_t dot = text.find('.');
    // Without a dot the position is npos, and substr then takes the whole text.
    const std::string_view whole = text.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // Refuses a lone "."; ".5" passes, with the whole part left at 0.
    if (whole.empty() && frac.empty()) return false;
    if (dot != std::string_view::npos && frac.empty()) return false;  // "3." is a typo, not a time
    // Nine digits keep `scale` at 1e9 or less and `f * fps` well inside 64 bits.
    if (frac.size() > 9) return false;
    constexpr long long kMaxSeconds = 100000000;  // about three years of simulated time
    long long w = 0, f = 0;
    if (!whole.empty() && !ParseInt(whole, 0, kMaxSeconds, w)) return false;
    if (!frac.empty() && !ParseInt(frac, 0, 999999999, f)) return false;
    long long scale = 1;
    // The scale comes from the number of digits, not from the value of `f`, so leading zeros
    // count: "0.05" has f = 5 and scale = 100.
    for (size_t i = 0; i < frac.size(); ++i) scale *= 10;
    const long long fracFrames = (f * fps + scale - 1) / scale;  // f < scale <= 1e9, fps small
    frames = w * fps + fracFrames;
    return true;
}

namespace {

// Keeps the two failures apart: Value words the missing one, and the range or format refusal
// quotes what was typed. `out` is unchanged in both.
bool ReadInt(const std::string& name, ArgReader& in, long long lo, long long hi, const char* what,
             long long& out, std::string& error) {
    std::string v;
    if (!in.Value(name, v, error)) return false;
    if (!ParseInt(v, lo, hi, out)) {
        error = name + " needs " + what + ", got '" + v + "'";
        return false;
    }
    return true;
}

}  // namespace

// Catches "--fullscreen=1". In "--fullscreen 1" the flag is accepted, and ReadOptions then refuses
// the "1" as an unexpected argument.
bool FlagHasNoValue(const std::string& name, ArgReader& in, std::string& error) {
    if (!in.HasInlineValue()) return true;
    error = name + " takes no value";
    return false;
}

// Stops at the first refusal, so the structs may be partly filled when the result is not empty;
// callers should use them only after "".
std::string ReadOptions(const std::vector<std::string>& args, CommonOptions& common,
                        std::set<std::string>& seen, const OwnOptionReader& own) {
    ArgReader in(args);
    std::string error;
    while (!in.Done()) {
        const std::string name = in.NextName();
        if (name.size() < 2 || name[0] != '-') return "unexpected argument '" + name + "'";
        // Names are stored without their "=value" part, so "--seed=1 --seed 2" counts as a repeat.
        if (!seen.insert(name).second) return name + " given twice";
        // The common reader goes first and the || short-circuits, so a subcommand's reader sees
        // only names that are not common options.
        const bool known = ReadCommonOption(name, in, common, error) || own(name, in, error);
        // Tested before `known`, because a reader that recognises a name but refuses its value
        // returns true with `error` set.
        if (!error.empty()) return error;
        if (!known) return "unknown option '" + name + "'";
    }
    return {};
}

// The result says whether the name belongs here, not whether its value was good; a refused value
// still returns true, and only `error` tells. A new option needs its line in UsageText as well.
bool ReadCommonOption(const std::string& name, ArgReader& in, CommonOptions& o, std::string& error) {
    if (name == "--data-dir") {
        // Emptiness is tested only after Value succeeded, so its "needs a value" message is not
        // overwritten. An empty text gets this far through "--data-dir=" or an empty argument.
        if (in.Value(name, o.dataDir, error) && o.dataDir.empty()) error = "--data-dir needs a folder";
        return true;
    }
    if (name == "--content") {
        if (in.Value(name, o.contentDir, error) && o.contentDir.empty()) error = "--content needs a folder";
        return true;
    }
    if (name == "--seed") {
        std::string v;
        if (in.Value(name, v, error) && !ParseUint64(v, o.seed))
            error = "--seed needs a non-negative integer, got '" + v + "'";
        return true;
    }
    if (name == "--level") {
        long long n = 0;
        // The range starts at 1 because CheckCommonOptions reads level 0 as "no --level given".
        if (ReadInt(name, in, 1, 100, "a level number from 1 to 100", n, error))
            o.start.level = static_cast<int>(n);
        return true;
    }
    if (name == "--hero") {
        long long n = 0;
        if (ReadInt(name, in, 0, std::numeric_limits<int>::max(), "a non-negative hero number", n, error))
            o.start.hero = static_cast<int>(n);
        return true;
    }
    if (name == "--cutscene") {
        if (FlagHasNoValue(name, in, error)) o.start.cutscene = true;
        return true;
    }
    if (name == "--cloud") {
        if (in.Value(name, o.cloudUrl, error) && o.cloudUrl.empty()) error = "--cloud needs a server address";
        return true;
    }
    if (name == "--cloud-allow-http") {
        if (FlagHasNoValue(name, in, error)) o.cloudAllowHttp = true;
        return true;
    }
    if (name == "--ads") {
        std::string v;
        if (!in.Value(name, v, error)) return true;
        // MakeAds maps any other word to a completed video, so a misspelt outcome has to be
        // refused here.
        if (v != "complete" && v != "skip" && v != "fail")
            error = "--ads needs complete, skip or fail, got '" + v + "'";
        else
            o.ads = v;
        return true;
    }
    if (name == "--ad-seconds") {
        std::string v;
        // One hour at 120 frames a second is 432000 frames. Rounding up makes the limit exact:
        // "3600.001" becomes 432001 frames and is refused.
        constexpr long long kMaxAdFrames = 3600LL * 120;
        if (in.Value(name, v, error) &&
            (!SecondsToFramesCeil(v, 120, o.adFrames) || o.adFrames > kMaxAdFrames))
            error = "--ad-seconds needs a number of seconds from 0 to 3600, got '" + v + "'";
        return true;
    }
    if (name == "--privacy-url" || name == "--terms-url" || name == "--store-url") {
        std::string v;
        if (!in.Value(name, v, error)) return true;
        if (!game::IsOpenableUrl(v)) {
            error = name + " needs an http:// or https:// address without spaces or quotes, got '" + v + "'";
            return true;
        }
        // The three options differ only in where the address goes, so the checked value is written
        // through a reference to the right link.
        std::string& slot = name == "--privacy-url" ? o.start.links.privacy
                            : name == "--terms-url" ? o.start.links.terms
                                                    : o.start.links.store;
        slot = v;
        return true;
    }
    return false;
}

// Reports the first conflict only. ReadCommonOption sets neither `survival` nor `levelFile`, so
// those two checks matter to a caller whose own options fill them.
std::string CheckCommonOptions(const CommonOptions& o) {
    if (o.start.cutscene && o.start.level == 0) return "--cutscene needs --level";
    if (o.start.survival && o.start.level != 0) return "--survival cannot be combined with --level";
    if (o.start.survival && !o.start.levelFile.empty())
        return "--survival cannot be combined with --level-file";
    if (o.cloudAllowHttp && o.cloudUrl.empty()) return "--cloud-allow-http needs --cloud";
    if (!o.cloudUrl.empty()) {
        // The parsed URL is dropped; only the verdict counts here, and ChooseCloudBackend parses
        // the text again when the backend is made.
        zs::CloudUrl url;
        if (std::string e = zs::ParseCloudUrl(o.cloudUrl, o.cloudAllowHttp, url); !e.empty())
            return "--cloud: " + e;
    }
    return {};
}

std::string ParseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& out) {
    std::set<std::string> seen;
    // Returns true for every name it recognises, even with `err` set; the final else returns
    // false, which ReadOptions turns into "unknown option".
    auto own = [&out](const std::string& name, ArgReader& in, std::string& err) {
        std::string v;
        if (name == "--fullscreen") {
            if (FlagHasNoValue(name, in, err)) out.fullscreen = true;
        } else if (name == "--window") {
            if (!in.Value(name, v, err)) return true;
            // Splits at the first lowercase 'x'. In "1280x720x2" the second part is "720x2", which
            // ParseInt refuses. The size is stored only when both numbers pass.
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), 160, 16384, w) ||
                !ParseInt(std::string_view(v).substr(x + 1), 120, 16384, h)) {
                err = "--window needs WIDTHxHEIGHT (like 1280x720), got '" + v + "'";
                return true;
            }
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
        } else if (name == "--screenshot") {
            if (in.Value(name, out.screenshotPath, err) && out.screenshotPath.empty())
                err = "--screenshot needs a file name";
        } else if (name == "--frames") {
            if (in.Value(name, v, err) && !ParseInt(v, 1, std::numeric_limits<int>::max(), out.frames))
                err = "--frames needs a positive whole number, got '" + v + "'";
        } else if (name == "--script") {
            if (in.Value(name, out.scriptPath, err) && out.scriptPath.empty())
                err = "--script needs a file name";
        } else if (name == "--trace") {
            if (in.Value(name, out.tracePath, err) && out.tracePath.empty())
                err = "--trace needs a file name";
        } else {
            return false;
        }
        return true;
    };
    if (std::string error = ReadOptions(args, out.common, seen, own); !error.empty()) return error;
    // `frames` starts at -1 and --frames accepts 1 or more, so a negative count means the option
    // was absent. The picture is of the last frame, so the run needs an end.
    if (!out.screenshotPath.empty() && out.frames < 0) return "--screenshot needs --frames";
    return CheckCommonOptions(out.common);
}

// A variable that is set but empty counts as unset; otherwise the folder would become "/zstreet"
// at the file system's root.
std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/zstreet";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/zstreet";
    return "zstreet-data";
}

// The variable names the content folder itself, so nothing is appended to it. The last fallback,
// "content", is relative to the working directory.
std::string DefaultContentDir() {
    if (const char* c = std::getenv("ZSTREET_CONTENT"); c && *c) return c;
#ifdef ZS_CONTENT_DIR
    return ZS_CONTENT_DIR;
#else
    return "content";
#endif
}

// The defaults quoted here are plain text, separate from the initial values in CommonOptions and
// DesktopOptions (seed 1, 1280x720, 5 seconds), so a change to one needs the same change in the
// other.
std::string UsageText() {
    return "usage: zstreet [OPTIONS]          start the desktop game\n"
           "       zstreet sim [OPTIONS]      run the game without a window and write a trace\n"
           "       zstreet content check [--content DIR]\n"
           "                                  load all content and check what loading does not (level\n"
           "                                  contents, the level table's stages and cutscenes, template\n"
           "                                  fields): one line per fault, exit 1 on any\n"
           "       zstreet content dump [--content DIR]\n"
           "                                  every template and scene as JSON Lines, as the content\n"
           "                                  writer writes it (to compare content before and after)\n"
           "       zstreet help               show this text (also --help, -h)\n"
           "options of both:\n"
           "  --data-dir DIR      preference store and local saves (default $XDG_DATA_HOME/zstreet)\n"
           "  --seed N            seed of the run's random numbers (default 1)\n"
           "  --level N           start story level N (1..100) at once\n"
           "  --cutscene          with --level: play the level's opening cutscene first\n"
           "  --hero H            play as hero H (a non-negative number)\n"
           "  --content DIR       content folder (default $ZSTREET_CONTENT or the built-in one)\n"
           "  --cloud URL         accounts and cloud saves on a zstreet-cloud server (https://HOST:PORT);\n"
           "                      default: the embedded store DIR/cloud.db in the data folder\n"
           "  --cloud-allow-http  allow plain http to a --cloud server that is not on this machine\n"
           "  --ads complete|skip|fail\n"
           "                      what the local ad service reports for a rewarded video (default complete)\n"
           "  --ad-seconds S      how long its rewarded video plays (default 5)\n"
           "  --privacy-url URL   the privacy-policy page the menus open (http:// or https://)\n"
           "  --terms-url URL     the terms page\n"
           "  --store-url URL     the game's store page (the rate button)\n"
           "options of the desktop game:\n"
           "  --fullscreen        full screen at the desktop's resolution\n"
           "  --window WxH        window size in pixels (default 1280x720)\n"
           "  --screenshot FILE   with --frames: run N frames in a hidden window, save the last picture\n"
           "                      (PNG, or BMP for a .bmp name) and exit\n"
           "  --frames N          stop after N frames\n"
           "  --script FILE       timed button presses and clicks, as for sim\n"
           "  --trace FILE        write a trace of the session, as for sim\n"
           "options of sim:\n"
           "  --seconds S         simulated seconds to run, 120 frames each (default 10)\n"
           "  --frames N          frames to run (instead of --seconds)\n"
           "  --survival          start survival mode\n"
           "  --level-file FILE   play this level content file in place of the level's own\n"
           "  --script FILE       timed button presses, clicks and typing (\"<seconds> press J1\",\n"
           "                      \"<seconds> click CONTROL\", \"<seconds> type FIELD TEXT\")\n"
           "  --bot               let the built-in bot play\n"
           "  --trace FILE        write the trace as JSON Lines to FILE (\"-\" = standard output)\n";
}

// Returns null only for a refused URL, and `error` is written only then. Making the embedded
// backend ignores `allowHttp`.
std::unique_ptr<zs::ServiceBackend> ChooseCloudBackend(const std::optional<std::string>& cloudUrl,
                                                       bool allowHttp, const std::string& dataDir,
                                                       std::string& error) {
    if (cloudUrl && !cloudUrl->empty()) {
        zs::RemoteConfig remote;
        if (std::string e = zs::ParseCloudUrl(*cloudUrl, allowHttp, remote.url); !e.empty()) {
            error = "cloudUrl: " + e;
            return nullptr;
        }
        return std::make_unique<zs::RemoteBackend>(remote);
    }
    return std::make_unique<zs::EmbeddedBackend>((std::filesystem::path(dataDir) / "cloud.db").string());
}

// The command line comes before the player's setting, and a backend that is still null afterwards
// falls back to the embedded store, so Services is always given one.
std::unique_ptr<zs::Services> MakeServices(const CommonOptions& o, const std::string& dataDir,
                                           bool deterministic, const std::string& settingsUrl,
                                           std::string* warning) {
    std::string error;
    std::unique_ptr<zs::ServiceBackend> backend;
    if (!o.cloudUrl.empty()) {
        backend = ChooseCloudBackend(o.cloudUrl, o.cloudAllowHttp, dataDir, error);
    } else if (!settingsUrl.empty()) {
        // Plain http is not extended to the address from the settings: --cloud-allow-http speaks
        // only for the server named by --cloud.
        backend = ChooseCloudBackend(settingsUrl, false, dataDir, error);
        if (!backend && warning) *warning = "settings.json: " + error + "; the embedded store is used";
    }
    // --cloud was checked with the other options (CheckCommonOptions): a refused URL never gets
    // here. Should one, the embedded store keeps the game's own data on this machine.
    if (!backend) backend = ChooseCloudBackend(std::nullopt, false, dataDir, error);
    return std::make_unique<zs::Services>(std::move(backend), deterministic
                                                                  ? zs::ServiceQueue::Mode::Deterministic
                                                                  : zs::ServiceQueue::Mode::Prompt);
}

std::unique_ptr<zs::LocalAdService> MakeAds(const CommonOptions& o) {
    zs::LocalAdSettings settings;
    settings.outcome = o.ads == "skip"   ? zs::AdOutcome::Skip
                       : o.ads == "fail" ? zs::AdOutcome::Fail
                                         : zs::AdOutcome::Complete;
    // Must stay the rate that --ad-seconds was converted with, so that the division gives the
    // seconds back: the default 600 frames / 120 is 5.0.
    settings.framesPerSecond = 120;
    settings.showSeconds = static_cast<double>(o.adFrames) / settings.framesPerSecond;
    return std::make_unique<zs::LocalAdService>(settings);
}

zs::EngineConfig RunEngineConfig(const CommonOptions& o, const DataDir& data, int framesPerSecond) {
    zs::EngineConfig config;
    config.seed = o.seed;
    config.prefsPath = data.prefsPath;
    config.loadPrefs = false;
    config.framesPerSecond = framesPerSecond;
    return config;
}

// Fills the paths in `out` before trying the lock, so they may be set even when the result is
// false; the return value decides whether they may be used.
bool PrepareDataDir(const CommonOptions& o, DataDir& out, std::string& error) {
    const std::filesystem::path dir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories reports no error code for a folder that already exists, so its bool
    // result is not consulted. The second test gives "not a folder" when the path exists as
    // something else.
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot use data folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    out.dir = dir.string();
    out.prefsPath = (dir / "prefs.json").string();
    std::string why;
    // The lock is kept inside `out`, which therefore has to outlive everything that writes to the
    // folder.
    switch (out.lock.Acquire(out.dir, &why)) {
        case zs::DirLock::Result::Locked:
        case zs::DirLock::Result::ReadOnly:  // nothing can be saved there: the store check says so
            return true;
        case zs::DirLock::Result::Busy:
            error = "data folder " + out.dir + " is in use by another zstreet";
            return false;
        case zs::DirLock::Result::Failed:
            // Leaves the switch for the shared message below, which adds the reason that Acquire
            // put in `why`.
            break;
    }
    error = "cannot use data folder " + out.dir + ": " + why;
    return false;
}

}  // namespace app
