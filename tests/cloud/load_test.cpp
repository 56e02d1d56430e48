// A bounded load on zstreet-cloud on loopback: many clients at once, every one registering and then
// saving and loading its record; no request may fail and no load may return another's record.
// The full-size run (200 clients x 50 rounds) is the benchmark bench/cloud/cloud_bench.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "cloud/support/LoadRun.h"
#include "cloud/support/PgTestCluster.h"
#include "cloud/support/ServerProcess.h"

namespace zs {
namespace {

class Load : public ::testing::TestWithParam<std::string> {};

TEST_P(Load, ConcurrentClientsGetNoErrorsAndNoCrossedRecords) {
    std::string database, dir;
    if (GetParam() == "postgresql") {
        ZS_NEED_POSTGRES();
        database = test::PgTest().url;
    } else {
        dir = test::MakeTempDir("load");
        database = "sqlite:" + dir + "/cloud.db";
    }
    std::string error;
    // Every client signs up from 127.0.0.1, so the per-address sign-up limit is lifted.
    auto server =
        test::ServerProcess::Start({"--database", database, "--quiet", "--signup-limit-address", "0"}, error);
    ASSERT_TRUE(server) << error;
    test::LoadConfig cfg;
    cfg.url = server->url();
    cfg.clients = 48;
    cfg.rounds = 10;
    cfg.namePrefix = "load-" + std::to_string(getpid()) + "-" + GetParam();
    const test::LoadFigures f = test::RunLoad(cfg);
    std::printf("[ load ] %s, %d clients x %d rounds: %s\n", GetParam().c_str(), cfg.clients, cfg.rounds,
                f.Summary().c_str());
    EXPECT_EQ(f.errors, 0) << f.firstError;
    EXPECT_EQ(f.lost, 0) << f.firstError;
    EXPECT_EQ(f.requests, cfg.clients * (1 + 2 * cfg.rounds));
    server.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Stores, Load, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zs
