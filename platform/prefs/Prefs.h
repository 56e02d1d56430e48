#pragma once
// The persistent integer preference store. Writes are visible at once; Save (flush) makes them
// durable by writing a new file beside the old one and renaming it over, so a crash at any point
// leaves either the old or the new store on disk, never a mix.
//
// Nothing the store cannot read is lost: a damaged file is kept aside under a new name, a file
// that cannot be read at all is left alone and never written over, and entries that are not
// 32-bit integers stay in the file as they are.
#include <map>
#include <string>
#include <string_view>

namespace zs {

class Log;
class Trace;

class Prefs {
  public:
    using Values = std::map<std::string, int, std::less<>>;
    /// Entries of the file that are not 32-bit integers: key -> the value as JSON text.
    using Kept = std::map<std::string, std::string, std::less<>>;

    /// What Load found.
    enum class LoadStatus {
        NotLoaded,  ///< Load has not run: nothing is saved over the file yet
        Empty,      ///< no store file yet (or the store is in memory only)
        Loaded,     ///< the file was read
        SetAside,   ///< the file was damaged and moved to asidePath(); the store starts empty
        Held,       ///< the file could not be read or moved aside: it is left as it is, never
                    ///< written over, and the store starts empty in memory
    };

    /// A store kept in the file `path`; an empty path keeps it in memory only. Nothing is read
    /// until Load, so that the owner can set up its log and trace first.
    Prefs(std::string path, Log* log, Trace* trace);
    ~Prefs();  // an orderly shutdown flushes

    /// Reads the file, replacing what the store holds. Problems with the file are logged as one
    /// warning line each (loadMessage()); the store is usable whatever the outcome.
    LoadStatus Load();
    LoadStatus loadStatus() const { return status_; }
    /// Where a damaged store was moved (SetAside), else empty.
    const std::string& asidePath() const { return asidePath_; }
    /// The warning Load logged about the file, or empty.
    const std::string& loadMessage() const { return loadMessage_; }
    /// Whether a flush can succeed: false with `reason` set when the file is held or the
    /// folder takes no new files. Creates the folder when it is missing, as a flush would.
    /// The caller reports a failure: later flushes that fail the same way log nothing more.
    bool CanSave(std::string* reason) const;

    int GetInt(std::string_view key, int defaultValue) const;
    /// Absent keys read as 0.
    int GetInt(std::string_view key) const { return GetInt(key, 0); }
    bool HasKey(std::string_view key) const;
    /// Also replaces a kept entry of the same key.
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    /// Deletes every key, kept entries included.
    void DeleteAll();
    /// Flush. Returns false (and logs) if the file could not be written; the values stay in memory.
    /// A failure is logged once while it repeats; the next success after it is logged as info.
    /// Keys are stored as UTF-8 text (invalid sequences are replaced).
    bool Save();

    const Values& entries() const { return values_; }
    const Kept& keptEntries() const { return kept_; }
    const std::string& path() const { return path_; }
    bool dirty() const { return dirty_; }

    /// The file format apart from the disk, for the loader and its fuzz target.
    struct Parsed {
        Values values;
        Kept kept;
        std::string problem;  ///< empty, or why the text is not a store ("is not valid JSON")
    };
    static Parsed Parse(std::string_view text);
    /// Version first, then every entry in key order, one per line.
    static std::string Serialize(const Values& values, const Kept& kept);

  private:
    LoadStatus SetAside(const std::string& problem);
    LoadStatus Hold(const std::string& reason);
    void Warn(std::string text);
    /// Removes temporary files of flushes that never finished (their writer is gone).
    void RemoveStaleTemporaries() const;
    /// False with `reason` when the load state forbids writing over the file.
    bool MayWrite(std::string* reason) const;
    bool WriteFile(std::string* error) const;
    std::string SaveFailureLine(const std::string& error) const;
    void ReportSaveFailure(const std::string& error);
    bool Traced() const;
    std::string path_;
    Log* log_;
    Trace* trace_;
    Values values_;
    Kept kept_;
    LoadStatus status_ = LoadStatus::NotLoaded;
    std::string asidePath_;
    std::string loadMessage_;
    std::string holdReason_;
    mutable std::string lastSaveError_;  // the save failure told last, so it is told once
    bool dirty_ = false;
};

}  // namespace zs
