#pragma once
// The player's settings (`settings.json` in the data folder): volumes, mute, full screen, vsync,
// the frame-rate line, key and game-controller bindings, and the cloud server address. They are
// presentation and machine choices, never game state: nothing here reaches a `zstreet sim` run.
//
// Written like the preference store: the whole file to "<file>.tmp-<pid>-<n>", synced, renamed
// over the old one. A file that cannot be used (not JSON, not an object, another version, too
// large) is renamed aside to "settings.json.corrupt-N" with one log line and the defaults are
// used; a single field of the wrong kind falls back to its default with one log line. Keys the
// game does not know are kept and written back.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zs {

class Log;

struct Settings {
    /// Volumes of the sound groups, 0 to 1.
    float musicVolume = 0.8f;
    float effectsVolume = 1.0f;
    float voiceVolume = 1.0f;
    bool muted = false;
    bool fullscreen = false;
    bool vsync = true;
    bool showFps = false;
    /// Bindings that replace the controls table's defaults, by virtual button name: SDL key
    /// names ("Left", "Space") and game controller button names ("a", "dpleft").
    std::map<std::string, std::vector<std::string>, std::less<>> keys;
    std::map<std::string, std::vector<std::string>, std::less<>> gamepad;
    /// The zstreet-cloud server for accounts and cloud saves; empty: the embedded store.
    std::string cloudUrl;
    /// Entries this version does not know: key -> JSON text, written back as they were.
    std::map<std::string, std::string, std::less<>> other;

    bool operator==(const Settings&) const = default;
};

class SettingsFile {
  public:
    enum class LoadStatus {
        NotLoaded,
        Missing,   ///< no file yet: the defaults
        Loaded,    ///< read (fields of the wrong kind fall back to their defaults)
        SetAside,  ///< unusable, moved to asidePath(); the defaults
        Held,      ///< cannot be read or moved (permissions, not a file): left alone, never
                   ///< written over; the defaults
    };

    /// `log` receives one warning line per problem; it may be null.
    SettingsFile(std::string path, Log* log);

    LoadStatus Load();
    LoadStatus loadStatus() const { return status_; }
    const std::string& asidePath() const { return asidePath_; }
    /// Writes the settings whole and atomically. False with `error` set when it cannot (also
    /// for a held file).
    [[nodiscard]] bool Save(std::string* error = nullptr);

    Settings& values() { return values_; }
    const Settings& values() const { return values_; }
    const std::string& path() const { return path_; }

    /// The format apart from the disk. `problem` is set when the text is unusable as a whole;
    /// `warnings` collect fields that fell back to their defaults.
    struct Parsed {
        Settings settings;
        std::string problem;
        std::vector<std::string> warnings;
    };
    static Parsed Parse(std::string_view text);
    static std::string Serialize(const Settings& s);

  private:
    void Warn(const std::string& line) const;
    std::string path_;
    Log* log_;
    Settings values_;
    LoadStatus status_ = LoadStatus::NotLoaded;
    std::string asidePath_;
    int tmpCounter_ = 0;
};

}  // namespace zs
