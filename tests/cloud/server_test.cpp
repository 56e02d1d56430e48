// zstreet-cloud as a program: its options and config file, start-up refusals, clean shutdown,
// TLS, and what the game sees when the server is away or restarted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/zstreet-cloud/ServerOptions.h"
#include "cloud/support/ServerProcess.h"
#include "platform/services/RemoteBackend.h"
#include "platform/services/ServiceTestSupport.h"
#include "platform/services/Services.h"

namespace zs {
namespace {

using test::Describe;
namespace fs = std::filesystem;

constexpr const char* kPassword = "correct horse";

std::unique_ptr<Services> RemoteServices(const std::string& url, const std::string& caFile = {}) {
    RemoteConfig config;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(ParseCloudUrl(url, false, config.url), "");
    config.caFile = caFile;
    return std::make_unique<Services>(std::make_unique<RemoteBackend>(config),
                                      ServiceQueue::Mode::Deterministic);
}

TEST(ServerOptions, CommandLineAndConfigFile) {
    const std::string dir = test::MakeTempDir("options");
    const std::string conf = dir + "/cloud.conf";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the parser opens the file. Names stand without dashes here, and "quiet" takes no value.
    std::ofstream(conf) << "# a deployment\n"
                           "port = 9000\n"
                           "database = sqlite:/var/lib/zstreet/cloud.db\n"
                           "token-days = 7\n"
                           "quiet\n";
    zcloud::ServerOptions o;
    // Covers both spellings of a value, "--port=9100" in one argument and "--signin-limit-account"
    // followed by "0".
    ASSERT_EQ(zcloud::ParseServerOptions({"--config", conf, "--port=9100", "--signin-limit-account", "0"}, o),
              "");
    EXPECT_EQ(o.port, 9100);  // the command line wins
    EXPECT_EQ(o.database, "sqlite:/var/lib/zstreet/cloud.db");
    // The option is in days and the limit in seconds: 7 * 86400 = 604,800.
    EXPECT_EQ(o.limits.tokenLifetimeSeconds, 7 * 86400);
    EXPECT_FALSE(o.logRequests);
    EXPECT_EQ(o.limits.signInPerAccount, 0);

    struct Case {
        std::vector<std::string> args;
        // Null where the exact wording is left open; the loop then asks just for some error.
        const char* error;
    };
    // Parsing returns the error as text instead of ending the process, so all these refusals can
    // be tried in one test without starting a server.
    const Case refused[] = {
        {{"--port", "70000"}, "--port needs a port from 0 to 65535, got '70000'"},
        {{"--port"}, "--port needs a value"},
        {{"--port", "1", "--port", "2"}, "--port given twice"},
        {{"--database", "mysql://x"}, "--database needs sqlite:PATH or postgresql://..., got 'mysql://x...'"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--pwhash-mem", "8"}, "--pwhash-mem needs MiB from 64 to 4096, got '8'"},
        {{"--pwhash-ops", "1"}, "--pwhash-ops needs a pass count from 2 to 64, got '1'"},
        {{"--tls-cert", "c.pem"}, "--tls-cert and --tls-key go together"},
        {{"--address", "0.0.0.0"},
         "refusing plain HTTP on 0.0.0.0, which is not a loopback address: give --tls-cert and --tls-key, or "
         "--allow-plain-http when a TLS proxy stands in front"},
        {{"--config", dir + "/missing.conf"}, nullptr},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const Case& c : refused) {
        // A fresh object for each case, so that no value from an earlier one is carried over.
        zcloud::ServerOptions x;
        const std::string e = zcloud::ParseServerOptions(c.args, x);
        if (c.error)
            EXPECT_EQ(e, c.error);
        else
            EXPECT_NE(e, "");
    }
    zcloud::ServerOptions x;
    // The same address that was refused in the table passes once plain HTTP is allowed explicitly.
    EXPECT_EQ(zcloud::ParseServerOptions({"--address", "0.0.0.0", "--allow-plain-http"}, x), "");

    std::ofstream(conf) << "port = 9000\nbogus = 1\n";
    EXPECT_EQ(zcloud::ParseServerOptions({"--config", conf}, x), conf + ":2: unknown option 'bogus'");
    std::ofstream(conf) << "port\n";
    EXPECT_EQ(zcloud::ParseServerOptions({"--config", conf}, x),
              conf + ":1: port needs a value (name = value)");
    fs::remove_all(dir);
}

TEST(ServerProgram, HelpBadOptionsAndAStoreThatCannotBeOpened) {
    const test::ServerRun help = test::RunServerToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: zstreet-cloud [OPTIONS]", 0), 0u);

    const test::ServerRun bad = test::RunServerToEnd({"--port", "x"});
    // Exit code 2 stands for bad options. A start-up that fails later, such as the store below or
    // an unreadable certificate, gives 1.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err.rfind("zstreet-cloud: --port needs a port from 0 to 65535, got 'x'\nusage:", 0), 0u)
        << bad.err;
    EXPECT_EQ(bad.out, "");

    // The refusal of plain HTTP off loopback, seen this time through the program's exit code.
    const test::ServerRun plain = test::RunServerToEnd({"--address", "0.0.0.0", "--port", "0"});
    EXPECT_EQ(plain.exitCode, 2);

    const std::string dir = test::MakeTempDir("nostore");
    std::ofstream(dir + "/junk.db") << "not a database at all, not even close to one";
    const test::ServerRun store =
        test::RunServerToEnd({"--database", "sqlite:" + dir + "/junk.db", "--port", "0"});
    EXPECT_EQ(store.exitCode, 1);
    EXPECT_NE(store.err.find("cannot open the store: sqlite:" + dir + "/junk.db"), std::string::npos)
        << store.err;
    EXPECT_EQ(store.out, "");  // no "listening on" line for a server that is not listening
    fs::remove_all(dir);
}

TEST(ServerProgram, StopsCleanlyOnSigtermAndSessionsOutliveARestart) {
    const std::string dir = test::MakeTempDir("restart");
    const std::string db = "sqlite:" + dir + "/cloud.db";
    // The restart must get the same port back, so it is one below the range the system hands out
    // to outgoing connections (from 32768), which the other tests' clients could take meanwhile.
    std::string error, port;
    std::unique_ptr<test::ServerProcess> server;
    // Walks through up to 20 candidate ports from 21000 to 31999 until a server starts. In process
    // 4242 the first is 21000 + 29694 % 11000 = 28694 and the second 28825. The process id spreads
    // parallel runs over the range, and 19 steps of 131 are too few to come round to the same
    // port.
    for (int attempt = 0; attempt < 20 && !server; ++attempt) {
        port = std::to_string(21000 + (::getpid() * 7 + attempt * 131) % 11000);
        server = test::ServerProcess::Start({"--database", db, "--port", port}, error);
    }
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(server->url(), "http://127.0.0.1:" + port);

    auto services = RemoteServices(server->url());
    test::ServiceDriver d(*services);
    ASSERT_EQ(Describe(d.SignUp("ann", kPassword)), "ok");
    ASSERT_EQ(Describe(d.Save({{"gameData", "before"}})), "ok");
    // Terminate() gives the program's exit code. The log is read afterwards, because its last line
    // is written while the server stops.
    EXPECT_EQ(server->Terminate(), 0);
    const std::string log = server->Log();
    EXPECT_NE(log.find("stopping on SIGTERM"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped"), std::string::npos) << log;

    // The server is away: a request failure with a reason, and the player stays signed in.
    const ServiceResult<CloudItems> away = d.Load({"gameData"});
    ASSERT_FALSE(away.ok());
    EXPECT_EQ(away.error->kind, ServiceError::Kind::Request);
    EXPECT_EQ(away.error->message, "could not reach the cloud service at http://127.0.0.1:" + port +
                                       ": no connection could be made");
    // A failed connection says nothing about the session, so the client must keep it. The load
    // after the restart depends on this, since the test does not sign in again.
    EXPECT_TRUE(services->accounts().IsSignedIn());

    // Same store and same port: the services hold the address they were built with, and the
    // session and the record both have to come from the database file.
    server = test::ServerProcess::Start({"--database", db, "--port", port}, error);
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(d.Load({"gameData"}).value.at("gameData").value, "before");
    fs::remove_all(dir);
}

TEST(ServerProgram, ServesHttpsWithItsCertificateAndTheClientVerifiesIt) {
    const std::string dir = test::MakeTempDir("tls");
    const std::string cert = dir + "/cert.pem", key = dir + "/key.pem";
    const std::string openssl =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(openssl.c_str()) != 0)
        GTEST_SKIP() << "the openssl program is needed to make a certificate";
    std::string error;
    auto server = test::ServerProcess::Start(
        {"--database", "sqlite:" + dir + "/cloud.db", "--tls-cert", cert, "--tls-key", key}, error);
    ASSERT_TRUE(server) << error;
    ASSERT_EQ(server->url().rfind("https://127.0.0.1:", 0), 0u) << server->url();

    // The certificate is self-signed, so it serves as its own authority when given as the CA file.
    auto trusted = RemoteServices(server->url(), cert);
    test::ServiceDriver d(*trusted);
    EXPECT_EQ(Describe(d.Initialize()), "ok");
    EXPECT_EQ(Describe(d.SignUp("ann", kPassword)), "ok");

    // A self-signed certificate nobody trusts is refused before any password is sent.
    auto untrusted = RemoteServices(server->url());
    test::ServiceDriver u(*untrusted);
    // Name and password are right, so the certificate is the one thing that can make this sign-in
    // fail.
    const ServiceResult<> r = u.SignIn("ann", kPassword);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->kind, ServiceError::Kind::Request);
    EXPECT_NE(r.error->message.find("certificate"), std::string::npos) << r.error->message;

    // The key file exists and the certificate file does not. Both options are given, so parsing
    // succeeds and the failure comes while starting up, hence exit code 1.
    const test::ServerRun badFiles =
        test::RunServerToEnd({"--port", "0", "--database", "sqlite:" + dir + "/x.db", "--tls-cert",
                              dir + "/none.pem", "--tls-key", key});
    EXPECT_EQ(badFiles.exitCode, 1);
    EXPECT_NE(badFiles.err.find("cannot load the TLS certificate"), std::string::npos) << badFiles.err;
    server.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zs
