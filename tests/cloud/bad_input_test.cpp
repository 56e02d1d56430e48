// Bad requests to a real zstreet-cloud: each is refused with a clear error, and nothing of it is
// stored. Run against the SQLite and the PostgreSQL store.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "apps/zstreet-cloud/CloudServer.h"
#include "cloud/support/PgTestCluster.h"
#include "cloud/support/ServerProcess.h"
#include "platform/services/CloudAccounts.h"

namespace zs {
namespace {

using nlohmann::json;

// Used for each sign-up in this test and searched for in the server's log at the end, so it has to
// be distinctive enough not to turn up there by chance.
constexpr const char* kPassword = "correct horse battery";

// The counter is shared by all bases, so process 4711 may produce ann-4711-0 and then bob-4711-1.
// The process id keeps names apart when several test processes run at once against one database.
std::string Unique(const std::string& base) {
    static std::atomic<int> n{0};
    return base + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++);
}

// Starts a server process of its own on the store named by the test parameter and talks to it over
// HTTP. database_ is kept because the test also opens the same store directly, beside the server.
class BadInput : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        // The server may answer an oversized body and close the connection while the client is
        // still sending. Writing to such a socket raises SIGPIPE, which would by default end the
        // test process.
        signal(SIGPIPE, SIG_IGN);
        if (GetParam() == "postgresql") {
            ZS_NEED_POSTGRES();
            database_ = test::PgTest().url;
        } else {
            // dir_ is set for SQLite alone; TearDown takes an empty dir_ to mean that there is no
            // folder to remove.
            dir_ = test::MakeTempDir("bad-input");
            database_ = "sqlite:" + dir_ + "/cloud.db";
        }
        std::string error;
        server_ = test::ServerProcess::Start({"--database", database_}, error);
        // Stops here when the server did not start, since the next line dereferences server_.
        ASSERT_TRUE(server_) << error;
        http_ = std::make_unique<httplib::Client>(server_->url());
    }
    void TearDown() override {
        // The order matters: the client goes first, then the server, and the folder last, because
        // the server has the SQLite file in it. Resetting an empty pointer does nothing, so this
        // also works after a SetUp that stopped early.
        http_.reset();
        server_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    /// Signs up `name`; returns its token.
    std::string SignUp(const std::string& name) {
        auto r = http_->Post("/v1/accounts", json{{"userName", name}, {"password", kPassword}}.dump(),
                             "application/json");
        EXPECT_TRUE(r && r->status == 201) << (r ? r->body : "no reply");
        // A reply without a token gives an empty string, which the last sign-up of the test relies
        // on to detect a refusal.
        return r ? json::parse(r->body).value("token", "") : "";
    }
    json Items(const std::string& token) {
        auto r = http_->Get("/v1/record", {{"Authorization", "Bearer " + token}});
        EXPECT_TRUE(r && r->status == 200);
        // The third argument turns parse exceptions off. A broken body becomes a discarded value,
        // which equals no expected record, so the comparison fails instead of the test being
        // thrown out of its body.
        return r ? json::parse(r->body, nullptr, false) : json();
    }

    std::string dir_, database_;
    std::unique_ptr<test::ServerProcess> server_;
    std::unique_ptr<httplib::Client> http_;
};

TEST_P(BadInput, IsRefusedWithAClearErrorAndNothingIsStored) {
    const std::string ann = Unique("ann");
    const std::string annToken = SignUp(ann);
    auto put = http_->Put("/v1/record", {{"Authorization", "Bearer " + annToken}},
                          R"({"items":{"gameData":"original"}})", "application/json");
    ASSERT_TRUE(put && put->status == 204);
    // bob saves nothing, so anything found in his record at the end must have come from a request
    // that should have been refused.
    const std::string bobToken = SignUp(Unique("bob"));
    const std::string fresh = Unique("fresh");  // refused sign-ups below must not create it

    // A session that ended 30 days ago, made directly in the store with a clock set back.
    std::string expiredToken;
    {
        // The inner scope closes this second connection to the store before the requests below
        // begin.
        auto store = zcloud::OpenStore(database_, 1);
        // The clock is passed in as a function and runs 31 * 86400 = 2678400 seconds behind. The
        // shift must exceed a session's lifetime, or the token would still be valid for the
        // server, which uses the present time.
        cloud::CloudAccounts past(*store, {},
                                  [] { return cloud::CloudAccounts::SystemSeconds() - 31 * 86400; });
        expiredToken = past.SignUp(Unique("old"), kPassword).value.token;
    }
    // A second session for ann is opened and ended, and her first token has to go on working: the
    // save cases and the final check of her record depend on it.
    const std::string signedOutToken = [&] {
        auto r = http_->Post("/v1/sessions", json{{"userName", ann}, {"password", kPassword}}.dump(),
                             "application/json");
        const std::string t = json::parse(r->body).value("token", "");
        http_->Delete("/v1/session", {{"Authorization", "Bearer " + t}});
        return t;
    }();
    // The account is removed while its token is still in hand, so the token must stop working
    // along with the account.
    const std::string deletedToken = [&] {
        const std::string t = SignUp(Unique("gone"));
        http_->Delete("/v1/account", {{"Authorization", "Bearer " + t}});
        return t;
    }();

    // dump() yields complete JSON string literals, quotes included, ready to be spliced into the
    // bodies below.
    const std::string okName = json(fresh).dump();
    const std::string okPass = json(kPassword).dump();
    // what labels a failure. An empty token or contentType means that the header is left out
    // altogether, not sent empty.
    struct Case {
        const char* what;
        std::string method, path, token, contentType, body;
        int status;
        const char* code;
    };
    const std::string J = "application/json";
    // Most bodies are correct except for one fault, so the status and code can be traced to it.
    // Sizes meet different limits: a password of 5000 characters is refused by the password rule
    // with 400, a body of 300 KiB by the body cap with 413, and a value of 70 KiB, 71680 bytes, is
    // over the 65536 bytes of a record. A wrong name or password gives bad_credentials, a missing
    // or dead token gives unauthorized.
    const Case cases[] = {
        {"malformed JSON", "POST", "/v1/accounts", "", J, "{\"userName\":" + okName + ",", 400,
         "invalid_request"},
        {"not an object", "POST", "/v1/accounts", "", J, "[" + okName + "," + okPass + "]", 400,
         "invalid_request"},
        {"wrong type", "POST", "/v1/accounts", "", J, "{\"userName\":" + okName + ",\"password\":12345678}",
         400, "invalid_request"},
        {"unknown member", "POST", "/v1/accounts", "", J,
         "{\"userName\":" + okName + ",\"password\":" + okPass + ",\"isAdmin\":true}", 400,
         "invalid_request"},
        {"sql-looking name", "POST", "/v1/accounts", "", J,
         R"({"userName":"x' OR '1'='1","password":)" + okPass + "}", 400, "invalid_user_name"},
        {"sql-looking name 2", "POST", "/v1/accounts", "", J,
         R"({"userName":"fresh\"); DROP TABLE accounts; --","password":)" + okPass + "}", 400,
         "invalid_user_name"},
        {"empty password", "POST", "/v1/accounts", "", J, "{\"userName\":" + okName + ",\"password\":\"\"}",
         400, "invalid_password"},
        {"huge password", "POST", "/v1/accounts", "", J,
         "{\"userName\":" + okName + ",\"password\":\"" + std::string(5000, 'p') + "\"}", 400,
         "invalid_password"},
        {"body over the cap", "POST", "/v1/accounts", "", J,
         "{\"userName\":" + okName + ",\"password\":\"" + std::string(300 * 1024, 'p') + "\"}", 413,
         "too_large"},
        {"not JSON content", "POST", "/v1/accounts", "", "text/plain",
         "{\"userName\":" + okName + ",\"password\":" + okPass + "}", 415, "invalid_request"},
        {"nested too deeply", "POST", "/v1/accounts", "", J, std::string(100, '[') + std::string(100, ']'),
         400, "invalid_request"},
        {"invalid UTF-8", "POST", "/v1/accounts", "", J,
         "{\"userName\":\"fr\xFF\",\"password\":" + okPass + "}", 400, "invalid_request"},
        {"sql-looking sign-in", "POST", "/v1/sessions", "", J,
         R"({"userName":"' OR '1'='1","password":"x' OR 'x'='x"})", 401, "bad_credentials"},
        {"sql-looking password", "POST", "/v1/sessions", "", J,
         "{\"userName\":\"" + ann + "\",\"password\":\"' OR '1'='1' --\"}", 401, "bad_credentials"},
        {"save: malformed JSON", "PUT", "/v1/record", annToken, J, R"({"items":{"gameData":"x")", 400,
         "invalid_request"},
        {"save: wrong type", "PUT", "/v1/record", annToken, J, R"({"items":{"gameData":{"coinCount":1}}})",
         400, "invalid_request"},
        {"save: items not an object", "PUT", "/v1/record", annToken, J, R"({"items":["gameData"]})", 400,
         "invalid_request"},
        {"save: unknown member", "PUT", "/v1/record", annToken, J,
         R"({"items":{"gameData":"x"},"userName":"bob"})", 400, "invalid_request"},
        {"save: bad key", "PUT", "/v1/record", annToken, J, R"({"items":{"game data'--":"x"}})", 400,
         "invalid_request"},
        {"save: NUL in a value", "PUT", "/v1/record", annToken, J, R"({"items":{"gameData":"a\u0000b"}})",
         400, "invalid_request"},
        {"save: body over the cap", "PUT", "/v1/record", annToken, J,
         "{\"items\":{\"gameData\":\"" + std::string(300 * 1024, 'x') + "\"}}", 413, "too_large"},
        {"save: record over 64 KiB", "PUT", "/v1/record", annToken, J,
         "{\"items\":{\"gameData\":\"" + std::string(70 * 1024, 'x') + "\"}}", 413, "too_large"},
        {"save: no token", "PUT", "/v1/record", "", J, R"({"items":{"gameData":"x"}})", 401, "unauthorized"},
        {"save: garbage token", "PUT", "/v1/record", "not-a-token", J, R"({"items":{"gameData":"x"}})", 401,
         "unauthorized"},
        {"save: expired token", "PUT", "/v1/record", expiredToken, J, R"({"items":{"gameData":"x"}})", 401,
         "unauthorized"},
        {"save: signed-out token", "PUT", "/v1/record", signedOutToken, J, R"({"items":{"gameData":"x"}})",
         401, "unauthorized"},
        {"save: deleted account's token", "PUT", "/v1/record", deletedToken, J,
         R"({"items":{"gameData":"x"}})", 401, "unauthorized"},
        {"save: naming another user", "PUT", "/v1/record?user=" + ann, bobToken, J,
         R"({"items":{"gameData":"x"}})", 400, "invalid_request"},
        {"load: naming another user", "GET", "/v1/record?user=" + ann, bobToken, "", "", 400,
         "invalid_request"},
        {"load: keys twice", "GET", "/v1/record?keys=gameData&keys=x", annToken, "", "", 400,
         "invalid_request"},
        {"load: sql-looking keys", "GET", "/v1/record?keys=gameData'%3BDROP%20TABLE%20items", annToken, "",
         "", 400, "invalid_request"},
        {"load: expired token", "GET", "/v1/record", expiredToken, "", "", 401, "unauthorized"},
        {"delete: no token", "DELETE", "/v1/account", "", "", "", 401, "unauthorized"},
        {"delete: garbage token", "DELETE", "/v1/account", std::string(64, 'z'), "", "", 401, "unauthorized"},
        {"no such endpoint", "GET", "/v1/users", "", "", "", 404, "invalid_request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built by hand instead of with Post or Put, because the method varies and some cases must
        // go out without a header.
        httplib::Request req;
        req.method = c.method;
        req.path = c.path;
        if (!c.token.empty()) req.set_header("Authorization", "Bearer " + c.token);
        if (!c.contentType.empty()) req.set_header("Content-Type", c.contentType);
        req.body = c.body;
        auto res = http_->send(req);
        // A missing reply ends the test here, as res is dereferenced from the next line on.
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, c.status) << res->body;
        const json body = json::parse(res->body, nullptr, false);
        // An assertion and not an expectation: body is const, and operator[] on a const json
        // object must not be given a key that is absent.
        ASSERT_TRUE(body.is_object() && body.contains("error")) << res->body;
        EXPECT_EQ(body["error"].value("code", ""), c.code) << res->body;
        EXPECT_FALSE(body["error"].value("message", "").empty());
    }

    // Nothing of it was stored.
    EXPECT_EQ(Items(annToken), json::parse(R"({"items":{"gameData":"original"}})"));
    EXPECT_EQ(Items(bobToken), json::parse(R"({"items":{}})"));  // bob reaches only his own, empty, record
    EXPECT_FALSE(SignUp(fresh).empty());                         // never created by the refused sign-ups
    // And the log holds no password, token or record.
    const std::string log = server_->Log();
    // The log is read after the last request, so it covers the refused ones as well as the
    // successful sign-ups and the save. "original" is the value stored in ann's record.
    for (const std::string& secret : {std::string(kPassword), annToken, bobToken, std::string("original")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// The parameter doubles as the test name's suffix, so a new value must consist of characters that
// GoogleTest allows in names. SetUp compares it with "postgresql" and treats any other value as
// SQLite.
INSTANTIATE_TEST_SUITE_P(Stores, BadInput, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zs
