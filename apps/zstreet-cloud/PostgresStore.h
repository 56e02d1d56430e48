#pragma once
// The PostgreSQL account store (libpq), for deployments that outgrow one machine: several server
// processes share one database. Every query is a statement prepared on each connection; a save
// locks the account's row so that concurrent saves cannot together pass the size limit.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/AccountStore.h"

namespace zcloud {

class PostgresStore : public zs::cloud::AccountStore {
  public:
    static constexpr int kSchemaVersion = 1;

    /// Connects `connections` times with the libpq connection string or URI `conninfo` and makes
    /// the tables (serialised across processes by an advisory lock). Throws StoreError.
    PostgresStore(const std::string& conninfo, int connections);
    ~PostgresStore() override;

    std::optional<int64_t> CreateAccount(const std::string& nameKey, const std::string& userName,
                                         const std::string& passwordHash, int64_t now) override;
    std::optional<zs::cloud::StoredAccount> FindAccount(const std::string& nameKey) override;
    void SetPasswordHash(int64_t accountId, const std::string& passwordHash) override;
    void AddSession(int64_t accountId, const std::string& tokenHash, int64_t expiresAt, int64_t now) override;
    std::optional<int64_t> SessionAccount(const std::string& tokenHash, int64_t now) override;
    bool EndSession(const std::string& tokenHash) override;
    bool DeleteAccount(int64_t accountId) override;
    SaveStatus SaveItems(int64_t accountId, const zs::CloudData& items, std::size_t maxBytes,
                         std::size_t maxItems) override;
    zs::CloudData LoadItems(int64_t accountId) override;
    std::string Describe() const override { return describe_; }

    struct Connection;

  private:
    class Lease;
    Connection& Acquire();
    void Release(Connection& c);

    std::string conninfo_;
    std::string describe_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<Connection*> free_;
};

}  // namespace zcloud
