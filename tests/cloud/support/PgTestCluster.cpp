/*
 * Turns the files in one folder into either a PostgreSQL URL for tests or a reason to skip them,
 * worked out once per process.
 */
#include "cloud/support/PgTestCluster.h"

#include <cstdlib>
#include <filesystem>

#include "cloud/support/ServerProcess.h"

namespace zs::test {

const PgTestDatabase& PgTest() {
    static const PgTestDatabase db = [] {
        namespace fs = std::filesystem;
        PgTestDatabase d;
        const fs::path dir = std::getenv("ZS_PG_TEST_DIR") ? std::getenv("ZS_PG_TEST_DIR") : ZS_PG_TEST_DIR;
        // A skip file wins even when url and pgpass are there too; its text becomes part of the
        // reason.
        if (fs::exists(dir / "skip")) {
            d.reason = "PostgreSQL cases skipped: " + ReadWholeFile((dir / "skip").string());
            return d;
        }
        if (!fs::exists(dir / "url") || !fs::exists(dir / "pgpass")) {
            d.reason = "PostgreSQL cases skipped: no test cluster in " + dir.string() +
                       " (ctest starts one with scripts/pg-test-cluster.sh)";
            return d;
        }
        // ReadWholeFile keeps the file's line ending, which would otherwise end up inside the URL.
        d.url = ReadWholeFile((dir / "url").string());
        while (!d.url.empty() && (d.url.back() == '\n' || d.url.back() == ' ')) d.url.pop_back();
        setenv("PGPASSFILE", (dir / "pgpass").c_str(), 1);
        d.available = true;
        return d;
    }();
    return db;
}

}  // namespace zs::test
