#pragma once
// The SQLite account store: one database file in WAL mode with synchronous=FULL, so that a
// change is on disk before it is acknowledged. A small pool of connections lets several server
// threads read at once; SQLite serialises the writers.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/AccountStore.h"

namespace zs::cloud {

class SqliteStore : public AccountStore {
  public:
    /// The schema version this build writes; a database of a later one is refused.
    static constexpr int kSchemaVersion = 1;

    /// Opens the database at `path` (created when missing; ":memory:" keeps it in memory, with one
    /// connection) and makes its tables. Throws StoreError when the file cannot be opened, is not
    /// a database, or was written by a later version; the file is then left as it was.
    explicit SqliteStore(std::string path, int connections = 1);
    ~SqliteStore() override;

    std::optional<int64_t> CreateAccount(const std::string& nameKey, const std::string& userName,
                                         const std::string& passwordHash, int64_t now) override;
    std::optional<StoredAccount> FindAccount(const std::string& nameKey) override;
    void SetPasswordHash(int64_t accountId, const std::string& passwordHash) override;
    void AddSession(int64_t accountId, const std::string& tokenHash, int64_t expiresAt, int64_t now) override;
    std::optional<int64_t> SessionAccount(const std::string& tokenHash, int64_t now) override;
    bool EndSession(const std::string& tokenHash) override;
    bool DeleteAccount(int64_t accountId) override;
    SaveStatus SaveItems(int64_t accountId, const CloudData& items, std::size_t maxBytes,
                         std::size_t maxItems) override;
    CloudData LoadItems(int64_t accountId) override;
    std::string Describe() const override { return "sqlite:" + path_; }

    struct Connection;

  private:
    class Lease;
    Connection& Acquire();
    void Release(Connection& c);

    const std::string path_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<Connection*> free_;
    // SQLite takes one writer at a time and makes the others back off in sleeps of up to 100 ms;
    // writers of this process queue here instead. Readers never wait (WAL).
    std::mutex writer_;
};

}  // namespace zs::cloud
