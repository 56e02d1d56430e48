#pragma once
// The persistent integer preference store. Writes are visible at once; Save (flush) makes them
// durable by writing a new file beside the old one and renaming it over, so a crash at any point
// leaves either the old or the new store on disk, never a mix.
#include <map>
#include <string>
#include <string_view>

namespace zs {

class Log;
class Trace;

class Prefs {
  public:
    /// Loads `path` if it exists; an empty path keeps the store in memory only. An unreadable
    /// or corrupt file is logged and moved aside, and the store starts empty.
    Prefs(std::string path, Log* log, Trace* trace);
    ~Prefs();  // an orderly shutdown flushes

    int GetInt(std::string_view key, int defaultValue) const;
    /// Absent keys read as 0.
    int GetInt(std::string_view key) const { return GetInt(key, 0); }
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Flush. Returns false (and logs) if the file could not be written; the values stay in memory.
    /// Keys are stored as UTF-8 text (invalid sequences are replaced).
    bool Save();

    const std::map<std::string, int, std::less<>>& entries() const { return values_; }
    const std::string& path() const { return path_; }
    bool dirty() const { return dirty_; }

  private:
    bool Load();
    /// Renames an unusable store file to "<path>.corrupt-<n>" (a fresh n) so no data is lost.
    void MoveAside(const std::string& reason);
    bool WriteFile(std::string* error) const;
    void Error(const std::string& text) const;
    bool Traced() const;
    std::string path_;
    Log* log_;
    Trace* trace_;
    std::map<std::string, int, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace zs
