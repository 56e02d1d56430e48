#pragma once
// Where accounts, sessions and players' data are kept: SQLite (embedded and zstreet-cloud) or
// PostgreSQL (zstreet-cloud). Every query is a prepared statement with bound values. All
// methods are thread-safe; a failure of the database throws StoreError.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/services/ServiceTypes.h"

namespace zs::cloud {

/// The database failed (cannot be opened, is not a database, disk full, connection lost). The
/// message names the store and the cause, never a stored value.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StoredAccount {
    int64_t id = 0;
    std::string userName;
    std::string passwordHash;
};

/// Times are seconds since 1970 as the caller's clock gives them.
class AccountStore {
  public:
    virtual ~AccountStore() = default;

    /// Creates an account; nullopt when one with the same `nameKey` exists.
    virtual std::optional<int64_t> CreateAccount(const std::string& nameKey, const std::string& userName,
                                                 const std::string& passwordHash, int64_t now) = 0;
    virtual std::optional<StoredAccount> FindAccount(const std::string& nameKey) = 0;
    virtual void SetPasswordHash(int64_t accountId, const std::string& passwordHash) = 0;

    /// Stores a session under the hash of its token, and drops the account's expired sessions.
    virtual void AddSession(int64_t accountId, const std::string& tokenHash, int64_t expiresAt,
                            int64_t now) = 0;
    /// The account of the session with this token hash, when it has not expired at `now`.
    virtual std::optional<int64_t> SessionAccount(const std::string& tokenHash, int64_t now) = 0;
    /// Ends a session; false when there was none.
    virtual bool EndSession(const std::string& tokenHash) = 0;

    /// Deletes the account with its sessions and data; false when there was none.
    virtual bool DeleteAccount(int64_t accountId) = 0;

    enum class SaveStatus { Saved, NoAccount, TooLarge };
    /// Writes every item in one transaction, keeping the account's other items; when the data
    /// would then exceed `maxBytes` (keys and values) or `maxItems` keys, nothing is written.
    virtual SaveStatus SaveItems(int64_t accountId, const CloudData& items, std::size_t maxBytes,
                                 std::size_t maxItems) = 0;
    /// Every item of the account.
    virtual CloudData LoadItems(int64_t accountId) = 0;

    /// "sqlite:PATH" or "postgresql://host:port/db", for messages (never with a password).
    virtual std::string Describe() const = 0;
};

}  // namespace zs::cloud
