// One contract, three backends: the embedded store, and zstreet-cloud on loopback with its SQLite
// and its PostgreSQL store. Each case runs the same calls through Services, as the game makes
// them, and expects the same results from every backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "cloud/support/PgTestCluster.h"
#include "cloud/support/ServerProcess.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RemoteBackend.h"
#include "platform/services/ServiceTestSupport.h"
#include "platform/services/Services.h"

namespace zs {
namespace {

using test::Describe;

constexpr const char* kPassword = "correct horse";

/// A user name no other test (in this or another process) uses: PostgreSQL cases share a database.
std::string Unique(const std::string& base) {
    // The process id keeps processes apart and the counter keeps calls within one process apart:
    // in process 4242 the first two calls, for "ann" and "bob", give "ann-4242-0" and
    // "bob-4242-1". A second call with the same base gives another name, so a test that signs in
    // again has to keep the string it got.
    static std::atomic<int> n{0};
    return base + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++);
}

class Contract : public ::testing::TestWithParam<std::string> {
  protected:
    // The server has to be up before MakeServices() runs, because MakeServices() picks the backend
    // by whether server_ is set. For "embedded" it stays null.
    void SetUp() override {
        if (GetParam() != "embedded") {
            std::string database;
            if (GetParam() == "postgresql") {
                ZS_NEED_POSTGRES();
                database = test::PgTest().url;
            } else {
                dir_ = test::MakeTempDir("contract");
                database = "sqlite:" + dir_ + "/cloud.db";
            }
            std::string error;
            server_ = test::ServerProcess::Start({"--database", database}, error);
            // A fatal failure here leaves services_ and driver_ null. GoogleTest then skips the
            // test body but still runs TearDown, whose resets accept null pointers.
            ASSERT_TRUE(server_) << error;
        }
        services_ = MakeServices();
        driver_ = std::make_unique<test::ServiceDriver>(*services_);
    }
    // Takes things down in the reverse order of use: the driver works on the services, the
    // services talk to the server, and the database file lies in dir_. For PostgreSQL dir_ is
    // empty and nothing is removed.
    void TearDown() override {
        driver_.reset();
        services_.reset();
        server_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    /// Another device (or profile) on the same backend.
    std::unique_ptr<Services> MakeServices() {
        std::unique_ptr<ServiceBackend> backend;
        if (server_) {
            RemoteConfig config;
            EXPECT_EQ(ParseCloudUrl(server_->url(), false, config.url), "");
            backend = std::make_unique<RemoteBackend>(config);
        } else {
            // The first call makes the directory and later calls reuse it, so a second device
            // opens the same cloud.db and finds the first one's accounts.
            if (dir_.empty()) dir_ = test::MakeTempDir("contract");
            backend = std::make_unique<EmbeddedBackend>(dir_ + "/cloud.db");
        }
        return std::make_unique<Services>(std::move(backend), ServiceQueue::Mode::Deterministic);
    }

    AccountService& accounts() { return services_->accounts(); }
    test::ServiceDriver& d() { return *driver_; }

    std::string dir_;
    std::unique_ptr<test::ServerProcess> server_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<test::ServiceDriver> driver_;
};

TEST_P(Contract, SignUpThenSaveAndLoadTheRecord) {
    EXPECT_EQ(Describe(d().Initialize()), "ok");
    const std::string ann = Unique("Ann");
    ASSERT_EQ(Describe(d().SignUp(ann, kPassword)), "ok");
    EXPECT_TRUE(accounts().IsSignedIn());
    EXPECT_EQ(accounts().userName(), ann);
    const std::string record = R"({"coinCount":350,"unlockedHeroes":[3,12]})";
    ASSERT_EQ(Describe(d().Save({{"gameData", record}, {"other", "x"}})), "ok");
    // This save names one key, yet the load below still expects "gameData": a save merges into the
    // record key by key instead of replacing it.
    ASSERT_EQ(Describe(d().Save({{"other", "y"}})), "ok");
    const ServiceResult<CloudItems> r = d().Load({"gameData", "other", "absent"});
    ASSERT_EQ(Describe(r), "ok");
    EXPECT_EQ(r.value.size(), 2u);
    EXPECT_EQ(r.value.at("gameData").GetAsString(), record);
    EXPECT_EQ(r.value.at("other").GetAsString(), "y");
    // "gameData" is a prefix of this key, so a store that matched keys loosely would return
    // something here. An unknown key is left out of the result, not reported as an error.
    const ServiceResult<CloudItems> none = d().Load({"gameData2"});
    ASSERT_EQ(Describe(none), "ok");
    EXPECT_TRUE(none.value.empty());
}

TEST_P(Contract, RefusalsAreTheSameEverywhere) {
    const std::string ann = Unique("ann");
    ASSERT_EQ(Describe(d().SignUp(ann, kPassword)), "ok");
    ASSERT_EQ(Describe(d().SignOut()), "ok");
    EXPECT_EQ(Describe(d().SignIn(ann, "not the password")), "refused: wrong user name or password");
    // An unknown name gets the same words as a wrong password, so the reply does not tell whether
    // an account exists.
    EXPECT_EQ(Describe(d().SignIn(Unique("nobody"), kPassword)), "refused: wrong user name or password");
    EXPECT_EQ(Describe(d().SignUp(ann, kPassword)), "refused: that user name is already taken");
    EXPECT_EQ(Describe(d().SignUp(Unique("bob"), "short")), "refused: passwords are 8 to 1024 bytes long");
    EXPECT_EQ(
        Describe(d().SignUp("b'; DROP TABLE accounts;--", kPassword)).rfind("refused: user names are", 0),
        0u);
    EXPECT_FALSE(accounts().IsSignedIn());
    EXPECT_EQ(Describe(d().SignIn(ann, kPassword)), "ok");
}

TEST_P(Contract, SignOutKeepsTheNameAndTheDataWaitsForTheNextSignIn) {
    const std::string ann = Unique("ann");
    ASSERT_EQ(Describe(d().SignUp(ann, kPassword)), "ok");
    ASSERT_EQ(Describe(d().Save({{"gameData", "mine"}})), "ok");
    EXPECT_EQ(Describe(d().SignOut()), "ok");
    EXPECT_FALSE(accounts().IsSignedIn());
    EXPECT_EQ(accounts().userName(), ann);
    // The load after the next sign-in still finds "mine", which shows that this save was not kept
    // aside and sent later.
    EXPECT_EQ(Describe(d().Save({{"gameData", "lost?"}})), "other: no player is signed in");
    ASSERT_EQ(Describe(d().SignIn(ann, kPassword)), "ok");
    EXPECT_EQ(d().Load({"gameData"}).value.at("gameData").value, "mine");
}

TEST_P(Contract, ARecordMovesToAnotherDeviceAndDeletionEndsEverySession) {
    const std::string ann = Unique("ann");
    ASSERT_EQ(Describe(d().SignUp(ann, kPassword)), "ok");
    ASSERT_EQ(Describe(d().Save({{"gameData", R"({"coinCount":80,"unlockedHeroes":[5]})"}})), "ok");

    std::unique_ptr<Services> other = MakeServices();
    test::ServiceDriver od(*other);
    ASSERT_EQ(Describe(od.SignIn(ann, kPassword)), "ok");
    EXPECT_EQ(od.Load({"gameData"}).value.at("gameData").value, R"({"coinCount":80,"unlockedHeroes":[5]})");

    ASSERT_EQ(Describe(d().DeleteAccount()), "ok");
    EXPECT_FALSE(accounts().IsSignedIn());
    // Deletion clears the name as well, while a sign-out keeps it.
    EXPECT_EQ(accounts().userName(), "");
    // The other device finds its session gone and is signed out by the refusal.
    const ServiceResult<CloudItems> r = od.Load({"gameData"});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->kind, ServiceError::Kind::Refused);
    EXPECT_TRUE(r.error->sessionEnded);
    EXPECT_FALSE(other->accounts().IsSignedIn());
    EXPECT_EQ(Describe(d().SignIn(ann, kPassword)), "refused: wrong user name or password");
}

TEST_P(Contract, DataBeyondTheLimitIsRefusedWhole) {
    ASSERT_EQ(Describe(d().SignUp(Unique("ann"), kPassword)), "ok");
    ASSERT_EQ(Describe(d().Save({{"gameData", "kept"}})), "ok");
    // The second value is 70 * 1024 = 71,680 bytes. The small "gameData" item travels in the same
    // save and must be rejected with it; a backend that stored items one by one could leave
    // "replaced?" behind.
    const ServiceResult<> r = d().Save({{"gameData", "replaced?"}, {"big", std::string(70 * 1024, 'x')}});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->kind, ServiceError::Kind::Request);
    // Loading with no keys returns the whole record, so this also shows that "big" left no trace.
    EXPECT_EQ(d().Load({}).value, (CloudItems{{"gameData", CloudItem{"kept"}}}));
}

// SetUp treats a value other than "embedded" and "postgresql" as SQLite, so a new backend name
// needs its own branch there. The value also becomes part of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, Contract, ::testing::Values("embedded", "sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zs
