// zstreet-cloud under load on loopback: 200 clients at once, each signing up and then saving and
// loading its record 50 times, against a real server with the SQLite store and with PostgreSQL.
// Figures: requests per second and the p50/p99 latency of a request. ZS_CLOUD_BENCH_CLIENTS and
// ZS_CLOUD_BENCH_ROUNDS change the size. `make cloud-bench` starts the PostgreSQL cluster first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cloud/support/LoadRun.h"
#include "cloud/support/PgTestCluster.h"
#include "cloud/support/ServerProcess.h"

namespace {

// Unset, zero, negative and non-numeric values all give the fallback, while "50x" counts as 50.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

// Each iteration starts its own server, runs the whole load against it and reports the figures as
// counters.
void CloudLoad(benchmark::State& state, bool postgres) {
    std::string database;
    std::string dir;
    if (postgres) {
        // Without a cluster the benchmark is reported as skipped with the reason, and the SQLite
        // one still runs.
        if (!zs::test::PgTest().available) {
            state.SkipWithError(zs::test::PgTest().reason.c_str());
            return;
        }
        database = zs::test::PgTest().url;
    } else {
        dir = zs::test::MakeTempDir("cloud-bench");
        database = "sqlite:" + dir + "/bench.db";
    }
    // Static, so the number keeps rising across iterations and across both benchmarks of the
    // process.
    static int run = 0;
    for (auto _ : state) {
        std::string error;
        auto server =
            zs::test::ServerProcess::Start({"--database", database, "--quiet", "--signup-limit-address", "0",
                                            "--threads", "256", "--db-connections", "16"},
                                           error);
        if (!server) {
            state.SkipWithError(error.c_str());
            return;
        }
        zs::test::LoadConfig cfg;
        cfg.url = server->url();
        cfg.clients = EnvInt("ZS_CLOUD_BENCH_CLIENTS", 200);
        cfg.rounds = EnvInt("ZS_CLOUD_BENCH_ROUNDS", 50);
        // Sign-ups need names not used before, and a PostgreSQL database can outlast the process.
        // The process id separates processes and `run` separates loads within one, as in
        // "bench4242-0" and then "bench4242-1".
        cfg.namePrefix = "bench" + std::to_string(getpid()) + "-" + std::to_string(run++);
        const zs::test::LoadFigures f = zs::test::RunLoad(cfg);
        // Only the time measured by the load counts; starting and stopping the server is left out.
        // This works together with UseManualTime below.
        state.SetIterationTime(f.seconds);
        state.counters["requests"] = static_cast<double>(f.requests);
        state.counters["req_per_s"] = f.requestsPerSecond;
        state.counters["p50_ms"] = f.p50Ms;
        state.counters["p99_ms"] = f.p99Ms;
        state.counters["rec_req_per_s"] = f.recordRequestsPerSecond;
        state.counters["rec_p50_ms"] = f.recordP50Ms;
        state.counters["rec_p99_ms"] = f.recordP99Ms;
        state.counters["signup_p50_ms"] = f.signUpP50Ms;
        state.counters["signup_p99_ms"] = f.signUpP99Ms;
        state.counters["errors"] = static_cast<double>(f.errors);
        state.counters["lost"] = static_cast<double>(f.lost);
        std::printf("%s: %s\n", postgres ? "postgresql" : "sqlite", f.Summary().c_str());
        // Figures from a load with errors or losses are not comparable, so the result is marked as
        // failed.
        if (f.errors != 0 || f.lost != 0) state.SkipWithError(("load failed: " + f.firstError).c_str());
    }
    // `server` belongs to the loop body, so it is gone before its database directory is removed.
    // `dir` is empty for PostgreSQL.
    if (!dir.empty()) std::filesystem::remove_all(dir);
}

}  // namespace

// One iteration is already a full load of many requests; without the fixed count the library would
// choose how often to repeat it.
BENCHMARK_CAPTURE(CloudLoad, sqlite, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CloudLoad, postgresql, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
