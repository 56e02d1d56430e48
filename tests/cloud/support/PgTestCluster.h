#pragma once
// The throw-away PostgreSQL cluster that scripts/pg-test-cluster.sh starts for a ctest run.
#include <string>

namespace zs::test {

struct PgTestDatabase {
    bool available = false;
    std::string url;     ///< postgresql://USER@127.0.0.1:PORT/DB (the password is in PGPASSFILE)
    std::string reason;  ///< why it is not available
};

/// Reads the cluster's files once and points PGPASSFILE at its password file, for this process
/// and the servers it starts.
const PgTestDatabase& PgTest();

}  // namespace zs::test

/// Skips the current test, with the reason, when there is no test cluster.
#define ZS_NEED_POSTGRES()                                                                \
    do {                                                                                  \
        if (!::zs::test::PgTest().available) GTEST_SKIP() << ::zs::test::PgTest().reason; \
    } while (0)
