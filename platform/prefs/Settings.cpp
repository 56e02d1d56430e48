/*
 * Keeps the player's settings in memory and moves them to and from one JSON file. Load reads the
 * text, hands it to Parse and stores either the parsed settings or the defaults, and its outcome
 * in status_ decides whether Save may write. Save turns values_ into text with Serialize, writes
 * that to a temporary file and renames it over the real one. Parse and Serialize touch no disk and
 * must agree on the key names, since unknown keys travel between them as raw JSON text.
 */
#include "platform/prefs/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace zs {

namespace fs = std::filesystem;

namespace {

constexpr int kVersion = 1;
// 1,048,576 bytes; a larger file is handled like a damaged one and moved aside.
constexpr std::size_t kMaxSettingsBytes = 1u << 20;

using json = nlohmann::json;

// Compact output stays on one line, which the one-entry-per-line layout relies on. The replace
// handler substitutes invalid UTF-8, where the default handler would throw.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// Leaves out untouched on a missing or bad value, so the default from Settings survives. For
// example, 1.5 for musicVolume adds a warning and the volume stays 0.8. A missing key is not a
// problem and returns true.
bool ReadVolume(const json& j, const char* key, float& out, std::vector<std::string>& warnings) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 ||
        it->get<double>() > 1) {
        warnings.push_back(std::string("'") + key + "' must be a number from 0 to 1, got " + Dump(*it));
        return false;
    }
    out = static_cast<float>(it->get<double>());
    return true;
}

// Only JSON true and false count: 1 or "true" adds a warning and out keeps its default.
void ReadBool(const json& j, const char* key, bool& out, std::vector<std::string>& warnings) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_boolean()) {
        warnings.push_back(std::string("'") + key + "' must be true or false, got " + Dump(*it));
        return;
    }
    out = it->get<bool>();
}

// Judges each button on its own, so one bad list costs only that button its binding. An empty list
// counts as bad.
void ReadBindings(const json& j, const char* key,
                  std::map<std::string, std::vector<std::string>, std::less<>>& out,
                  std::vector<std::string>& warnings) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_object()) {
        warnings.push_back(std::string("'") + key + "' must be an object of button names to lists of names");
        return;
    }
    for (auto& [button, list] : it->items()) {
        bool ok = list.is_array() && !list.empty();
        // Names gather here first, so a list such as ["Space", 3], which fails at its second item,
        // leaves nothing half-read in out.
        std::vector<std::string> names;
        if (ok)
            for (const json& n : list) {
                if (!n.is_string() || n.get<std::string>().empty()) {
                    ok = false;
                    break;
                }
                names.push_back(n.get<std::string>());
            }
        if (!ok) {
            warnings.push_back(std::string("'") + key + "." + button + "' must be a list of names");
            continue;
        }
        out[button] = std::move(names);
    }
}

std::string ErrnoText(int e) { return std::strerror(e); }

}  // namespace

SettingsFile::SettingsFile(std::string path, Log* log) : path_(std::move(path)), log_(log) {}

void SettingsFile::Warn(const std::string& line) const {
    if (log_) log_->Warning(line);
}

// Works in two stages: a fault in the text as a whole sets problem and returns early with default
// settings, while a fault in one field only adds a warning and parsing goes on.
SettingsFile::Parsed SettingsFile::Parse(std::string_view text) {
    Parsed p;
    json j;
    std::string error;
    if (!ParseJson(text, j, error)) {
        p.problem = "is not valid JSON (" + error + ")";
        return p;
    }
    if (!j.is_object()) {
        p.problem = "is not a JSON object";
        return p;
    }
    auto version = j.find("version");
    // The integer test comes before the conversion, so "1" and 1.0 are both refused; only a whole
    // number equal to kVersion passes.
    if (version == j.end() || !version->is_number_integer() || version->get<long long>() != kVersion) {
        p.problem = "has no \"version\": 1";
        return p;
    }
    Settings& s = p.settings;
    ReadVolume(j, "musicVolume", s.musicVolume, p.warnings);
    ReadVolume(j, "effectsVolume", s.effectsVolume, p.warnings);
    ReadVolume(j, "voiceVolume", s.voiceVolume, p.warnings);
    ReadBool(j, "muted", s.muted, p.warnings);
    ReadBool(j, "fullscreen", s.fullscreen, p.warnings);
    ReadBool(j, "vsync", s.vsync, p.warnings);
    ReadBool(j, "showFps", s.showFps, p.warnings);
    ReadBindings(j, "keys", s.keys, p.warnings);
    ReadBindings(j, "gamepad", s.gamepad, p.warnings);
    if (auto it = j.find("cloudUrl"); it != j.end()) {
        if (it->is_string())
            s.cloudUrl = it->get<std::string>();
        else
            p.warnings.push_back("'cloudUrl' must be a text, got " + Dump(*it));
    }
    // Has to name every key that Serialize writes itself. A key left out here would also land in
    // other and be written twice on the next save.
    static constexpr std::string_view kKnown[] = {"version", "musicVolume", "effectsVolume", "voiceVolume",
                                                  "muted",   "fullscreen",  "vsync",         "showFps",
                                                  "keys",    "gamepad",     "cloudUrl"};
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (std::string_view k : kKnown) known = known || k == key;
        if (!known) s.other[key] = Dump(value);
    }
    return p;
}

// Bindings and unknown entries come out in the sorted order of their maps, so equal settings give
// equal text.
std::string SettingsFile::Serialize(const Settings& s) {
    // Fixed key order, one entry per line, so that the file reads well and diffs cleanly.
    const auto num = [](float v) {
        char buf[32];
        // Volumes are rounded to hundredths: 0.8 is written as 0.80 and 0.333 as 0.33.
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
        return std::string(buf);
    };
    const auto bindings = [](const std::map<std::string, std::vector<std::string>, std::less<>>& m) {
        json o = json::object();
        for (auto& [k, v] : m) o[k] = v;
        return Dump(o);
    };
    std::string out = "{\n";
    out += "  \"version\": " + std::to_string(kVersion) + ",\n";
    out += "  \"musicVolume\": " + num(s.musicVolume) + ",\n";
    out += "  \"effectsVolume\": " + num(s.effectsVolume) + ",\n";
    out += "  \"voiceVolume\": " + num(s.voiceVolume) + ",\n";
    out += std::string("  \"muted\": ") + (s.muted ? "true" : "false") + ",\n";
    out += std::string("  \"fullscreen\": ") + (s.fullscreen ? "true" : "false") + ",\n";
    out += std::string("  \"vsync\": ") + (s.vsync ? "true" : "false") + ",\n";
    out += std::string("  \"showFps\": ") + (s.showFps ? "true" : "false") + ",\n";
    out += "  \"keys\": " + bindings(s.keys) + ",\n";
    out += "  \"gamepad\": " + bindings(s.gamepad) + ",\n";
    out += "  \"cloudUrl\": " + Dump(json(s.cloudUrl));
    // The value is already JSON text and goes in as it is; only the key needs quoting. The comma
    // leads because cloudUrl, the last fixed entry, ends without one.
    for (auto& [k, v] : s.other) out += ",\n  " + Dump(json(k)) + ": " + v;
    out += "\n}\n";
    return out;
}

// Starts from the defaults, so every outcome except Loaded leaves them in values_. A missing file
// is reported without a warning.
SettingsFile::LoadStatus SettingsFile::Load() {
    values_ = Settings{};
    asidePath_.clear();
    std::string text;
    const ReadResult read = ReadRegularFile(path_, kMaxSettingsBytes, text);
    std::string problem;
    switch (read.status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::Missing:
            return status_ = LoadStatus::Missing;
        case ReadStatus::TooLarge:
            // Leaves problem set, which skips parsing and goes straight to moving the file aside.
            problem = read.message;
            break;
        case ReadStatus::NotRegular:
        case ReadStatus::NoPermission:
        case ReadStatus::Failed:
            Warn("settings: '" + path_ + "' " + read.message + "; using the defaults and not saving over it");
            // Held makes Save refuse, so a file that could not be read is not replaced by
            // defaults.
            return status_ = LoadStatus::Held;
    }
    if (problem.empty()) {
        Parsed parsed = Parse(text);
        if (parsed.problem.empty()) {
            for (const std::string& w : parsed.warnings)
                Warn("settings: '" + path_ + "': " + w + "; using the default");
            values_ = std::move(parsed.settings);
            return status_ = LoadStatus::Loaded;
        }
        problem = parsed.problem;
    }
    std::string aside;
    // An empty answer means the file was moved. Otherwise it is still in place, and the status
    // becomes Held to protect it from Save.
    if (const std::string why = KeepAside(path_, aside); !why.empty()) {
        Warn("settings: '" + path_ + "' " + problem + " and cannot be kept aside (" + why +
             "); using the defaults and not saving over it");
        return status_ = LoadStatus::Held;
    }
    asidePath_ = aside;
    Warn("settings: '" + path_ + "' " + problem + "; kept aside as '" + aside + "'; using the defaults");
    return status_ = LoadStatus::SetAside;
}

bool SettingsFile::Save(std::string* error) {
    std::string local;
    // Lets the code below fill in err whether or not the caller passed a string.
    std::string& err = error ? *error : local;
    if (status_ == LoadStatus::Held) {
        err = "settings file '" + path_ + "' is left as it was found";
        return false;
    }
    const fs::path target(path_);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    // The result in ec is not checked: if the folder is still missing, the open below fails and
    // reports it.
    fs::create_directories(dir, ec);
    // Sits in the same folder as the target, because rename replaces a file atomically only within
    // one file system. The process id and counter keep names apart between processes and between
    // saves.
    const std::string tmp = path_ + ".tmp-" + std::to_string(static_cast<long long>(::getpid())) + "-" +
                            std::to_string(++tmpCounter_);
    // O_EXCL makes the open fail if the name is already taken, instead of writing into that file.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = "cannot write '" + tmp + "': " + ErrnoText(errno);
        return false;
    }
    const std::string text = Serialize(values_);
    size_t done = 0;
    bool ok = true;
    // write may take only part of the text, so the loop resumes at done; a call interrupted by a
    // signal is simply repeated.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int e = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        err = "cannot save '" + path_ + "': " + ErrnoText(ok ? errno : e);
        ::unlink(tmp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. A failure here is ignored, as the new
    // file is already in place.
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
    // After a missing or set-aside file, the store on disk now matches values_.
    if (status_ != LoadStatus::Loaded) status_ = LoadStatus::Loaded;
    return true;
}

}  // namespace zs
