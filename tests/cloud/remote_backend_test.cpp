// What the remote backend makes of replies that are not what zstreet-cloud sends: each becomes a
// Request failure with a reason, never a crash or a session made of garbage.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/services/RemoteBackend.h"

namespace zs {
namespace {

/// A loopback HTTP server that answers every request with one canned reply.
class CannedServer {
  public:
    // The handlers are registered before the thread starts listening, and the port is bound before
    // that too, so Backend() has a valid port as soon as the constructor returns. The pattern ".*"
    // makes the reply independent of the path the backend asks for.
    CannedServer(int status, std::string body, std::string type = "application/json")
        : status_(status), body_(std::move(body)), type_(std::move(type)) {
        http_.Get(".*", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        http_.Post(".*", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        http_.Put(".*", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        http_.Delete(".*", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
    }
    // The wait matters when a server is destroyed soon after it is made: stop() has no effect on a
    // server that is not running yet, and join() would then wait for a listener that nobody ends.
    ~CannedServer() {
        while (!http_.is_running()) std::this_thread::yield();
        http_.stop();
        thread_.join();
    }
    // The backend knows the server by host and port alone, so the CannedServer must outlive the
    // calls made through it.
    RemoteBackend Backend() const {
        RemoteConfig c;
        c.url.host = "127.0.0.1";
        c.url.port = port_;
        return RemoteBackend(c);
    }

  private:
    void Answer(httplib::Response& res) {
        res.status = status_;
        // With an empty body no content is set at all, so the reply is a bare status.
        if (!body_.empty()) res.set_content(body_, type_);
    }
    int status_;
    std::string body_, type_;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

TEST(RemoteBackend, RepliesThatAreNotOursBecomeRequestFailures) {
    struct Case {
        int status;
        std::string body;
        const char* expected;  // the start of the message
    };
    // The nested case opens 2001 brackets and closes one, so it is also incomplete JSON; the
    // expected message shows that depth is what gets reported. The 401 has an unknown error code
    // but a readable message, which is passed on with kind Request. The last body is 2 << 20 =
    // 2,097,152 spaces, and its failure is reported as an unreachable service, not as bad JSON.
    const Case cases[] = {
        {200, "not json", "the cloud service sent a malformed reply: the body is not valid JSON"},
        {200, R"({"userName":"ann","token":7,"expiresAt":1})",
         "the cloud service sent a malformed reply: the session reply has members of the wrong type"},
        {200, R"({"userName":"ann","token":"t","expiresAt":1,"admin":true})",
         "the cloud service sent a malformed reply: unknown member 'admin'"},
        {200, "[" + std::string(2000, '[') + "]",
         "the cloud service sent a malformed reply: the body is nested"},
        {500, "", "the cloud service at http://127.0.0.1:"},
        {502, "<html>bad gateway</html>", "the cloud service at http://127.0.0.1:"},
        {401, R"({"error":{"code":"something_new","message":"a reason from a newer server"}})",
         "a reason from a newer server"},
        {200, std::string(2 << 20, ' '), "could not reach the cloud service at http://127.0.0.1:"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters because one of the bodies is 2 MiB long.
        SCOPED_TRACE(c.body.substr(0, 60));
        CannedServer server(c.status, c.body);
        RemoteBackend backend = server.Backend();
        const ServiceResult<BackendSession> r = backend.SignIn("ann", "correct horse");
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error->kind, ServiceError::Kind::Request);
        // Compares the start of the message alone, since some messages go on with a port that
        // differs on each run.
        EXPECT_EQ(r.error->message.rfind(c.expected, 0), 0u) << r.error->message;
    }
}

TEST(RemoteBackend, LoadsAndHealthChecksReadRepliesStrictly) {
    {
        CannedServer server(200, R"({"items":{"gameData":{"coinCount":1}}})");
        const auto r = server.Backend().Load("t", {"gameData"});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error->message,
                  "the cloud service sent a malformed reply: the value of 'gameData' must be a string");
    }
    {
        // Keys nobody asked for are not handed to the game.
        CannedServer server(200, R"({"items":{"gameData":"{}","other":"x"}})");
        const auto r = server.Backend().Load("t", {"gameData"});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value.size(), 1u);
    }
    {
        CannedServer server(200, R"({"service":"something else","api":1})");
        const auto r = server.Backend().Open();
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error->message.find("is not a zstreet-cloud server"), std::string::npos);
    }
    {
        // The version is the string "1" here and the number 1 in the next block. Nothing else
        // differs, so the pair shows that the type decides.
        CannedServer server(200, R"({"service":"zstreet-cloud","api":"1"})");
        EXPECT_NE(server.Backend().Open().error->message.find("speaks another API version"),
                  std::string::npos);
    }
    {
        CannedServer server(200, R"({"service":"zstreet-cloud","api":1})");
        EXPECT_TRUE(server.Backend().Open().ok());
    }
}

}  // namespace
}  // namespace zs
