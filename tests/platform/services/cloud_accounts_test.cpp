// The account service's rules and security over the SQLite store, with a clock the test sets.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/services/CloudAccounts.h"
#include "platform/services/CloudApi.h"
#include "platform/services/Crypto.h"
#include "platform/services/SqliteStore.h"

namespace zs::cloud {
namespace {

constexpr const char* kPassword = "correct horse";

// Accounts over an in-memory store with a clock that moves only when a test moves it. The order of
// the members matters: the store and the clock are declared first because the accounts are built
// on both, and they are destroyed after the accounts.
struct Fixture {
    explicit Fixture(CloudLimits limits = {}) : accounts(store, limits, [this] { return now.load(); }) {}
    SqliteStore store{":memory:"};
    // Atomic because the concurrent sign-up test reads the clock from several threads.
    std::atomic<int64_t> now{1'700'000'000};
    CloudAccounts accounts;
};

// The check functions return an empty string for accepted input and a reason otherwise, so empty()
// means "allowed".
TEST(AccountRules, UserNamesAndPasswords) {
    struct Case {
        std::string name;
        bool ok;
    };
    // The lengths sit on both sides of the limits: 3 and 64 characters pass, 2 and 65 do not. The
    // last name is built with an explicit length of 4, since a plain literal would end at its zero
    // byte and test "an" again.
    const Case names[] = {
        {"ann", true},           {"Ann.Lee_90-x@example.com", true},
        {"a+b", true},           {std::string(64, 'a'), true},
        {"an", false},           {std::string(65, 'a'), false},
        {".ann", false},         {"ann lee", false},
        {"x' OR '1'='1", false}, {"robert'); DROP TABLE accounts;--", false},
        {"anne\xC3\xA9", false}, {std::string("an\0n", 4), false},
    };
    for (const Case& c : names) EXPECT_EQ(CheckUserName(c.name).empty(), c.ok) << c.name;
    // The same for passwords: 7 and 1025 bytes are refused, 8 and 1024 are accepted.
    EXPECT_FALSE(CheckPassword("").empty());
    EXPECT_FALSE(CheckPassword("1234567").empty());
    EXPECT_TRUE(CheckPassword("12345678").empty());
    EXPECT_TRUE(CheckPassword(std::string(1024, 'x')).empty());
    EXPECT_FALSE(CheckPassword(std::string(1025, 'x')).empty());
    // The key folds case, so names that differ only in case belong to one account.
    EXPECT_EQ(NameKey("Ann.LEE"), "ann.lee");
}

TEST(AccountRules, CloudValuesMustBeStorableText) {
    EXPECT_TRUE(CheckCloudValue(R"({"coinCount":1})").empty());
    // Valid UTF-8 with a two-byte and a four-byte character.
    EXPECT_TRUE(CheckCloudValue("caf\xC3\xA9 \xF0\x9F\xA7\x9F").empty());
    // The length 3 keeps the zero byte inside the string; without it the value would be just "a".
    EXPECT_FALSE(CheckCloudValue(std::string("a\0b", 3)).empty());
    EXPECT_FALSE(CheckCloudValue("\xC3").empty());          // cut short
    EXPECT_FALSE(CheckCloudValue("\xC0\xAF").empty());      // overlong
    EXPECT_FALSE(CheckCloudValue("\xED\xA0\x80").empty());  // a surrogate
    // The byte 0xFF occurs nowhere in valid UTF-8.
    EXPECT_FALSE(CheckCloudValue("\xFF").empty());
}

TEST(CloudAccounts, TokensAreRandomAndStoredOnlyAsHashes) {
    Fixture f;
    auto a = f.accounts.SignUp("ann", kPassword);
    // A second session for the same account, so the two tokens can be compared.
    auto b = f.accounts.SignIn("ann", kPassword);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_TRUE(crypto::IsTokenForm(a.value.token));
    EXPECT_NE(a.value.token, b.value.token);
    EXPECT_EQ(a.value.expiresAt, f.now + kDefaultTokenLifetimeSeconds);
    // The store knows the hash, never the token itself.
    EXPECT_TRUE(f.store.SessionAccount(crypto::HashToken(a.value.token), f.now));
    // A lookup with the plain token finds nothing, which shows that sessions are filed under the
    // hash.
    EXPECT_FALSE(f.store.SessionAccount(a.value.token, f.now));
    const auto stored = f.store.FindAccount("ann");
    ASSERT_TRUE(stored);
    // rfind with position 0 can match only at the start, so this is a prefix test: 0 means the
    // hash begins with the Argon2id marker.
    EXPECT_EQ(stored->passwordHash.rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(crypto::VerifyPassword(stored->passwordHash, kPassword));
}

TEST(CloudAccounts, SessionsExpireAndEndWithSignOutAndDeletion) {
    CloudLimits limits;
    limits.tokenLifetimeSeconds = 100;
    Fixture f(limits);
    const std::string t1 = f.accounts.SignUp("ann", kPassword).value.token;
    const std::string t2 = f.accounts.SignIn("ann", kPassword).value.token;
    const std::string t3 = f.accounts.SignIn("ann", kPassword).value.token;
    // With a lifetime of 100, a token still works at second 99 and is refused at second 100: the
    // moment of expiry is already outside the session.
    f.now += 99;
    EXPECT_TRUE(f.accounts.Load(t1, {}).ok());
    f.now += 1;
    EXPECT_EQ(f.accounts.Load(t1, {}).code, CloudCode::Unauthorized);  // expired
    // Back to second 50, where t2 and t3 are within their lifetime again, so the refusals that
    // follow come from ending a session and not from its age.
    f.now -= 50;
    EXPECT_TRUE(f.accounts.SignOut(t2).ok());
    EXPECT_EQ(f.accounts.Load(t2, {}).code, CloudCode::Unauthorized);  // ended
    // A session that has ended cannot be ended again; the second sign-out is refused like any
    // other call with a dead token.
    EXPECT_EQ(f.accounts.SignOut(t2).code, CloudCode::Unauthorized);
    EXPECT_TRUE(f.accounts.Load(t3, {}).ok());  // other sessions go on
    const std::string t4 = f.accounts.SignIn("ann", kPassword).value.token;
    EXPECT_TRUE(f.accounts.DeleteAccount(t4).ok());
    EXPECT_EQ(f.accounts.Load(t3, {}).code, CloudCode::Unauthorized);  // every session goes with the account
    // Text that is no token at all gets the same code as an expired or ended one.
    EXPECT_EQ(f.accounts.Save("not a token", {{"k", "v"}}).code, CloudCode::Unauthorized);
}

TEST(CloudAccounts, EachPlayerReachesOnlyItsOwnData) {
    Fixture f;
    const std::string ann = f.accounts.SignUp("ann", kPassword).value.token;
    const std::string bob = f.accounts.SignUp("bob", kPassword).value.token;
    ASSERT_TRUE(f.accounts.Save(ann, {{"gameData", "ann's"}}).ok());
    ASSERT_TRUE(f.accounts.Save(bob, {{"gameData", "bob's"}}).ok());
    EXPECT_EQ(f.accounts.Load(ann, {"gameData"}).value.at("gameData"), "ann's");
    EXPECT_EQ(f.accounts.Load(bob, {"gameData"}).value.at("gameData"), "bob's");
    // Deleting one account must leave the other's record under the same key untouched.
    ASSERT_TRUE(f.accounts.DeleteAccount(bob).ok());
    EXPECT_EQ(f.accounts.Load(ann, {"gameData"}).value.at("gameData"), "ann's");
}

TEST(CloudAccounts, SizeLimitsRefuseTheWholeSave) {
    Fixture f;
    const std::string t = f.accounts.SignUp("ann", kPassword).value.token;
    // The key counts towards the record's size: "gameData" is 8 bytes, so a value of the maximum
    // minus 8 fills the record exactly. Even the two bytes of the next save are then too many.
    EXPECT_TRUE(
        f.accounts.Save(t, {{"gameData", std::string(kDefaultMaxRecordBytes - 8, 'x')}}).ok());  // just fits
    EXPECT_EQ(f.accounts.Save(t, {{"a", "1"}}).code, CloudCode::TooLarge);
    CloudData many;
    // The bound is inclusive, so this makes one item more than kMaxItems.
    for (size_t i = 0; i <= kMaxItems; ++i) many["k" + std::to_string(i)] = "v";
    EXPECT_EQ(f.accounts.Save(t, many).code, CloudCode::TooLarge);
    // The record is already full, yet an empty key or a malformed value is reported as an invalid
    // request, not as too large: the form of the data is judged before its size.
    EXPECT_EQ(f.accounts.Save(t, {{"", "v"}}).code, CloudCode::InvalidRequest);
    EXPECT_EQ(f.accounts.Save(t, {{"k", "\xFF"}}).code, CloudCode::InvalidRequest);
    EXPECT_EQ(f.accounts.Load(t, {"bad key"}).code, CloudCode::InvalidRequest);
    // An empty set of keys loads everything. Finding just the first item, at its full length,
    // shows that none of the refused saves left anything behind.
    const CloudData all = f.accounts.Load(t, {}).value;
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.at("gameData").size(), kDefaultMaxRecordBytes - 8);
}

TEST(CloudAccounts, FailedSignInsAreLimitedPerAccountAndPerAddress) {
    CloudLimits limits;
    limits.signInPerAccount = 3;
    limits.signInPerAddress = 5;
    limits.rateWindowSeconds = 60;
    Fixture f(limits);
    ASSERT_TRUE(f.accounts.SignUp("ann", kPassword).ok());
    ASSERT_TRUE(f.accounts.SignUp("bob", kPassword).ok());
    // A success does not use up the allowance.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(f.accounts.SignIn("ann", kPassword, "10.0.0.1").ok());
    // Three wrong passwords use up Ann's allowance of 3, but only 3 of the 5 that this address
    // has.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.accounts.SignIn("ann", "wrong one", "10.0.0.2").code, CloudCode::BadCredentials);
    // Comes from an address with no failures, so it can only be the limit on the account that
    // refuses it.
    auto limited = f.accounts.SignIn("ann", kPassword, "10.0.0.3");  // even the right password now waits
    EXPECT_EQ(limited.code, CloudCode::RateLimited);
    // The clock has not moved since the failures, so the whole 60-second window is still to wait.
    EXPECT_EQ(limited.retryAfterSeconds, 60);
    EXPECT_TRUE(f.accounts.SignIn("bob", kPassword, "10.0.0.3").ok());  // other accounts are not locked
    // One address guessing across accounts.
    for (int i = 0; i < 5; ++i) f.accounts.SignIn("user" + std::to_string(i), "guessing", "10.0.0.9");
    // The five failures above were for five different names, none of which exists. They still
    // count against the address, and fill its allowance of 5 although no single account reached 3.
    EXPECT_EQ(f.accounts.SignIn("bob", kPassword, "10.0.0.9").code, CloudCode::RateLimited);
    // One window later both limits have lapsed: this sign-in uses the account and the address that
    // were each locked before.
    f.now += 60;
    EXPECT_TRUE(f.accounts.SignIn("ann", kPassword, "10.0.0.9").ok());
}

TEST(CloudAccounts, SignUpsAreLimitedPerAddress) {
    CloudLimits limits;
    limits.signUpPerAddress = 2;
    Fixture f(limits);
    EXPECT_TRUE(f.accounts.SignUp("ann", kPassword, "10.0.0.1").ok());
    EXPECT_TRUE(f.accounts.SignUp("bob", kPassword, "10.0.0.1").ok());
    // The refused sign-up must not claim the name, since the next line registers "cat" from
    // another address.
    EXPECT_EQ(f.accounts.SignUp("cat", kPassword, "10.0.0.1").code, CloudCode::RateLimited);
    EXPECT_TRUE(f.accounts.SignUp("cat", kPassword, "10.0.0.2").ok());
    EXPECT_TRUE(f.accounts.SignUp("dan", kPassword).ok());  // no address: the embedded store
}

// Both the code and the message have to match, or the answer would reveal which user names exist.
TEST(CloudAccounts, UnknownNamesAndWrongPasswordsLookTheSame) {
    Fixture f;
    ASSERT_TRUE(f.accounts.SignUp("ann", kPassword).ok());
    const auto wrong = f.accounts.SignIn("ann", "not the password");
    const auto unknown = f.accounts.SignIn("nobody", kPassword);
    EXPECT_EQ(wrong.code, CloudCode::BadCredentials);
    EXPECT_EQ(unknown.code, CloudCode::BadCredentials);
    EXPECT_EQ(wrong.message, unknown.message);
}

// The plain password is at hand only during a sign-in, so that is when a hash made at a lower cost
// can be replaced.
TEST(CloudAccounts, AStrongerHashCostRehashesOnTheNextSignIn) {
    Fixture f;
    ASSERT_TRUE(f.accounts.SignUp("ann", kPassword).ok());
    const std::string before = f.store.FindAccount("ann")->passwordHash;
    CloudLimits stronger;
    stronger.passwordCost.opsLimit = crypto::PasswordCost::Interactive().opsLimit + 1;
    // A second service over the same store and clock, as after a restart with a higher cost
    // setting.
    CloudAccounts upgraded(f.store, stronger, [&] { return f.now.load(); });
    ASSERT_TRUE(upgraded.SignIn("ann", kPassword).ok());
    const std::string after = f.store.FindAccount("ann")->passwordHash;
    EXPECT_NE(before, after);
    EXPECT_FALSE(crypto::NeedsRehash(after, stronger.passwordCost));
    // The new hash must still accept the old password: the cost changes, the password does not.
    EXPECT_TRUE(crypto::VerifyPassword(after, kPassword));
}

// Four threads race for one name. Exactly one may win and the other three must get NameTaken, not
// some other store error.
TEST(CloudAccounts, ConcurrentSignUpsOfOneNameMakeOneAccount) {
    Fixture f;
    std::atomic<int> created{0}, taken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            const auto o = f.accounts.SignUp("ann", kPassword);
            (o.ok() ? created : taken)++;
            EXPECT_TRUE(o.ok() || o.code == CloudCode::NameTaken) << o.message;
        });
    // The counters are final only once all threads have ended.
    for (auto& t : threads) t.join();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(taken, 3);
}

// The readers return an empty string on success and the reason otherwise, and pass what they read
// through their output arguments.
TEST(CloudApi, BodiesAreReadStrictly) {
    std::string name, password;
    EXPECT_EQ(api::ReadCredentials(R"({"userName":"ann","password":"p"})", name, password), "");
    EXPECT_EQ(name, "ann");
    struct Case {
        const char* body;
        const char* error;
    };
    // The messages are compared in full. The deeply nested user name is reported for its depth,
    // not for being no string, so the depth is checked before the types of the members.
    const Case credentials[] = {
        {"", "the body is not valid JSON"},
        {"{\"userName\":\"ann\",", "the body is not valid JSON"},
        {"[]", "the body must be a JSON object"},
        {R"({"userName":"ann"})", "missing member 'password'"},
        {R"({"userName":"ann","password":"p","admin":true})", "unknown member 'admin'"},
        {R"({"userName":7,"password":"p"})", "'userName' must be a string"},
        {R"({"userName":"ann","password":["p"]})", "'password' must be a string"},
        {"{\"userName\":\"ann\",\"password\":\"\xFF\"}", "the body is not valid JSON"},
        {R"({"userName":[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]],"password":"p"})",
         "the body is nested too deeply"},
    };
    for (const Case& c : credentials)
        EXPECT_EQ(api::ReadCredentials(c.body, name, password), c.error) << c.body;
    CloudData items;
    EXPECT_EQ(api::ReadSaveBody(R"({"items":{"gameData":"{}"}})", items), "");
    // Values are stored as text, so structured game data has to be passed as a string that
    // contains JSON, as in the accepted body above.
    EXPECT_EQ(api::ReadSaveBody(R"({"items":{"gameData":{"coinCount":1}}})", items),
              "the value of 'gameData' must be a string");
    EXPECT_EQ(api::ReadSaveBody(R"({"items":"x"})", items), "'items' must be an object of strings");
    EXPECT_EQ(api::ReadSaveBody(R"({"items":{},"owner":"bob"})", items), "unknown member 'owner'");
    std::set<std::string> keys;
    EXPECT_EQ(api::ReadKeys("gameData,x", keys), "");
    EXPECT_EQ(keys, (std::set<std::string>{"gameData", "x"}));
    // The trailing comma would mean a second, empty key, which is refused rather than dropped.
    EXPECT_NE(api::ReadKeys("gameData,", keys), "");
    EXPECT_NE(api::ReadKeys("a;DROP", keys), "");
}

}  // namespace
}  // namespace zs::cloud
