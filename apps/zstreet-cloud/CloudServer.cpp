/*
 * Translates HTTP requests into calls on the account service and turns the outcomes into status
 * codes and JSON bodies. Bind does all the setup: it creates a plain or TLS server, installs
 * limits and handlers, registers the routes and opens the port, so it must succeed before Run can
 * serve, and Stop makes Run return. The account routes share small helper lambdas that check a
 * request, answer it themselves when it is refused, and map service failures to replies. Handlers
 * run on pool threads, so accounts_ and log_ are called from several threads at once.
 */
#include "apps/zstreet-cloud/CloudServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>

#include "apps/zstreet-cloud/PostgresStore.h"
#include "platform/services/CloudApi.h"
#include "platform/services/Crypto.h"
#include "platform/services/RemoteBackend.h"
#include "platform/services/SqliteStore.h"

namespace zcloud {

namespace api = zs::cloud::api;
using zs::cloud::CloudCode;

// substr(7) drops the seven characters of "sqlite:", so "sqlite:a.db" opens the file a.db. Any
// other text goes to libpq whole, scheme included, since libpq parses connection URIs itself.
std::unique_ptr<zs::cloud::AccountStore> OpenStore(const std::string& database, int connections) {
    if (database.rfind("sqlite:", 0) == 0)
        return std::make_unique<zs::cloud::SqliteStore>(database.substr(7), connections);
    return std::make_unique<PostgresStore>(database, connections);
}

namespace {

// Set by the pre-routing handler and read by the request logger. One value per thread is enough
// because httplib takes a request through both on the same pool thread.
thread_local std::chrono::steady_clock::time_point tRequestStart;

void SendError(httplib::Response& res, int status, CloudCode code, std::string_view message) {
    res.status = status;
    res.set_content(api::ErrorJson(api::CodeName(code), message), api::kJson);
}

// Uses the status that belongs to the code. The overload above is for replies where one code
// covers several statuses, such as InvalidRequest with 404 or 415.
void SendError(httplib::Response& res, CloudCode code, std::string_view message) {
    SendError(res, api::HttpStatus(code), code, message);
}

// Compares without regard to ASCII case and allows parameters after the type: "Application/JSON;
// charset=utf-8" passes, while "application/jsonp" fails because a 'p' follows the matched part.
bool IsJson(const httplib::Request& req) {
    std::string type = req.get_header_value("Content-Type");
    for (char& c : type)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string_view json = api::kJson;
    // compare clips to the length of the header, so a short or missing one is a mismatch and not
    // an error. The character after the type is read only when the header is longer.
    return type.compare(0, json.size(), json) == 0 &&
           (type.size() == json.size() || type[json.size()] == ';' || type[json.size()] == ' ');
}

/// The bearer token of the request, or "" (then the caller answers 401).
std::string BearerToken(const httplib::Request& req) {
    const std::string h = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // The <= also turns away a bare "Bearer " with nothing behind it, so "Bearer x" yields "x" and
    // "Bearer " yields "".
    if (h.size() <= prefix.size() || h.compare(0, prefix.size(), prefix) != 0) return {};
    return h.substr(prefix.size());
}

std::string UtcNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Fills our own struct. Plain gmtime returns a shared one, which request threads logging at
    // the same time would overwrite.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

/// httplib listens with a backlog of 5, which drops connections as soon as a few dozen clients
/// connect at once; listening again on the bound socket raises it.
template <class Base>
class Listener : public Base {
  public:
    using Base::Base;
    // Does nothing before the bind, when there is no socket yet. The this-> is required because
    // Base is a template parameter, so its members are not found by name alone.
    void WidenBacklog() {
        const auto fd = this->svr_sock_.load();
        if (fd != INVALID_SOCKET) ::listen(fd, SOMAXCONN);
    }
};

struct CloudServer::Impl {
    std::unique_ptr<httplib::Server> http;
    // Remembers the concrete Listener type, which the base pointer in http has lost. It holds a
    // raw pointer to that same server, so it is valid only as long as http keeps it.
    std::function<void()> widenBacklog;
};

// Opens nothing yet. The accounts object is kept by reference and must outlive this server.
CloudServer::CloudServer(const ServerOptions& options, zs::cloud::CloudAccounts& accounts, LogSink log)
    : options_(options), accounts_(accounts), log_(std::move(log)), impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
CloudServer::~CloudServer() = default;

std::string CloudServer::Url() const {
    zs::CloudUrl u;
    u.tls = !options_.tlsCert.empty();
    u.host = options_.address;
    u.port = port_;
    return u.Origin();
}

// The handlers are installed before the port is opened, so the first connection already finds
// every route. Several of them capture this, so the object has to stay alive until Run has
// returned.
bool CloudServer::Bind(std::string& error) {
    if (!options_.tlsCert.empty()) {
        auto tls =
            std::make_unique<Listener<httplib::SSLServer>>(options_.tlsCert.c_str(), options_.tlsKey.c_str());
        // The constructor reports unusable files only through is_valid. Asking before the pointer
        // is stored leaves impl_->http null on failure, and Run and Stop then do nothing.
        if (!tls->is_valid()) {
            error = "cannot load the TLS certificate " + options_.tlsCert + " and key " + options_.tlsKey;
            return false;
        }
        // The raw pointer is taken before the move below. Moving a unique_ptr does not move the
        // server itself, so the pointer stays good.
        impl_->widenBacklog = [p = tls.get()] { p->WidenBacklog(); };
        impl_->http = std::move(tls);
    } else {
        auto plain = std::make_unique<Listener<httplib::Server>>();
        impl_->widenBacklog = [p = plain.get()] { p->WidenBacklog(); };
        impl_->http = std::move(plain);
    }
    httplib::Server& s = *impl_->http;
    const int threads = options_.threads;
    // httplib calls this when it starts listening and owns the pool it gets back.
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    s.set_payload_max_length(options_.maxBodyBytes);
    s.set_tcp_nodelay(true);  // small replies; waiting for more to send only adds latency
    // Closing a connection after 100 requests gives its thread back to clients that are waiting.
    s.set_keep_alive_max_count(100);
    // An idle kept-alive connection holds a thread, and holds up a shutdown, this long.
    s.set_keep_alive_timeout(2);
    s.set_read_timeout(10, 0);
    s.set_write_timeout(10, 0);
    s.set_default_headers({{"Cache-Control", "no-store"}});

    s.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        tRequestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Failures httplib answers itself (no route, body too large) get the API's error body.
    const size_t maxBody = options_.maxBodyBytes;
    s.set_error_handler(
        httplib::Server::HandlerWithResponse([maxBody](const httplib::Request&, httplib::Response& res) {
            // httplib also calls this for error statuses set by our own routes. A body that is
            // already there is the route's own message and must not be replaced.
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            if (res.status == 404)
                SendError(res, 404, CloudCode::InvalidRequest, "no such endpoint");
            else if (res.status == 413)
                SendError(res, 413, CloudCode::TooLarge,
                          "the request body is larger than " + std::to_string(maxBody) + " bytes");
            else
                SendError(res, res.status, CloudCode::InvalidRequest, "the request was refused");
            return httplib::Server::HandlerResponse::Handled;
        }));
    s.set_exception_handler(
        [this](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "unknown exception";
            // An exception_ptr can be inspected only by rethrowing it. Something not derived from
            // std::exception keeps the text "unknown exception".
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            log_("error in " + req.method + " " + req.path + ": " + what);
            SendError(res, 500, CloudCode::Unavailable, "internal error");
        });
    if (options_.logRequests) {
        s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            // Counts microseconds and divides by 1000.0 to keep the fraction: 1234 microseconds
            // are logged as "1.2ms".
            const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - tRequestStart)
                                .count() /
                            1000.0;
            char buf[64];
            std::snprintf(buf, sizeof buf, " %d %.1fms", res.status, ms);
            // The path only: bodies, headers (the token) and the query are never logged.
            log_(UtcNow() + " " + req.remote_addr + " " + req.method + " " + req.path + buf);
        });
    }

    // Sends the outcome's error, logging a store failure and keeping its detail to ourselves.
    auto fail = [this](httplib::Response& res, CloudCode code, const std::string& message, int64_t retry) {
        if (code == CloudCode::Unavailable) {
            log_("store failure: " + message);
            SendError(res, code, "the account store is unavailable; try again later");
            return;
        }
        // Only enter passes on a real wait. The token routes pass 0, which leaves the header out.
        if (retry > 0) res.set_header("Retry-After", std::to_string(retry));
        SendError(res, code, message);
    };
    // This helper and the next two write the reply themselves before returning false, so a caller
    // just returns. Their order in a condition decides which error the client sees first.
    auto needsJson = [](const httplib::Request& req, httplib::Response& res) {
        if (IsJson(req)) return true;
        SendError(res, 415, CloudCode::InvalidRequest, "the body must be application/json");
        return false;
    };
    auto needsToken = [](const httplib::Request& req, httplib::Response& res, std::string& token) {
        token = BearerToken(req);
        if (!token.empty()) return true;
        SendError(res, CloudCode::Unauthorized, "sign in first: the request has no session token");
        return false;
    };
    auto noParams = [](const httplib::Request& req, httplib::Response& res) {
        if (req.params.empty()) return true;
        SendError(res, CloudCode::InvalidRequest, "unknown parameter '" + req.params.begin()->first + "'");
        return false;
    };
    // Sign-up and sign-in differ only in the service call, the success status and the log line.
    // The helpers are captured by copy because the routes outlive this stack frame.
    auto enter = [=, this](const httplib::Request& req, httplib::Response& res, bool signUp) {
        if (!noParams(req, res) || !needsJson(req, res)) return;
        std::string name, password;
        if (std::string e = api::ReadCredentials(req.body, name, password); !e.empty())
            return SendError(res, CloudCode::InvalidRequest, e);
        auto o = signUp ? accounts_.SignUp(name, password, req.remote_addr)
                        : accounts_.SignIn(name, password, req.remote_addr);
        // Done before the outcome is tested, so that a failed attempt passes through it too.
        zs::crypto::Wipe(password);
        if (!o.ok()) return fail(res, o.code, o.message, o.retryAfterSeconds);
        res.status = signUp ? 201 : 200;
        res.set_content(api::GrantJson(o.value), api::kJson);
        if (signUp) log_("account created");
    };

    // Uses neither a token nor accounts_, so it tells that the server answers and nothing about
    // the store.
    s.Get(api::kHealth, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(api::HealthJson(), api::kJson);
    });
    s.Post(api::kAccounts,
           [=](const httplib::Request& req, httplib::Response& res) { enter(req, res, true); });
    s.Post(api::kSessions,
           [=](const httplib::Request& req, httplib::Response& res) { enter(req, res, false); });
    s.Delete(api::kSession, [=, this](const httplib::Request& req, httplib::Response& res) {
        std::string token;
        if (!noParams(req, res) || !needsToken(req, res, token)) return;
        auto o = accounts_.SignOut(token);
        if (!o.ok()) return fail(res, o.code, o.message, 0);
        res.status = 204;
    });
    // The token is all the service receives, so it alone selects the account to delete.
    s.Delete(api::kAccount, [=, this](const httplib::Request& req, httplib::Response& res) {
        std::string token;
        if (!noParams(req, res) || !needsToken(req, res, token)) return;
        auto o = accounts_.DeleteAccount(token);
        if (!o.ok()) return fail(res, o.code, o.message, 0);
        res.status = 204;
        log_("account deleted");
    });
    s.Put(api::kRecord, [=, this](const httplib::Request& req, httplib::Response& res) {
        std::string token;
        // needsToken sees only that a token is present. Whether it belongs to a session is decided
        // in Save, so a malformed body is reported before an expired session.
        if (!noParams(req, res) || !needsToken(req, res, token) || !needsJson(req, res)) return;
        zs::CloudData items;
        if (std::string e = api::ReadSaveBody(req.body, items); !e.empty())
            return SendError(res, CloudCode::InvalidRequest, e);
        auto o = accounts_.Save(token, items);
        if (!o.ok()) return fail(res, o.code, o.message, 0);
        res.status = 204;
    });
    s.Get(api::kRecord, [=, this](const httplib::Request& req, httplib::Response& res) {
        std::string token;
        if (!needsToken(req, res, token)) return;
        // Stays empty when the request has no "keys" parameter, and goes to Load that way.
        std::set<std::string> keys;
        for (const auto& [name, value] : req.params) {
            if (name != "keys")
                return SendError(res, CloudCode::InvalidRequest, "unknown parameter '" + name + "'");
            // "keys=a&keys=b" gives two entries in params. Counting them in the first round
            // refuses the request before either value is read.
            if (req.get_param_value_count("keys") > 1)
                return SendError(res, CloudCode::InvalidRequest, "'keys' given twice");
            if (std::string e = api::ReadKeys(value, keys); !e.empty())
                return SendError(res, CloudCode::InvalidRequest, e);
        }
        auto o = accounts_.Load(token, keys);
        if (!o.ok()) return fail(res, o.code, o.message, 0);
        res.set_content(api::ItemsJson(o.value), api::kJson);
    });

    if (options_.port == 0) {
        // The system picks the port, and port_ keeps the real number so that Url can report it.
        port_ = s.bind_to_any_port(options_.address);
        if (port_ <= 0) {
            error = "cannot listen on " + options_.address + ": no free port";
            return false;
        }
    } else {
        if (!s.bind_to_port(options_.address, options_.port)) {
            error = "cannot listen on " + options_.address + ":" + std::to_string(options_.port) +
                    " (in use, or not an address of this machine)";
            return false;
        }
        port_ = options_.port;
    }
    // Has to follow the bind, which creates the socket. Clients can connect from here on and wait
    // in the backlog until Run accepts them.
    impl_->widenBacklog();
    return true;
}

// Blocks the calling thread until Stop, and returns at once if there is no server.
void CloudServer::Run() {
    if (impl_->http) impl_->http->listen_after_bind();
}

void CloudServer::Stop() {
    if (impl_->http) impl_->http->stop();
}

}  // namespace zcloud
