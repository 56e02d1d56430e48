// The account and cloud services over the embedded backend, as the game uses them: calls made on
// the main thread, results delivered frames later.
#include "platform/services/Services.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Component.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/ServiceTestSupport.h"

namespace zs {
namespace {

namespace fs = std::filesystem;
using test::Describe;
using test::ServiceDriver;

constexpr const char* kPassword = "correct horse";

// The process id keeps test runs side by side apart, and removing the directory first clears what
// an earlier run may have left. The caller deletes it at the end.
fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("zs-services-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads in binary mode so the bytes come back unchanged; a file that cannot be opened gives an
// empty string.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Services over an embedded store whose clock the test sets.
struct Embedded {
    explicit Embedded(const std::string& path = ":memory:")
        : services(std::make_unique<EmbeddedBackend>(path, EmbeddedBackend::Limits(),
                                                     [this] { return now.load(); }),
                   ServiceQueue::Mode::Deterministic),
          driver(services) {}
    // Declared before the services, whose backend reads it through the clock callback. The driver
    // comes last because it refers to the services.
    std::atomic<int64_t> now{1'700'000'000};
    Services services;
    ServiceDriver driver;
};

TEST(EmbeddedServices, SignUpSignsInOnlyWhenTheResultIsDelivered) {
    Embedded e;
    std::optional<ServiceResult<>> r;
    e.services.accounts().SignUp("Ann", kPassword, [&](ServiceResult<> x) { r = x; });
    EXPECT_FALSE(e.services.accounts().IsSignedIn());
    // One step short of the delay: neither the callback nor the signed-in state may show yet. The
    // next step brings both together.
    for (int i = 0; i < ServiceQueue::kDefaultDelayFrames - 1; ++i) e.driver.Step();
    EXPECT_FALSE(r);
    EXPECT_FALSE(e.services.accounts().IsSignedIn());
    e.driver.Step();
    ASSERT_TRUE(r);
    EXPECT_EQ(Describe(*r), "ok");
    EXPECT_TRUE(e.services.accounts().IsSignedIn());
    EXPECT_EQ(e.services.accounts().userName(), "Ann");
}

TEST(EmbeddedServices, SavesMergeKeysAndLoadsReturnOnlyWhatIsStored) {
    Embedded e;
    ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
    EXPECT_EQ(
        Describe(e.driver.Save({{"gameData", R"({"coinCount":350,"unlockedHeroes":[3,12]})"}, {"x", "1"}})),
        "ok");
    // Saves only "x". The load below still finds "gameData", so a save replaces the keys it names
    // and leaves the others alone.
    EXPECT_EQ(Describe(e.driver.Save({{"x", "2"}})), "ok");
    ServiceResult<CloudItems> r = e.driver.Load({"gameData", "x", "missing"});
    ASSERT_EQ(Describe(r), "ok");
    // A key that is not stored is simply absent from the result; it does not make the load fail.
    ASSERT_EQ(r.value.size(), 2u);
    EXPECT_EQ(r.value.at("gameData").GetAsString(), R"({"coinCount":350,"unlockedHeroes":[3,12]})");
    EXPECT_EQ(r.value.at("x").GetAsString(), "2");
    EXPECT_EQ(e.driver.Load({"missing"}).value.size(), 0u);
}

TEST(EmbeddedServices, CallsWithNobodySignedInFailAsOtherWithoutReachingTheStore) {
    Embedded e;
    // These three share one result type; Load returns items and is checked separately.
    for (const ServiceResult<>& r :
         {e.driver.Save({{"gameData", "{}"}}), e.driver.SignOut(), e.driver.DeleteAccount()})
        EXPECT_EQ(Describe(r), "other: no player is signed in");
    EXPECT_EQ(Describe(e.driver.Load({"gameData"})), "other: no player is signed in");
}

TEST(EmbeddedServices, SignOutEndsTheSessionAtOnceAndKeepsOnlyTheUserName) {
    Embedded e;
    ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
    ASSERT_EQ(Describe(e.driver.Save({{"gameData", "kept"}})), "ok");
    std::optional<ServiceResult<>> r;
    // Called directly instead of through the driver, which would step frames and hide the state
    // between the call and its result.
    e.services.accounts().SignOut([&](ServiceResult<> x) { r = x; });
    EXPECT_FALSE(e.services.accounts().IsSignedIn());  // before the backend has even been told
    EXPECT_EQ(Describe(e.driver.Until(r)), "ok");
    EXPECT_EQ(e.services.accounts().userName(), "ann");
    EXPECT_EQ(Describe(e.driver.Load({"gameData"})), "other: no player is signed in");
    // The data waits for the next sign-in.
    ASSERT_EQ(Describe(e.driver.SignIn("ANN", kPassword)), "ok");
    // Signed in as "ANN", but the name shown is the spelling given at sign-up.
    EXPECT_EQ(e.services.accounts().userName(), "ann");
    EXPECT_EQ(e.driver.Load({"gameData"}).value.at("gameData").value, "kept");
}

TEST(EmbeddedServices, RefusalsCarryTheServicesReason) {
    Embedded e;
    ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
    ASSERT_EQ(Describe(e.driver.SignOut()), "ok");
    struct Case {
        bool signUp;
        std::string name, password, expected;
    };
    // A wrong password and an unknown name read the same. "ANN" is taken because names are
    // compared without regard to case. An overlong password gets the length message on sign-in as
    // well, not the one about wrong credentials.
    const Case cases[] = {
        {false, "ann", "wrong password", "refused: wrong user name or password"},
        {false, "nobody", kPassword, "refused: wrong user name or password"},
        {true, "ANN", kPassword, "refused: that user name is already taken"},
        {true, "x'; DROP TABLE accounts;--", kPassword,
         "refused: user names are 3 to 64 characters: letters, digits and . _ - @ +, starting with a letter "
         "or a "
         "digit"},
        {true, "bob", "", "refused: passwords are 8 to 1024 bytes long"},
        {true, "bob", std::string(1025, 'p'), "refused: passwords are 8 to 1024 bytes long"},
        {false, "ann", std::string(5000, 'p'), "refused: passwords are 8 to 1024 bytes long"},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message from this pass of the loop.
        SCOPED_TRACE(c.name);
        const ServiceResult<> r =
            c.signUp ? e.driver.SignUp(c.name, c.password) : e.driver.SignIn(c.name, c.password);
        EXPECT_EQ(Describe(r), c.expected);
        EXPECT_FALSE(e.services.accounts().IsSignedIn());
    }
    EXPECT_EQ(Describe(e.driver.SignIn("ann", kPassword)), "ok");  // the table above broke nothing
}

TEST(EmbeddedServices, DeletionSignsOutForgetsTheNameAndRemovesTheData) {
    Embedded e;
    ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
    ASSERT_EQ(Describe(e.driver.Save({{"gameData", "old"}})), "ok");
    EXPECT_EQ(Describe(e.driver.DeleteAccount()), "ok");
    EXPECT_FALSE(e.services.accounts().IsSignedIn());
    // Unlike a sign-out, which keeps the user name, a deletion clears it.
    EXPECT_EQ(e.services.accounts().userName(), "");
    EXPECT_EQ(Describe(e.driver.SignIn("ann", kPassword)), "refused: wrong user name or password");
    ASSERT_EQ(Describe(e.driver.SignUp("ann", "another password")), "ok");  // the name is free again
    // The new account has the old name but must not inherit the old data.
    EXPECT_TRUE(e.driver.Load({"gameData"}).value.empty());
}

TEST(EmbeddedServices, AnExpiredSessionIsRefusedAndSignsThePlayerOut) {
    Embedded e;
    ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
    // One second before the end of the session a save still works; one second later, at exactly
    // the full lifetime, it is refused.
    e.now += cloud::kDefaultTokenLifetimeSeconds - 1;
    EXPECT_EQ(Describe(e.driver.Save({{"gameData", "a"}})), "ok");
    e.now += 1;
    const ServiceResult<> r = e.driver.Save({{"gameData", "b"}});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->kind, ServiceError::Kind::Refused);
    // This flag tells the end of a session apart from other refusals, such as a wrong password.
    EXPECT_TRUE(r.error->sessionEnded);
    EXPECT_FALSE(e.services.accounts().IsSignedIn());
    ASSERT_EQ(Describe(e.driver.SignIn("ann", kPassword)), "ok");
    // The value is "a": the refused save of "b" left no trace.
    EXPECT_EQ(e.driver.Load({"gameData"}).value.at("gameData").value, "a");
}

TEST(EmbeddedServices, OversizedDataIsRefusedAndNothingOfItIsStored) {
    Embedded e;
    ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
    ASSERT_EQ(Describe(e.driver.Save({{"gameData", std::string(60 * 1024, 'a')}})), "ok");
    // Alone it would fit; with what is stored it would not: the save is refused whole.
    const ServiceResult<> r = e.driver.Save({{"note", "small"}, {"extra", std::string(8 * 1024, 'b')}});
    ASSERT_FALSE(r.ok());
    // Too much data counts as a failed request, not as a refusal like bad credentials.
    EXPECT_EQ(r.error->kind, ServiceError::Kind::Request);
    const CloudItems items = e.driver.Load({}).value;
    // One item means that "note" was not stored either, although it was small enough by itself.
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(items.at("gameData").value.size(), 60u * 1024);
    EXPECT_FALSE(e.driver.Save({{"bad key", "1"}}).ok());
    // The length of 8 keeps the zero byte and the text after it in the value.
    EXPECT_FALSE(e.driver.Save({{"k", std::string("nul\0byte", 8)}}).ok());
}

TEST(EmbeddedServices, TheStoreLivesInItsFileWithHashedPasswordsOnly) {
    const fs::path dir = FreshDir("file");
    const fs::path db = dir / "cloud.db";
    {
        // The block closes the first store before another one opens the file, so the data read
        // below must come from disk.
        Embedded e(db.string());
        ASSERT_EQ(Describe(e.driver.Initialize()), "ok");
        ASSERT_EQ(Describe(e.driver.SignUp("ann", kPassword)), "ok");
        ASSERT_EQ(Describe(e.driver.Save({{"gameData", R"({"coinCount":5})"}})), "ok");
    }
    {
        // Another profile on the same machine, pointed at the same file.
        Embedded e(db.string());
        ASSERT_EQ(Describe(e.driver.SignIn("ann", kPassword)), "ok");
        EXPECT_EQ(e.driver.Load({"gameData"}).value.at("gameData").value, R"({"coinCount":5})");
    }
    // Looks at the file through SQLite directly, past the service, once both stores are closed.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT password_hash FROM accounts", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).rfind("$argon2id$", 0),
              0u);
    sqlite3_finalize(st);
    // SQLite records write-ahead logging in the database file itself, so a new connection reports
    // the mode the store chose.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(raw);
    // Reads all files in the directory, not just the database, since SQLite may keep data in
    // companion files next to it.
    std::string all;
    for (const auto& f : fs::directory_iterator(dir)) all += Bytes(f.path());
    EXPECT_EQ(all.find(kPassword), std::string::npos);
    fs::remove_all(dir);
}

TEST(EmbeddedServices, AStoreThatCannotBeOpenedFailsEveryCallAsARequestFailure) {
    const fs::path dir = FreshDir("bad");
    const fs::path db = dir / "cloud.db";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read back.
    std::ofstream(db) << "this is not a database, and it is somebody's file";
    const std::string before = Bytes(db);
    Embedded e(db.string());
    // Constructing the services over a bad file does not throw; the failure first appears as the
    // result of a call.
    const ServiceResult<> init = e.driver.Initialize();
    ASSERT_FALSE(init.ok());
    EXPECT_EQ(init.error->kind, ServiceError::Kind::Request);
    EXPECT_NE(init.error->message.find("not a database"), std::string::npos) << init.error->message;
    // A later call has to fail in the same way even though Initialize has already reported the
    // problem.
    const ServiceResult<> r = e.driver.SignIn("ann", kPassword);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->kind, ServiceError::Kind::Request);
    EXPECT_EQ(Bytes(db), before);  // left for the player to look at, never overwritten
    fs::remove_all(dir);
}

/// Records when service results reach the main thread relative to component updates.
struct Recorder : ComponentT<Recorder> {
    // Must be set before the first frame, because Update writes through it without a check.
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update@" + std::to_string(engine().time().frameCount())); }
};

TEST(EmbeddedServices, TheEngineDeliversResultsFirstThingInAFrame) {
    RegisterModuleTypes();
    // Declared before the engine, which is given a pointer to it, so the services are destroyed
    // after the engine.
    Services services(std::make_unique<EmbeddedBackend>(":memory:"), ServiceQueue::Mode::Deterministic);
    Engine engine;
    engine.SetServices(&services);
    std::vector<std::string> log;
    engine.CreateObject("r").AddComponent<Recorder>().log = &log;
    // Starts the call at a frame other than zero, so the check shows that the delay counts from
    // the call.
    engine.StepFrames(2);
    services.accounts().SignUp("ann", kPassword, [&](ServiceResult<> r) {
        log.push_back("signed up@" + std::to_string(engine.time().frameCount()) + " " + Describe(r));
    });
    // Drops the updates of the first two frames. The sign-up is still pending and will write to
    // the log later.
    log.clear();
    // Exactly as many frames as the delay, so the result arrives in the last one and the final two
    // entries show its order within that frame.
    engine.StepFrames(ServiceQueue::kDefaultDelayFrames);
    ASSERT_GE(log.size(), 2u);
    // Called after frame 2: due at frame 2 + 6, before that frame's updates.
    EXPECT_EQ(log[log.size() - 2], "signed up@8 ok");
    EXPECT_EQ(log.back(), "update@8");
    EXPECT_TRUE(services.accounts().IsSignedIn());
}

}  // namespace
}  // namespace zs
