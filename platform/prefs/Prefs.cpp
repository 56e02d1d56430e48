#include "platform/prefs/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace zs {

namespace fs = std::filesystem;

namespace {

constexpr int kVersion = 1;

std::string ErrnoText(int e) { return std::strerror(e); }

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

std::string Quoted(std::string_view s) {
    std::string out;
    AppendQuoted(out, s);
    return out;
}

/// The store as text: version first, then the values in key order, one per line.
std::string Serialize(const std::map<std::string, int, std::less<>>& values) {
    std::string out = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    size_t size = out.size() + 16;
    for (auto& [k, v] : values) size += k.size() + 24;
    out.reserve(size);
    bool first = true;
    char num[16];
    for (auto& [k, v] : values) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendQuoted(out, k);
        out += ": ";
        out.append(num, static_cast<size_t>(std::snprintf(num, sizeof num, "%d", v)));
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

}  // namespace

Prefs::Prefs(std::string path, Log* log, Trace* trace) : path_(std::move(path)), log_(log), trace_(trace) {
    if (!path_.empty()) Load();
}

Prefs::~Prefs() {
    if (dirty_) Save();
}

void Prefs::Error(const std::string& text) const {
    if (log_) log_->Error(text);
}

bool Prefs::Traced() const { return trace_ && trace_->enabled(); }

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
        dirty_ = true;
    } else if (it->second != value) {
        it->second = value;
        dirty_ = true;
    }
    if (Traced()) trace_->Emit("prefs.set", {{"key", key}, {"value", value}});
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
    if (Traced()) trace_->Emit("prefs.delete", {{"key", key}});
}

void Prefs::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
    if (Traced()) trace_->Emit("prefs.delete_all");
}

bool Prefs::Save() {
    if (Traced()) trace_->Emit("prefs.flush");
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!WriteFile(&error)) {
        Error("prefs: cannot save '" + path_ + "': " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

bool Prefs::WriteFile(std::string* error) const {
    const fs::path target(path_);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        *error = "cannot create directory '" + dir.string() + "': " + ec.message();
        return false;
    }

    // Write the whole new store beside the old one and make it durable before it replaces the
    // old file, so a crash at any point leaves one complete store under `path_`.
    const std::string tmp = path_ + ".tmp";
    const std::string text = Serialize(values_);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        *error = "cannot create '" + tmp + "': " + ErrnoText(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = ok && std::fflush(f) == 0;
    ok = ok && ::fsync(::fileno(f)) == 0;
    int e = errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        *error = "cannot write '" + tmp + "': " + ErrnoText(e);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        *error = "cannot replace the store with '" + tmp + "': " + ErrnoText(errno);
        std::remove(tmp.c_str());
        return false;
    }
    // The rename itself lives in the directory; sync it so the new name survives a power loss.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        if (::fsync(dfd) != 0 && errno != EINVAL && log_)
            log_->Warning("prefs: cannot sync directory '" + dir.string() + "': " + ErrnoText(errno));
        ::close(dfd);
    }
    return true;
}

bool Prefs::Load() {
    // A leftover from a flush that never finished; the store file itself is still whole.
    std::error_code ec;
    fs::remove(path_ + ".tmp", ec);

    std::FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR) return true;  // first run
        MoveAside("cannot be read: " + ErrnoText(e));
        return false;
    }
    std::string text;
    char buf[1 << 14];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    const bool readFailed = std::ferror(f) != 0;
    const int e = errno;
    std::fclose(f);
    if (readFailed) {
        MoveAside("cannot be read: " + ErrnoText(e));
        return false;
    }

    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::string problem;
    if (doc.is_discarded())
        problem = "is not valid JSON";
    else if (!doc.is_object())
        problem = "is not a JSON object";
    else if (!doc.contains("version") || !doc["version"].is_number_integer())
        problem = "has no version";
    else if (doc["version"].get<long long>() != kVersion)
        problem = "has unsupported version " + doc["version"].dump();
    else if (!doc.contains("values") || !doc["values"].is_object())
        problem = "has no values object";
    if (!problem.empty()) {
        MoveAside(problem);
        return false;
    }

    for (auto& [key, v] : doc["values"].items()) {
        bool fits = false;
        if (v.is_number_unsigned())
            fits = v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
        else if (v.is_number_integer())
            fits = v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
        if (!fits) {
            Error("prefs: '" + path_ + "': value of key " + Quoted(key) + " is not a 32-bit integer (" +
                  v.dump() + "); skipped");
            continue;
        }
        values_[key] = v.get<int>();
    }
    return true;
}

void Prefs::MoveAside(const std::string& reason) {
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = path_ + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (std::rename(path_.c_str(), aside.c_str()) == 0) {
            Error("prefs: store '" + path_ + "' " + reason + "; moved to '" + aside + "', starting empty");
        } else {
            Error("prefs: store '" + path_ + "' " + reason + "; cannot move it aside: " + ErrnoText(errno) +
                  "; starting empty");
        }
        return;
    }
    Error("prefs: store '" + path_ + "' " + reason + "; no free name to move it aside; starting empty");
}

}  // namespace zs
