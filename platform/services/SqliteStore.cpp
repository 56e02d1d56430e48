/*
 * Keeps accounts, sessions and per-account items in SQLite, through statements prepared once per
 * connection. A public method leases a connection, binds and steps a Query on it, and copies the
 * results out before giving both back. Methods that change data first take the writer lock, and
 * those that need several statements wrap them in a Transaction, which rolls back unless
 * committed. The guards rely on their order of declaration: on the way out the Query is reset
 * first, then an open Transaction rolls back, then the connection is returned, and the writer lock
 * is released last.
 */
#include "platform/services/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>

namespace zs::cloud {

namespace {

// Each value indexes both kSql and a connection's stmts, so the order here must match the order of
// the SQL texts below.
enum Stmt {
    kCreateAccount,
    kFindAccount,
    kSetHash,
    kAddSession,
    kDropExpired,
    kSessionAccount,
    kEndSession,
    kAccountExists,
    kDeleteItems,
    kDeleteSessions,
    kDeleteAccount,
    kUpsertItem,
    kRecordSize,
    kLoadItems,
    kBegin,
    kCommit,
    kRollback,
    kStmtCount
};

constexpr const char* kSql[kStmtCount] = {
    "INSERT INTO accounts(name_key, user_name, password_hash, created_at) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(name_key) DO NOTHING",
    "SELECT id, user_name, password_hash FROM accounts WHERE name_key = ?1",
    "UPDATE accounts SET password_hash = ?2 WHERE id = ?1",
    "INSERT INTO sessions(token_hash, account_id, expires_at) VALUES(?1, ?2, ?3)",
    "DELETE FROM sessions WHERE account_id = ?1 AND expires_at <= ?2",
    "SELECT account_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2",
    "DELETE FROM sessions WHERE token_hash = ?1",
    "SELECT 1 FROM accounts WHERE id = ?1",
    "DELETE FROM items WHERE account_id = ?1",
    "DELETE FROM sessions WHERE account_id = ?1",
    "DELETE FROM accounts WHERE id = ?1",
    "INSERT INTO items(account_id, key, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(account_id, key) DO UPDATE SET value = excluded.value",
    "SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0), COUNT(*) "
    "FROM items WHERE account_id = ?1",
    "SELECT key, value FROM items WHERE account_id = ?1 ORDER BY key",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// Runs on each open. IF NOT EXISTS leaves existing tables as they are, so editing a column here
// does not change a database that already has the table.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    "  id INTEGER PRIMARY KEY,"
    "  name_key TEXT NOT NULL UNIQUE,"
    "  user_name TEXT NOT NULL,"
    "  password_hash TEXT NOT NULL,"
    "  created_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS sessions ("
    "  token_hash TEXT PRIMARY KEY,"
    "  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    "  expires_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(account_id);"
    "CREATE TABLE IF NOT EXISTS items ("
    "  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    "  key TEXT NOT NULL,"
    "  value TEXT NOT NULL,"
    "  PRIMARY KEY (account_id, key));";

}  // namespace

struct SqliteStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmts[kStmtCount] = {};
    std::string where;

    // Also cleans up after a constructor that threw halfway: finalizing a null statement and
    // closing a null handle do nothing. Statements go first, as they belong to the connection.
    ~Connection() {
        for (sqlite3_stmt* s : stmts) sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }

    // Reads the connection's latest error, so call it before another SQLite call on the same
    // handle replaces the message.
    [[noreturn]] void Fail(const std::string& what) const {
        throw StoreError(where + ": " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
    }

    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot set up the database");
    }

    /// The single text value of a one-row statement such as a PRAGMA.
    std::string Scalar(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) Fail("cannot read the database");
        std::string out;
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW && sqlite3_column_text(s, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read the database");
        return out;
    }
};

namespace {

/// One use of a prepared statement: binds, steps, and resets it when it goes out of scope.
class Query {
  public:
    Query(SqliteStore::Connection& c, Stmt which) : c_(c), s_(c.stmts[which]) {}
    ~Query() {
        // A statement left mid-row would keep its read snapshot open, and SQLite refuses new
        // bindings until it is reset. Reset keeps the old bindings, hence the separate clear.
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    // Parameters count from 1, while the result columns read by Int and Text count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive this call.
    Query& Bind(int i, std::string_view text) {
        if (sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            c_.Fail("cannot bind a value");
        return *this;
    }
    Query& Bind(int i, int64_t v) {
        if (sqlite3_bind_int64(s_, i, v) != SQLITE_OK) c_.Fail("cannot bind a value");
        return *this;
    }
    /// True with a row to read, false when done.
    bool Step() {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        c_.Fail("query failed");
    }
    void Run() {
        while (Step()) {
        }
    }
    int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
    std::string Text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
        // Taking the byte count keeps text that contains a zero byte whole; a NULL column reads as
        // an empty string.
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s_, col))) : std::string();
    }
    // Counts rows of the connection's last finished INSERT, UPDATE or DELETE, so read it before
    // running another one.
    int Changes() const { return sqlite3_changes(c_.db); }

  private:
    SqliteStore::Connection& c_;
    sqlite3_stmt* s_;
};

/// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception or without Commit().
class Transaction {
  public:
    // IMMEDIATE takes the write lock at once, so what the transaction reads cannot be changed by
    // another writer before it commits.
    explicit Transaction(SqliteStore::Connection& c) : c_(c) { Query(c_, kBegin).Run(); }
    ~Transaction() {
        // Uses plain sqlite3_exec and ignores the result, because a destructor must not throw. If
        // COMMIT itself threw, open_ is still true and the rollback runs here.
        if (open_) sqlite3_exec(c_.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Query(c_, kCommit).Run();
        open_ = false;
    }

  private:
    SqliteStore::Connection& c_;
    bool open_ = true;
};

}  // namespace

// Holds one pooled connection for a scope; the constructor blocks while none is free. Declare it
// before any Query or Transaction that uses it, so that they finish before another thread can get
// the connection.
class SqliteStore::Lease {
  public:
    explicit Lease(SqliteStore& store) : store_(store), c_(store.Acquire()) {}
    ~Lease() { store_.Release(c_); }
    Connection& operator*() const { return c_; }

  private:
    SqliteStore& store_;
    Connection& c_;
};

SqliteStore::SqliteStore(std::string path, int connections) : path_(std::move(path)) {
    if (path_ == ":memory:") connections = 1;  // each connection would see a database of its own
    connections = std::max(1, connections);
    for (int i = 0; i < connections; ++i) {
        auto c = std::make_unique<Connection>();
        c->where = "sqlite:" + path_;
        // NOMUTEX drops SQLite's own locking of the connection, which works because a Lease gives
        // it to one thread at a time.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path_.c_str(), &c->db, flags, nullptr) != SQLITE_OK) c->Fail("cannot open");
        sqlite3_extended_result_codes(c->db, 1);
        // Waits up to 10 seconds for a lock held elsewhere, such as by another process, before a
        // statement fails as busy.
        sqlite3_busy_timeout(c->db, 10000);
        if (i == 0) {
            // Reading the version first tells a file that is not a database from one that is.
            const int version = std::stoi("0" + c->Scalar("PRAGMA user_version"));
            if (version > kSchemaVersion)
                throw StoreError(c->where + ": written by a later version of zstreet (schema " +
                                 std::to_string(version) + ")");
            const std::string mode = c->Scalar("PRAGMA journal_mode=WAL");
            if (mode != "wal" && mode != "memory") c->Fail("cannot switch to WAL mode (" + mode + ")");
        }
        // These settings belong to the connection and not the file, so each one needs them. They
        // come before BEGIN because foreign_keys cannot be changed inside a transaction.
        c->Exec("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
        if (i == 0) {
            // Tables and version number are committed together, so no other process sees one
            // without the other.
            c->Exec("BEGIN IMMEDIATE");
            try {
                c->Exec(kSchema);
                c->Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
                c->Exec("COMMIT");
            } catch (...) {
                sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
        // Must follow the schema step, since preparing a statement looks up its tables and
        // columns.
        for (int s = 0; s < kStmtCount; ++s)
            if (sqlite3_prepare_v3(c->db, kSql[s], -1, SQLITE_PREPARE_PERSISTENT, &c->stmts[s], nullptr) !=
                SQLITE_OK)
                c->Fail("the database does not have the expected tables");
        // Store the raw pointer before the move empties c; the Connection itself stays at the same
        // address.
        free_.push_back(c.get());
        connections_.push_back(std::move(c));
    }
}

SqliteStore::~SqliteStore() = default;

SqliteStore::Connection& SqliteStore::Acquire() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return !free_.empty(); });
    Connection* c = free_.back();
    free_.pop_back();
    return *c;
}

void SqliteStore::Release(Connection& c) {
    {
        std::lock_guard lock(mutex_);
        free_.push_back(&c);
    }
    available_.notify_one();
}

std::optional<int64_t> SqliteStore::CreateAccount(const std::string& nameKey, const std::string& userName,
                                                  const std::string& passwordHash, int64_t now) {
    // The writer lock comes before the lease, so writers waiting their turn do not use up
    // connections that readers could have. It is not recursive: a method holding it must not call
    // another that takes it.
    std::lock_guard write(writer_);
    Lease c(*this);
    Query q(*c, kCreateAccount);
    q.Bind(1, nameKey).Bind(2, userName).Bind(3, passwordHash).Bind(4, now).Run();
    // A taken name_key inserts nothing and counts 0 changes. Without this check the row id below
    // would be that of an earlier insert.
    if (q.Changes() == 0) return std::nullopt;
    return sqlite3_last_insert_rowid((*c).db);
}

std::optional<StoredAccount> SqliteStore::FindAccount(const std::string& nameKey) {
    Lease c(*this);
    Query q(*c, kFindAccount);
    q.Bind(1, nameKey);
    if (!q.Step()) return std::nullopt;
    return StoredAccount{q.Int(0), q.Text(1), q.Text(2)};
}

void SqliteStore::SetPasswordHash(int64_t accountId, const std::string& passwordHash) {
    std::lock_guard write(writer_);
    Lease c(*this);
    Query(*c, kSetHash).Bind(1, accountId).Bind(2, passwordHash).Run();
}

void SqliteStore::AddSession(int64_t accountId, const std::string& tokenHash, int64_t expiresAt,
                             int64_t now) {
    std::lock_guard write(writer_);
    Lease c(*this);
    Transaction t(*c);
    // Clears out this account's expired sessions at each sign-in. If the insert then fails, for
    // example because the account is gone, the cleanup is rolled back too.
    Query(*c, kDropExpired).Bind(1, accountId).Bind(2, now).Run();
    Query(*c, kAddSession).Bind(1, tokenHash).Bind(2, accountId).Bind(3, expiresAt).Run();
    t.Commit();
}

// A session is valid strictly before its expiry: with expires_at 1000 it is found at 999 but not
// at 1000, the same limit kDropExpired uses.
std::optional<int64_t> SqliteStore::SessionAccount(const std::string& tokenHash, int64_t now) {
    Lease c(*this);
    Query q(*c, kSessionAccount);
    q.Bind(1, tokenHash).Bind(2, now);
    if (!q.Step()) return std::nullopt;
    return q.Int(0);
}

bool SqliteStore::EndSession(const std::string& tokenHash) {
    std::lock_guard write(writer_);
    Lease c(*this);
    Query q(*c, kEndSession);
    q.Bind(1, tokenHash).Run();
    return q.Changes() > 0;
}

bool SqliteStore::DeleteAccount(int64_t accountId) {
    std::lock_guard write(writer_);
    Lease c(*this);
    Transaction t(*c);
    Query(*c, kDeleteItems).Bind(1, accountId).Run();
    Query(*c, kDeleteSessions).Bind(1, accountId).Run();
    Query q(*c, kDeleteAccount);
    q.Bind(1, accountId).Run();
    const bool deleted = q.Changes() > 0;
    t.Commit();
    return deleted;
}

AccountStore::SaveStatus SqliteStore::SaveItems(int64_t accountId, const CloudData& items,
                                                std::size_t maxBytes, std::size_t maxItems) {
    std::lock_guard write(writer_);
    Lease c(*this);
    Transaction t(*c);
    {
        Query q(*c, kAccountExists);
        // Reports a deleted account as NoAccount, where the inserts below would fail on the
        // foreign key and throw.
        if (!q.Bind(1, accountId).Step()) return SaveStatus::NoAccount;
    }
    for (const auto& [key, value] : items)
        Query(*c, kUpsertItem).Bind(1, accountId).Bind(2, key).Bind(3, value).Run();
    {
        // Measures the record after the writes, so replaced values are not counted twice. With
        // maxBytes 10 and "ab" holding 4 bytes, saving 8 bytes under "ab" gives 2 + 8 = 10 and
        // fits. Sizes are in bytes, not characters, because of the CAST.
        Query size(*c, kRecordSize);
        // An aggregate without GROUP BY yields exactly one row, even with no items, so the result
        // of Step needs no check.
        size.Bind(1, accountId).Step();
        if (static_cast<std::size_t>(size.Int(0)) > maxBytes ||
            static_cast<std::size_t>(size.Int(1)) > maxItems)
            return SaveStatus::TooLarge;  // the transaction rolls back
    }
    t.Commit();
    return SaveStatus::Saved;
}

// A single SELECT reads one snapshot, so a save running meanwhile shows up whole or not at all. An
// unknown account gives an empty map, just like one with no items.
CloudData SqliteStore::LoadItems(int64_t accountId) {
    Lease c(*this);
    Query q(*c, kLoadItems);
    q.Bind(1, accountId);
    CloudData out;
    while (q.Step()) out.emplace(q.Text(0), q.Text(1));
    return out;
}

}  // namespace zs::cloud
