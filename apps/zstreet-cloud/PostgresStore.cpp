/*
 * Keeps accounts, sessions and player data in PostgreSQL over a fixed pool of connections. The
 * constructor opens them all, creates or checks the tables on the first, and prepares the same
 * statements on each. An account method then borrows a connection through a Lease, which waits
 * while none is free and hands it back on every way out, runs statements by name and turns rows or
 * affected counts into its result. Threads share the free list under one mutex, while a leased
 * connection belongs to one caller until released. Failed connections and queries are thrown as
 * StoreError.
 */
#include "apps/zstreet-cloud/PostgresStore.h"

#include <libpq-fe.h>

#include <string_view>

namespace zcloud {

using zs::cloud::StoreError;

namespace {

struct Statement {
    const char* name;
    const char* sql;
    int params;
};

// Run finds these by name, so a name must match its callers. The two expiry tests complement each
// other: a session with expires_at 100 is invalid at time 100 for session_account and is deleted
// at 100 by drop_expired. octet_length counts bytes, not characters, and COALESCE turns the NULL
// that SUM gives for an account without items into 0.
constexpr Statement kStatements[] = {
    {"create_account",
     "INSERT INTO accounts(name_key, user_name, password_hash, created_at) VALUES($1, $2, $3, $4) "
     "ON CONFLICT (name_key) DO NOTHING RETURNING id",
     4},
    {"find_account", "SELECT id, user_name, password_hash FROM accounts WHERE name_key = $1", 1},
    {"set_hash", "UPDATE accounts SET password_hash = $2 WHERE id = $1", 2},
    {"drop_expired", "DELETE FROM sessions WHERE account_id = $1 AND expires_at <= $2", 2},
    {"add_session", "INSERT INTO sessions(token_hash, account_id, expires_at) VALUES($1, $2, $3)", 3},
    {"session_account", "SELECT account_id FROM sessions WHERE token_hash = $1 AND expires_at > $2", 2},
    {"end_session", "DELETE FROM sessions WHERE token_hash = $1", 1},
    {"delete_account", "DELETE FROM accounts WHERE id = $1", 1},
    {"lock_account", "SELECT 1 FROM accounts WHERE id = $1 FOR UPDATE", 1},
    {"upsert_item",
     "INSERT INTO items(account_id, key, value) VALUES($1, $2, $3) "
     "ON CONFLICT (account_id, key) DO UPDATE SET value = EXCLUDED.value",
     3},
    {"record_size",
     "SELECT COALESCE(SUM(octet_length(key) + octet_length(value)), 0), COUNT(*) FROM items WHERE account_id "
     "= $1",
     1},
    {"load_items", "SELECT key, value FROM items WHERE account_id = $1 ORDER BY key", 1},
};

// Any fixed number will do; it only has to be the same in every server process.
constexpr const char* kSchema =
    "SELECT pg_advisory_xact_lock(7351001);"
    "CREATE TABLE IF NOT EXISTS zstreet_schema (version INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS accounts ("
    "  id BIGSERIAL PRIMARY KEY,"
    "  name_key TEXT NOT NULL UNIQUE,"
    "  user_name TEXT NOT NULL,"
    "  password_hash TEXT NOT NULL,"
    "  created_at BIGINT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS sessions ("
    "  token_hash TEXT PRIMARY KEY,"
    "  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    "  expires_at BIGINT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(account_id);"
    "CREATE TABLE IF NOT EXISTS items ("
    "  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    "  key TEXT NOT NULL,"
    "  value TEXT NOT NULL,"
    "  PRIMARY KEY (account_id, key));";

// Frees the result even when Fail throws while it is held; libpq wants failed results cleared as
// well.
struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// libpq messages end in a newline and may go on with detail lines; cutting at the first newline
// keeps an error on one log line.
std::string FirstLine(const char* text) {
    std::string s = text ? text : "";
    if (const size_t nl = s.find('\n'); nl != std::string::npos) s.resize(nl);
    return s;
}

}  // namespace

struct PostgresStore::Connection {
    PGconn* pg = nullptr;
    // Set before the first call that can reach Fail, which reads describe_ through it.
    const PostgresStore* store = nullptr;

    // A PGconn must be finished even when connecting failed, so only a null one is skipped.
    ~Connection() {
        if (pg) PQfinish(pg);
    }

    // Must come straight after the failing call, because the next libpq call on this connection
    // replaces its error message.
    [[noreturn]] void Fail(const std::string& what) const {
        throw StoreError(store->describe_ + ": " + what + ": " + FirstLine(PQerrorMessage(pg)));
    }

    void Prepare() {
        for (const Statement& s : kStatements) {
            Result r(PQprepare(pg, s.name, s.sql, s.params, nullptr));
            if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) Fail("cannot prepare the queries");
        }
    }

    /// A lost connection (the database restarted) is made again before it is used.
    void EnsureOpen() {
        // PQstatus reports what the last call saw and does not ask the server. A connection lost
        // while idle is therefore noticed by the query that fails on it, and is reset at its next
        // lease.
        if (PQstatus(pg) == CONNECTION_OK) return;
        PQreset(pg);
        if (PQstatus(pg) != CONNECTION_OK) Fail("cannot reconnect");
        // Prepared statements live in the server session and are gone after a reset.
        Prepare();
    }

    void Exec(const char* sql) {
        // PQexec accepts several statements separated by semicolons, which is how kSchema runs in
        // one call. An error stops the rest and becomes the result.
        Result r(PQexec(pg, sql));
        const ExecStatusType st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) Fail("query failed");
    }

    /// Runs a prepared statement with text parameters.
    Result Run(const char* name, std::initializer_list<std::string_view> params) {
        std::vector<std::string> copies(params.begin(), params.end());  // NUL-terminated
        std::vector<const char*> values;
        // The pointers refer into copies, which is complete by now and must stay unchanged until
        // the query returns.
        for (const std::string& c : copies) values.push_back(c.c_str());
        // The null lengths and formats mean text parameters, and the final 0 asks for text
        // results, which Int and Text rely on.
        Result r(
            PQexecPrepared(pg, name, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0));
        const ExecStatusType st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) Fail(std::string("query ") + name + " failed");
        return r;
    }
};

namespace {

int64_t Int(PGresult* r, int row, int col) { return std::stoll(PQgetvalue(r, row, col)); }
std::string Text(PGresult* r, int row, int col) {
    return std::string(PQgetvalue(r, row, col), static_cast<size_t>(PQgetlength(r, row, col)));
}
// PQcmdTuples gives the affected row count as text: "0" when a DELETE matched nothing, "1" when it
// removed one row.
bool Affected(PGresult* r) { return std::string_view(PQcmdTuples(r)) != "0"; }

/// BEGIN ... COMMIT, rolled back when left without Commit().
class Transaction {
  public:
    // If BEGIN throws, the destructor does not run, so no ROLLBACK is sent for a transaction that
    // never started.
    explicit Transaction(PostgresStore::Connection& c) : c_(c) { c_.Exec("BEGIN"); }
    ~Transaction() {
        // Calls PQexec directly because Exec can throw, and a throw from a destructor ends the
        // program.
        if (open_) PQclear(PQexec(c_.pg, "ROLLBACK"));
    }
    void Commit() {
        c_.Exec("COMMIT");
        // Cleared only after COMMIT succeeded; if that throws, the destructor still sends the
        // ROLLBACK.
        open_ = false;
    }

  private:
    PostgresStore::Connection& c_;
    bool open_ = true;
};

}  // namespace

// Declare it before a Transaction in the same scope. Destruction runs in reverse order, so the
// rollback is sent before the connection returns to the pool.
class PostgresStore::Lease {
  public:
    explicit Lease(PostgresStore& store) : store_(store), c_(store.Acquire()) {}
    ~Lease() { store_.Release(c_); }
    Connection& operator*() const { return c_; }
    Connection* operator->() const { return &c_; }

  private:
    PostgresStore& store_;
    Connection& c_;
};

PostgresStore::PostgresStore(const std::string& conninfo, int connections) : conninfo_(conninfo) {
    describe_ = "postgresql";
    connections = connections < 1 ? 1 : connections;
    for (int i = 0; i < connections; ++i) {
        auto c = std::make_unique<Connection>();
        c->store = this;
        c->pg = PQconnectdb(conninfo_.c_str());
        if (!c->pg) throw StoreError("postgresql: out of memory");
        if (PQstatus(c->pg) != CONNECTION_OK) c->Fail("cannot connect");
        // Once is enough for the tables, but it must come before Prepare, which fails on tables
        // that do not exist.
        if (i == 0) {
            // Named from the connection, so that a password in the URI never reaches a message.
            describe_ =
                std::string("postgresql://") + PQhost(c->pg) + ":" + PQport(c->pg) + "/" + PQdb(c->pg);
            // CREATE ... IF NOT EXISTS sends a notice for what is already there, and libpq prints
            // notices to standard error by default.
            PQclear(PQexec(c->pg, "SET client_min_messages = warning"));
            // The advisory lock in kSchema lasts until this transaction ends, so two processes
            // starting together cannot both find the version table empty.
            c->Exec("BEGIN");
            try {
                c->Exec(kSchema);
                Result v(PQexec(c->pg, "SELECT MAX(version) FROM zstreet_schema"));
                if (PQresultStatus(v.get()) != PGRES_TUPLES_OK) c->Fail("cannot read the schema version");
                // MAX over an empty table still returns one row, holding NULL: a new database,
                // which gets our version. With kSchemaVersion 1, a stored 1 is accepted and a
                // stored 2 is refused below.
                if (PQgetisnull(v.get(), 0, 0)) {
                    c->Exec(
                        ("INSERT INTO zstreet_schema(version) VALUES(" + std::to_string(kSchemaVersion) + ")")
                            .c_str());
                } else if (std::stoi(PQgetvalue(v.get(), 0, 0)) > kSchemaVersion) {
                    throw StoreError(describe_ + ": written by a later version of zstreet-cloud (schema " +
                                     PQgetvalue(v.get(), 0, 0) + ")");
                }
                c->Exec("COMMIT");
            } catch (...) {
                PQclear(PQexec(c->pg, "ROLLBACK"));
                throw;
            }
        }
        c->Prepare();
        // free_ only points; connections_ owns. Each Connection has its own allocation, so the
        // pointers survive growth of the vector.
        free_.push_back(c.get());
        connections_.push_back(std::move(c));
    }
}

PostgresStore::~PostgresStore() = default;

PostgresStore::Connection& PostgresStore::Acquire() {
    Connection* c = nullptr;
    {
        // The lock ends with this block, before EnsureOpen, so a slow reconnect does not hold up
        // threads that want other connections.
        std::unique_lock lock(mutex_);
        available_.wait(lock, [this] { return !free_.empty(); });
        c = free_.back();
        free_.pop_back();
    }
    try {
        c->EnsureOpen();
    } catch (...) {
        // Without this a failed reconnect would shrink the pool for good. The next caller to get
        // this connection tries again.
        Release(*c);
        throw;
    }
    return *c;
}

void PostgresStore::Release(Connection& c) {
    {
        std::lock_guard lock(mutex_);
        free_.push_back(&c);
    }
    available_.notify_one();
}

std::optional<int64_t> PostgresStore::CreateAccount(const std::string& nameKey, const std::string& userName,
                                                    const std::string& passwordHash, int64_t now) {
    Lease c(*this);
    Result r = c->Run("create_account", {nameKey, userName, passwordHash, std::to_string(now)});
    // ON CONFLICT DO NOTHING returns no row when the name key is taken. The unique constraint
    // decides, so two processes creating one name at once cannot both succeed.
    if (PQntuples(r.get()) == 0) return std::nullopt;
    return Int(r.get(), 0, 0);
}

std::optional<zs::cloud::StoredAccount> PostgresStore::FindAccount(const std::string& nameKey) {
    Lease c(*this);
    Result r = c->Run("find_account", {nameKey});
    if (PQntuples(r.get()) == 0) return std::nullopt;
    return zs::cloud::StoredAccount{Int(r.get(), 0, 0), Text(r.get(), 0, 1), Text(r.get(), 0, 2)};
}

void PostgresStore::SetPasswordHash(int64_t accountId, const std::string& passwordHash) {
    Lease c(*this);
    // An id that no longer exists changes no row and is not reported.
    c->Run("set_hash", {std::to_string(accountId), passwordHash});
}

void PostgresStore::AddSession(int64_t accountId, const std::string& tokenHash, int64_t expiresAt,
                               int64_t now) {
    Lease c(*this);
    Transaction t(*c);
    // Clearing the account's expired sessions at each sign-in keeps them from piling up.
    c->Run("drop_expired", {std::to_string(accountId), std::to_string(now)});
    c->Run("add_session", {tokenHash, std::to_string(accountId), std::to_string(expiresAt)});
    t.Commit();
}

std::optional<int64_t> PostgresStore::SessionAccount(const std::string& tokenHash, int64_t now) {
    Lease c(*this);
    Result r = c->Run("session_account", {tokenHash, std::to_string(now)});
    if (PQntuples(r.get()) == 0) return std::nullopt;
    return Int(r.get(), 0, 0);
}

bool PostgresStore::EndSession(const std::string& tokenHash) {
    Lease c(*this);
    return Affected(c->Run("end_session", {tokenHash}).get());
}

bool PostgresStore::DeleteAccount(int64_t accountId) {
    Lease c(*this);
    // Sessions and items go with the account (ON DELETE CASCADE), in the same statement.
    return Affected(c->Run("delete_account", {std::to_string(accountId)}).get());
}

// Writes first and measures afterwards, because the final size depends on which keys are
// overwritten. With maxBytes 10, saving "a" with a 9-byte value over an older "a" measures 10 and
// is kept; a further key "b" with an empty value makes it 11, and the whole save is undone.
zs::cloud::AccountStore::SaveStatus PostgresStore::SaveItems(int64_t accountId, const zs::CloudData& items,
                                                             std::size_t maxBytes, std::size_t maxItems) {
    Lease c(*this);
    const std::string id = std::to_string(accountId);
    Transaction t(*c);
    // Comes before the writes, and the row stays locked until the transaction ends. No row means
    // the account is gone; the early return rolls back.
    if (PQntuples(c->Run("lock_account", {id}).get()) == 0) return SaveStatus::NoAccount;
    for (const auto& [key, value] : items) c->Run("upsert_item", {id, key, value});
    Result size = c->Run("record_size", {id});
    if (static_cast<std::size_t>(Int(size.get(), 0, 0)) > maxBytes ||
        static_cast<std::size_t>(Int(size.get(), 0, 1)) > maxItems)
        return SaveStatus::TooLarge;  // rolled back
    t.Commit();
    return SaveStatus::Saved;
}

zs::CloudData PostgresStore::LoadItems(int64_t accountId) {
    Lease c(*this);
    Result r = c->Run("load_items", {std::to_string(accountId)});
    zs::CloudData out;
    for (int i = 0; i < PQntuples(r.get()); ++i) out.emplace(Text(r.get(), i, 0), Text(r.get(), i, 1));
    return out;
}

}  // namespace zcloud
