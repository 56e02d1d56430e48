#pragma once
// Command-line pieces shared by the desktop game and `zstreet sim`: the option reader, the
// default locations, the usage text, and the start-up both paths run.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameSetup.h"
#include "platform/base/DirLock.h"
#include "platform/engine/Engine.h"

namespace zs {
class Engine;
class Services;
class ServiceBackend;
class LocalAdService;
}  // namespace zs

namespace app {

/// Exit codes of the executable.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  ///< the run could not be done (content, files)
inline constexpr int kExitUsage = 2;    ///< the command line was refused

/// Walks an argument list. Accepts "--name value" and "--name=value".
class ArgReader {
  public:
    explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}

    bool Done() const { return pos_ >= args_.size(); }
    /// The next option name ("--seed"); a "=value" part is kept for Value().
    std::string NextName();
    /// The value of the option just read; false with `error` set when it is missing.
    bool Value(const std::string& name, std::string& out, std::string& error);
    /// True when the option just read carried "=value" (an error for flags).
    bool HasInlineValue() const { return inline_.has_value(); }

  private:
    const std::vector<std::string>& args_;
    size_t pos_ = 0;
    std::optional<std::string> inline_;
};

/// Decimal integer in [lo, hi]; no sign for lo >= 0, no spaces, no trailing text.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& out);
bool ParseUint64(std::string_view text, uint64_t& out);
/// Non-negative decimal seconds ("12", "0.5", "2.125") as a count of frames at `fps`:
/// exact decimal arithmetic rounded up, so a time between two frames goes to the later one.
bool SecondsToFramesCeil(std::string_view text, int fps, long long& frames);

/// Options both paths take: where data and content live and what the game starts with.
struct CommonOptions {
    std::string dataDir;  ///< empty: DefaultDataDir()
    uint64_t seed = 1;
    std::string contentDir;  ///< empty: DefaultContentDir()
    game::StartOptions start;
    /// The zstreet-cloud server for accounts and cloud saves; empty: the embedded store
    /// (DATA_DIR/cloud.db).
    std::string cloudUrl;
    /// Allows plain http to a cloud server that is not on this machine.
    bool cloudAllowHttp = false;
    /// What the local ad service reports for a rewarded video: "complete", "skip" or "fail".
    std::string ads = "complete";
    /// How long its video plays, in frames at 120 per second (default 5 s).
    long long adFrames = 5 * 120;
};

/// Reads one of the common options (--data-dir, --seed, --level, --cutscene, --hero, --content,
/// --cloud, --cloud-allow-http, --ads, --ad-seconds, --privacy-url, --terms-url, --store-url).
/// Returns false when `name` is not one of them; sets `error` when its value is refused.
bool ReadCommonOption(const std::string& name, ArgReader& in, CommonOptions& o, std::string& error);
/// Cross-option checks of the common options ("--cutscene" needs "--level").
std::string CheckCommonOptions(const CommonOptions& o);
/// True when a flag option came without an inline value; otherwise false with `error` set.
bool FlagHasNoValue(const std::string& name, ArgReader& in, std::string& error);

/// Reads a subcommand's own option; returns false when `name` is not one of its options, and
/// sets `error` (returning true) when it refuses the value.
using OwnOptionReader = std::function<bool(const std::string& name, ArgReader& in, std::string& error)>;
/// Reads every argument: the common options into `common`, the rest through `own`. Each option
/// may appear once (`seen` collects their names). Returns "" or the one-line refusal.
std::string ReadOptions(const std::vector<std::string>& args, CommonOptions& common,
                        std::set<std::string>& seen, const OwnOptionReader& own);

/// Options of the desktop game.
struct DesktopOptions {
    CommonOptions common;
    bool fullscreen = false;
    int width = 1280, height = 720;
    /// Run `frames` frames in a hidden window as fast as they go, save the last picture (PNG, or
    /// BMP for a ".bmp" name), exit.
    std::string screenshotPath;
    long long frames = -1;  ///< -1: run until the window is closed
    /// Timed inputs, as for `zstreet sim`.
    std::string scriptPath;
    /// A trace of the session, as for `zstreet sim`; empty: none.
    std::string tracePath;
};

/// Reads the desktop game's arguments. Returns "" or the one-line reason they are refused.
std::string ParseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& out);

/// $XDG_DATA_HOME/zstreet, else ~/.local/share/zstreet, else ./zstreet-data.
std::string DefaultDataDir();
/// $ZSTREET_CONTENT, else the content folder of the source tree the executable was built from.
std::string DefaultContentDir();

/// The full usage text: subcommands and every option, one line each.
std::string UsageText();

/// The data folder of a run, locked for as long as this lives (declare it before the engine).
struct DataDir {
    std::string dir;
    std::string prefsPath;  ///< DIR/prefs.json
    zs::DirLock lock;       ///< not held only when the folder takes no new files
};
/// Creates the data folder of `o` and takes its lock. Returns false with `error` set when the
/// folder cannot be made or another zstreet is using it.
bool PrepareDataDir(const CommonOptions& o, DataDir& out, std::string& error);
/// The engine of a run: the seed of `o`, the store in `data`, loaded later by LoadStore (once the
/// trace and the echo exist), `framesPerSecond` fixed steps a second.
zs::EngineConfig RunEngineConfig(const CommonOptions& o, const DataDir& data, int framesPerSecond);
/// Warnings and errors of the engine's log also go to `err` as "zstreet: warning: <text>" and
/// "zstreet: error: <text>".
void EchoLog(zs::Engine& engine, std::FILE* err);
/// Loads the preference store of an engine made with `loadPrefs` off, once the trace and the echo
/// are set up. Returns "" or the one-line reason why progress cannot be saved.
std::string LoadStore(zs::Engine& engine);
/// Registers the game types and loads the content of `o` into `engine`. Returns false with
/// `error` set to the loader's one line (the run then fails with kExitFailure).
bool LoadGameContent(zs::Engine& engine, const CommonOptions& o, std::string& error);
/// Starts the game in `engine` (content loaded) as `o` asks. Returns kExitOk, or with `error` set
/// to the one line to show after "zstreet: ": kExitFailure for a level file that does not load,
/// kExitUsage for a refused start.
int StartLoadedGame(zs::Engine& engine, const CommonOptions& o, std::string& error);
/// The backend of the account and cloud services: the zstreet-cloud server at `cloudUrl` when one
/// is given (--cloud, or else the player's `cloudUrl` setting), else the embedded store
/// `dataDir`/cloud.db. An empty URL counts as none. Null with `error` set ("cloudUrl: ...") for a
/// URL that is refused (see zs::ParseCloudUrl; plain http only to this machine unless `allowHttp`).
std::unique_ptr<zs::ServiceBackend> ChooseCloudBackend(const std::optional<std::string>& cloudUrl,
                                                       bool allowHttp, const std::string& dataDir,
                                                       std::string& error);
/// The account and cloud services of a run: the server of --cloud, else the server of the
/// player's `settingsUrl` (settings.json's `cloudUrl`; empty: none), else the embedded store in
/// `dataDir`. A refused `settingsUrl` leaves the embedded store in use and says why in `warning`.
/// Results arrive deterministically (sim) or as soon as they are ready (desktop).
std::unique_ptr<zs::Services> MakeServices(const CommonOptions& o, const std::string& dataDir,
                                           bool deterministic, const std::string& settingsUrl = {},
                                           std::string* warning = nullptr);
/// The run's rewarded-video service: the local one, reporting what `o.ads` says after
/// `o.adFrames` frames of video.
std::unique_ptr<zs::LocalAdService> MakeAds(const CommonOptions& o);
/// Both of the above.
int BootGame(zs::Engine& engine, const CommonOptions& o, std::string& error);
/// How a refused start reads to the person who gave the command line.
std::string StartErrorText(const game::StartError& e);

}  // namespace app
