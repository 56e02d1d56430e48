/*
 * Keeps named integers in memory and persists them as a small versioned JSON file. Load reads and
 * parses the file, then settles on a status that later decides whether Save may replace what is on
 * disk. Integer entries that fit an int go to `values_`; other entries go to `kept_` as JSON text,
 * so a save writes them back. Setters and deletes touch memory and mark `dirty_`; the disk changes
 * at Save, which the destructor also calls when changes are pending. An empty path makes the store
 * memory-only.
 */
#include "platform/prefs/Prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/JsonDepth.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace zs {

namespace fs = std::filesystem;

namespace {

// Parse accepts exactly this number and Serialize writes it, so raising it alone makes Load set
// existing stores aside as unsupported.
constexpr int kVersion = 1;
// Temporary files of a flush are "<store>.tmp-<pid>-<n>": unique per writer, and the pid tells a
// later load whether the writer is gone.
constexpr std::string_view kTmpInfix = ".tmp";

std::string ErrnoText(int e) { return std::strerror(e); }

// A byte of 0x80 or above fails the plain test whether char is signed or not. The replace handler
// matters on the slow path: without it, dump throws on a key that is not valid UTF-8.
void AppendQuoted(std::string& out, std::string_view s) {
    // Plain ASCII keys (all of the game's) need no escaping; the rest go through the JSON writer.
    const bool plain = std::all_of(s.begin(), s.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out += s;
        out += '"';
    } else {
        out += nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

/// Up to three keys for a message, each cut short, e.g. `"b", "c" and 4 more`.
std::string SomeKeys(const Prefs::Kept& kept) {
    std::string out;
    int shown = 0;
    for (auto& [k, v] : kept) {
        // With seven kept entries, three are listed and the fourth pass appends "and 4 more".
        if (shown == 3) {
            out += " and " + std::to_string(kept.size() - 3) + " more";
            break;
        }
        if (shown++) out += ", ";
        // The cut counts bytes and may split a UTF-8 character; AppendQuoted then replaces the
        // broken tail.
        AppendQuoted(out, k.size() > 40 ? k.substr(0, 40) + "..." : k);
    }
    return out;
}

// A bare file name has no parent path, so "prefs.json" gives "." and "a/prefs.json" gives "a"; an
// empty folder name could not be created or opened.
fs::path FolderOf(const std::string& path) {
    const fs::path target(path);
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool MakeFolder(const fs::path& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Success is judged by `ec`, because create_directories also returns false when the folder
    // already exists.
    if (ec) {
        *error = "cannot create the folder '" + dir.string() + "': " + ec.message();
        return false;
    }
    return true;
}

/// Creates a new temporary file beside the store; returns its descriptor, or -1 with `error` set.
int CreateTemporary(const std::string& path, std::string& tmp, std::string* error) {
    // The temporary shares the store's folder because rename replaces a file atomically only
    // within one filesystem.
    const std::string stem = path + std::string(kTmpInfix) + "-" + std::to_string(::getpid()) + "-";
    for (int n = 1; n < 1000; ++n) {
        tmp = stem + std::to_string(n);
        // O_EXCL makes the open fail on a name that exists, so a file another writer is still
        // filling is never reused. EEXIST moves on to the next number, up to 999; another error
        // would recur for each name and ends the search.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            *error = "cannot create a file in '" + FolderOf(path).string() + "': " + ErrnoText(errno);
            return -1;
        }
    }
    *error = "no free temporary name beside '" + path + "'";
    return -1;
}

// write may accept only part of the text, so the loop drops what was taken and goes on with the
// rest. A signal that interrupts it is retried; on another failure errno is left for the caller to
// report.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

Prefs::Prefs(std::string path, Log* log, Trace* trace) : path_(std::move(path)), log_(log), trace_(trace) {}

// The log and trace passed to the constructor must outlive this object, since the save here may
// use both. A failure can only be logged, as there is no caller to return it to.
Prefs::~Prefs() {
    if (dirty_) Save();
}

bool Prefs::Traced() const { return trace_ && trace_->enabled(); }

// The log call comes first because the text is then moved into `loadMessage_`, which is filled
// even without a log.
void Prefs::Warn(std::string text) {
    if (log_) log_->Warning(text);
    loadMessage_ = std::move(text);
}

// A key held in `kept_` is not looked at here, so it yields the default, just as HasKey reports it
// absent.
int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::SetInt(std::string_view key, int value) {
    // Setting a key replaces its preserved non-integer entry. This keeps a key out of both maps at
    // once, which the merge in Serialize relies on.
    if (auto k = kept_.find(key); k != kept_.end()) {
        kept_.erase(k);
        dirty_ = true;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
        // Storing the value a key already has leaves `dirty_` alone, so it causes no write at
        // destruction.
        dirty_ = true;
    } else if (it->second != value) {
        it->second = value;
        dirty_ = true;
    }
    if (Traced()) trace_->Emit("prefs.set", {{"key", key}, {"value", value}});
}

void Prefs::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
    if (auto k = kept_.find(key); k != kept_.end()) {
        kept_.erase(k);
        dirty_ = true;
    }
    if (Traced()) trace_->Emit("prefs.delete", {{"key", key}});
}

void Prefs::DeleteAll() {
    if (!values_.empty() || !kept_.empty()) {
        values_.clear();
        kept_.clear();
        dirty_ = true;
    }
    if (Traced()) trace_->Emit("prefs.delete_all");
}

// ---- the file format -------------------------------------------------------------------------

Prefs::Parsed Prefs::Parse(std::string_view text) {
    // The first failed check fills `problem`, worded to follow "store '<path>' " in the message
    // SetAside builds. A non-empty `problem` means the maps are empty.
    Parsed out;
    // The parser itself copes with deep nesting, but everything that walks the value afterwards
    // (copies, dumps) recurses: refuse it before it is built.
    if (JsonNestingDepth(text) < 0) {
        out.problem = "is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return out;
    }
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // The order of these tests matters: indexing a const JSON object with a missing key is
    // undefined, so contains comes before each lookup. A version of 1.0 is a float and counts as
    // no version number, while -1 is an integer and is reported as unsupported.
    if (doc.is_discarded())
        out.problem = "is not valid JSON";
    else if (!doc.is_object())
        out.problem = "is not a JSON object";
    else if (!doc.contains("version") || !doc["version"].is_number_integer())
        out.problem = "has no version number";
    else if (!doc["version"].is_number_unsigned() || doc["version"].get<unsigned long long>() != kVersion)
        out.problem = "has unsupported version " + doc["version"].dump();
    else if (!doc.contains("values") || !doc["values"].is_object())
        out.problem = "has no values object";
    if (!out.problem.empty()) return out;

    for (auto& [key, v] : doc["values"].items()) {
        bool fits = false;
        // Non-negative numbers are parsed as unsigned and negative ones as signed, so each needs
        // its own range test. 2147483647 becomes a value, while 2147483648, 1.0 and "5" in quotes
        // go to `kept`.
        if (v.is_number_unsigned())
            fits = v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
        else if (v.is_number_integer())
            fits = v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
        if (fits)
            out.values[key] = v.get<int>();
        else
            out.kept[key] = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return out;
}

std::string Prefs::Serialize(const Values& values, const Kept& kept) {
    std::string out = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    // Only an estimate to avoid regrowth: an entry needs at most 21 bytes beyond its key
    // (separator and indent 6, quotes 2, colon and space 2, number 11). Escaped keys may exceed
    // it, and the string then grows.
    size_t size = out.size() + 16;
    for (auto& [k, v] : values) size += k.size() + 24;
    for (auto& [k, v] : kept) size += k.size() + v.size() + 12;
    out.reserve(size);
    bool first = true;
    // The longest int, -2147483648, takes 11 characters and a terminator.
    char num[16];
    auto entry = [&](const std::string& k) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendQuoted(out, k);
        out += ": ";
    };
    // Both maps are sorted and their keys never overlap: merge them in key order.
    auto v = values.begin();
    auto k = kept.begin();
    while (v != values.end() || k != kept.end()) {
        // For values a and c with a kept b, this takes a, then b from the other branch, then c.
        // Once one map runs out, the other is drained.
        if (k == kept.end() || (v != values.end() && v->first < k->first)) {
            entry(v->first);
            out.append(num, static_cast<size_t>(std::snprintf(num, sizeof num, "%d", v->second)));
            ++v;
        } else {
            entry(k->first);
            // The kept text is already JSON, so quoting it again would change the entry.
            out += k->second;
            ++k;
        }
    }
    // With no entries the brace closes on the same line, giving "values": {}.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

// ---- loading ---------------------------------------------------------------------------------

Prefs::LoadStatus Prefs::Load() {
    // Loading starts from nothing, so unsaved changes are dropped and messages from an earlier
    // load do not linger.
    values_.clear();
    kept_.clear();
    dirty_ = false;
    asidePath_.clear();
    loadMessage_.clear();
    holdReason_.clear();
    if (path_.empty()) return status_ = LoadStatus::Empty;
    RemoveStaleTemporaries();

    std::string text;
    const ReadResult read = ReadRegularFile(path_, kMaxStoreBytes, text);
    switch (read.status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::Missing:
            return status_ = LoadStatus::Empty;  // first run
        case ReadStatus::TooLarge:
            return SetAside(read.message);  // no store of ours is that large
        case ReadStatus::NotRegular:
        case ReadStatus::NoPermission:
        case ReadStatus::Failed:
            return Hold(read.message);  // not known to be damaged: leave it to the player
    }

    Parsed parsed = Parse(text);
    if (!parsed.problem.empty()) return SetAside(parsed.problem);
    values_ = std::move(parsed.values);
    kept_ = std::move(parsed.kept);
    if (!kept_.empty())
        Warn("prefs: store '" + path_ + "': " + std::to_string(kept_.size()) +
             (kept_.size() == 1 ? " entry is" : " entries are") + " not a 32-bit integer (" +
             SomeKeys(kept_) + "); kept in the file as they are and read as absent");
    return status_ = LoadStatus::Loaded;
}

Prefs::LoadStatus Prefs::SetAside(const std::string& problem) {
    std::string aside;
    // An empty result from KeepAside means the copy was made. Otherwise the store is held, which
    // makes MayWrite refuse to replace it.
    if (const std::string why = KeepAside(path_, aside); !why.empty())
        // Starting over in memory is fine; writing over the only copy is not.
        return Hold(problem + " and cannot be kept aside (" + why + ")");
    asidePath_ = aside;
    Warn("prefs: store '" + path_ + "' " + problem + "; kept aside as '" + aside +
         "'; starting with no saved progress");
    return status_ = LoadStatus::SetAside;
}

Prefs::LoadStatus Prefs::Hold(const std::string& reason) {
    // MayWrite quotes this reason in each later refusal.
    holdReason_ = reason;
    Warn("prefs: store '" + path_ + "' " + reason + "; it is left as it is and not saved over");
    return status_ = LoadStatus::Held;
}

void Prefs::RemoveStaleTemporaries() const {
    const fs::path target(path_);
    const std::string prefix = target.filename().string() + std::string(kTmpInfix);
    std::error_code ec;
    fs::directory_iterator it(FolderOf(path_), ec), end;
    // A folder that cannot be listed ends the loop quietly; cleanup is optional and does not
    // affect the load.
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        bool stale = name.size() == prefix.size();  // the fixed name of earlier versions
        if (name.size() > prefix.size() + 1 && name[prefix.size()] == '-') {
            // "<pid>-<n>": stale once no process has that pid.
            long long pid = 0;
            size_t i = prefix.size() + 1;
            // The bound on `pid` stops the loop before long digit runs can overflow; leftover
            // digits then fail the '-' test below.
            for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < INT_MAX; ++i)
                pid = pid * 10 + (name[i] - '0');
            // Signal 0 delivers nothing and only checks that the process exists. For
            // "prefs.json.tmp-4321-2" the file goes only if 4321 gives ESRCH; EPERM means it is
            // running under another user. A pid of 0 is excluded because kill would take it as the
            // caller's own process group.
            stale = i < name.size() && name[i] == '-' && pid > 0 && pid <= INT_MAX &&
                    ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        }
        std::error_code rm;
        if (stale) fs::remove(it->path(), rm);
    }
}

// ---- saving ----------------------------------------------------------------------------------

bool Prefs::MayWrite(std::string* reason) const {
    switch (status_) {
        case LoadStatus::NotLoaded:
            *reason = "the store '" + path_ + "' was never loaded, so it is not saved over";
            return false;
        case LoadStatus::Held:
            *reason = "the store '" + path_ + "' " + holdReason_ + ", so it is not saved over";
            return false;
        // Empty, Loaded and SetAside may write: nothing was there, it was read, or the damaged
        // file was kept under another name.
        default:
            return true;
    }
}

bool Prefs::CanSave(std::string* reason) const {
    if (path_.empty()) return true;
    // The folder first: when it takes no files, that is what the player has to mend.
    std::string why, tmp;
    int fd = -1;
    // Creating and removing a real temporary tests the folder the same way WriteFile will use it,
    // and may create the folder as a side effect.
    const bool ok = MakeFolder(FolderOf(path_), &why) && (fd = CreateTemporary(path_, tmp, &why)) >= 0;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
    }
    if (ok && MayWrite(&why)) return true;
    if (reason) *reason = why;
    lastSaveError_ = SaveFailureLine(why);  // the caller tells; flushes failing alike add nothing
    return false;
}

bool Prefs::Save() {
    if (Traced()) trace_->Emit("prefs.flush");
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    // On failure `dirty_` stays set, so a later Save or the destructor tries again.
    if (!MayWrite(&error) || !WriteFile(&error)) {
        ReportSaveFailure(error);
        return false;
    }
    // A remembered error means the last failure was reported, so the recovery is announced once
    // and the same error can be logged anew later.
    if (!lastSaveError_.empty()) {
        if (log_) log_->Info("prefs: saved '" + path_ + "' again");
        lastSaveError_.clear();
    }
    dirty_ = false;
    return true;
}

std::string Prefs::SaveFailureLine(const std::string& error) const {
    return "prefs: cannot save '" + path_ + "': " + error;
}

void Prefs::ReportSaveFailure(const std::string& error) {
    std::string line = SaveFailureLine(error);
    if (line == lastSaveError_) return;  // said already; every flush of a session would repeat it
    if (log_) log_->Error(line);
    lastSaveError_ = std::move(line);
}

bool Prefs::WriteFile(std::string* error) const {
    const fs::path dir = FolderOf(path_);
    if (!MakeFolder(dir, error)) return false;

    // Write the whole new store beside the old one and make it durable before it replaces the
    // old file, so a crash at any point leaves one complete store under `path_`.
    std::string tmp;
    const int fd = CreateTemporary(path_, tmp, error);
    if (fd < 0) return false;
    const std::string text = Serialize(values_, kept_);
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno. The descriptor is closed even after a failed
    // write, and a close error counts only if nothing failed earlier.
    int e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        *error = "cannot write a new store in '" + dir.string() + "': " + ErrnoText(e);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        *error = "cannot replace the store: " + ErrnoText(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself lives in the directory; sync it so the new name survives a power loss.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new store is already in place here, so a failed directory sync is only a warning and the
    // save still succeeds. EINVAL is passed over because some filesystems do not support syncing a
    // directory.
    if (dfd >= 0) {
        if (::fsync(dfd) != 0 && errno != EINVAL && log_)
            log_->Warning("prefs: cannot sync directory '" + dir.string() + "': " + ErrnoText(errno));
        ::close(dfd);
    }
    return true;
}

}  // namespace zs
