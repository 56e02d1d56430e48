// kill -9 of zstreet-cloud in the middle of saves: after a restart on the same store, every save
// the server had acknowledged is there (SQLite: WAL with synchronous=FULL; PostgreSQL: its own
// durability). Saves in flight at the kill may or may not be.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "cloud/support/PgTestCluster.h"
#include "cloud/support/ServerProcess.h"

namespace zs {
namespace {

using nlohmann::json;

constexpr int kWriters = 8;
// Each writer uses k0 to k89 plus the shared "last" key, 91 keys in all.
constexpr int kSavesPerWriter = 90;  // distinct keys, within the 100-key limit
// Acknowledgements go on arriving until the kill takes effect, so the final count can be above
// 150.
constexpr int kKillAfterAcks = 150;  // of 720: the kill lands mid-run

// The text names both writer and save, so a value stored under the wrong account or key shows up
// in the comparison. Value(3, 17) is "w3-17" and 400 dots, 405 characters.
std::string Value(int writer, int i) {
    return "w" + std::to_string(writer) + "-" + std::to_string(i) + std::string(400, '.');
}

class Durability : public ::testing::TestWithParam<std::string> {};

TEST_P(Durability, KillNineLosesNoAcknowledgedSave) {
    // Writing to a socket whose server has been killed raises SIGPIPE, which would end the test
    // process. Ignored, it becomes a failed request that the writer can handle.
    signal(SIGPIPE, SIG_IGN);
    std::string database, dir;
    if (GetParam() == "postgresql") {
        ZS_NEED_POSTGRES();
        database = test::PgTest().url;
    } else {
        dir = test::MakeTempDir("durability");
        database = "sqlite:" + dir + "/cloud.db";
    }
    std::string error;
    auto server = test::ServerProcess::Start({"--database", database, "--quiet"}, error);
    ASSERT_TRUE(server) << error;

    const std::string prefix = "dur-" + std::to_string(getpid()) + "-" + GetParam();
    std::vector<std::string> tokens;
    {
        httplib::Client http(server->url());
        for (int w = 0; w < kWriters; ++w) {
            auto r = http.Post(
                "/v1/accounts",
                json{{"userName", prefix + "-" + std::to_string(w)}, {"password", "durable pass"}}.dump(),
                "application/json");
            ASSERT_TRUE(r && r->status == 201);
            tokens.push_back(json::parse(r->body)["token"]);
        }
    }

    // m guards both acked and totalAcks while the writers run. After the joins they are read
    // without it.
    std::vector<std::vector<int>> acked(kWriters);  // per writer, the saves acknowledged
    std::mutex m;
    std::condition_variable cv;
    int totalAcks = 0;
    std::vector<std::thread> writers;
    const std::string url = server->url();
    // Each thread takes its own copy of w and shares the rest by reference, so the threads must be
    // joined before these locals go away. They use the copied url and do not touch server, which
    // the main thread kills meanwhile.
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            httplib::Client http(url);
            http.set_keep_alive(true);
            const httplib::Headers auth{{"Authorization", "Bearer " + tokens[static_cast<size_t>(w)]}};
            for (int i = 0; i < kSavesPerWriter; ++i) {
                // Save 17 writes a new key "k17" and overwrites "last" with "17", so one request
                // carries two items.
                const std::string body =
                    json{{"items", {{"k" + std::to_string(i), Value(w, i)}, {"last", std::to_string(i)}}}}
                        .dump();
                auto r = http.Put("/v1/record", auth, body, "application/json");
                // Without a reply the outcome is unknown, so i is not recorded. A save counts as
                // acknowledged once its 204 has been read.
                if (!r) return;  // the server is gone
                ASSERT_EQ(r->status, 204) << r->body;
                std::lock_guard lock(m);
                acked[static_cast<size_t>(w)].push_back(i);
                ++totalAcks;
                cv.notify_all();
            }
        });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return totalAcks >= kKillAfterAcks; });
    }
    server->Kill();
    for (auto& t : writers) t.join();
    // Read after the joins: a writer may still have received an acknowledgement between the
    // wake-up and the kill.
    const int ackedAtKill = totalAcks;
    ASSERT_LT(ackedAtKill, kWriters * kSavesPerWriter) << "every save finished before the kill";

    server = test::ServerProcess::Start({"--database", database, "--quiet"}, error);
    ASSERT_TRUE(server) << error;
    httplib::Client http(server->url());
    int found = 0;
    for (int w = 0; w < kWriters; ++w) {
        // The sessions were acknowledged too: the same tokens still work.
        auto r = http.Get("/v1/record", {{"Authorization", "Bearer " + tokens[static_cast<size_t>(w)]}});
        ASSERT_TRUE(r && r->status == 200);
        const json items = json::parse(r->body)["items"];
        for (int i : acked[static_cast<size_t>(w)]) {
            const std::string key = "k" + std::to_string(i);
            // This check has to come before items[key]: items is const, and reading a missing key
            // from a const json object is undefined.
            ASSERT_TRUE(items.contains(key)) << "writer " << w << " lost acknowledged save " << i;
            EXPECT_EQ(items[key], Value(w, i));
            ++found;
        }
        if (!acked[static_cast<size_t>(w)].empty()) {
            // Not an equality, because the save in flight at the kill may have been stored without
            // its reply arriving. If 17 was the last one acknowledged, "last" can be 17 or 18.
            EXPECT_GE(std::stoi(items["last"].get<std::string>()), acked[static_cast<size_t>(w)].back());
        }
    }
    EXPECT_EQ(found, ackedAtKill);
    std::printf("[ durability ] %s: %d saves acknowledged before SIGKILL, %d found after the restart\n",
                GetParam().c_str(), ackedAtKill, found);
    server.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Stores, Durability, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zs
