/*
 * Speaks the JSON API to a cloud server over HTTP. ParseCloudUrl turns the configured address into
 * a CloudUrl, whose Origin the client connects to. The backend's methods send their requests
 * through Call, which returns a Reply holding either a transport error or a status and body. A
 * method checks the error first, then the status, and only then reads the body; Reply::Failure
 * turns an unwanted status into a ServiceError.
 */
#include "platform/services/RemoteBackend.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/services/CloudApi.h"
#include "platform/services/Crypto.h"

namespace zs {

namespace {

/// Replies are small; anything larger is not our server.
constexpr size_t kMaxReplyBytes = 1u << 20;

// Empty text is refused as well, so a caller that also bounds the length can pass the text to
// std::stoi without an exception.
bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Changes ASCII letters only, whatever the locale, and keeps the length, so offsets in the result
// also fit the original text.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Each phrase completes the "could not reach the cloud service at ..." message built in Call.
std::string Reason(httplib::Error e) {
    switch (e) {
        case httplib::Error::Connection:
            return "no connection could be made";
        case httplib::Error::ConnectionTimeout:
            return "it did not answer in time";
        case httplib::Error::Read:
            return "the reply could not be read";
        case httplib::Error::Write:
            return "the request could not be sent";
        case httplib::Error::SSLConnection:
            return "no secure connection could be made";
        case httplib::Error::SSLLoadingCerts:
            return "the trusted certificates could not be loaded";
        case httplib::Error::SSLServerVerification:
            return "its certificate could not be verified";
        // httplib reports Canceled when a content receiver returns false, which Call's does once a
        // reply passes kMaxReplyBytes.
        case httplib::Error::Canceled:
            return "the reply was too large";
        default:
            return httplib::to_string(e);
    }
}

}  // namespace

std::string CloudUrl::Origin() const {
    const bool v6 = host.find(':') != std::string::npos;
    return std::string(tls ? "https://" : "http://") + (v6 ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

bool IsLoopbackHost(std::string_view host) {
    const std::string h = Lower(host);
    if (h == "localhost" || h == "::1" || h == "[::1]") return true;
    // 127.a.b.c, each part a decimal byte
    if (h.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t start = 0;
    // The <= gives a trailing dot one more, empty part, which IsDigits refuses: in "127.0.0.1."
    // start reaches 10, the length of the text. Without the dot, start ends at 10 with a length of
    // 9 and the loop stops.
    while (start <= h.size()) {
        size_t dot = h.find('.', start);
        if (dot == std::string::npos) dot = h.size();
        const std::string_view part = std::string_view(h).substr(start, dot - start);
        // The length test comes before std::stoi, so the number is at most 999 and cannot
        // overflow.
        if (!IsDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

// Returns an empty string on success and a one-line reason otherwise. `out` is written only on
// success, so a refused address leaves the caller's value as it was.
std::string ParseCloudUrl(std::string_view text, bool allowPlainHttp, CloudUrl& out) {
    const std::string quoted = "'" + std::string(text.substr(0, 200)) + "'";
    // Used to match the scheme in any letter case; the host is cut from the original text and
    // keeps its spelling.
    const std::string lower = Lower(text);
    std::string_view rest;
    CloudUrl u;
    if (lower.rfind("https://", 0) == 0) {
        u.tls = true;
        rest = text.substr(8);
    } else if (lower.rfind("http://", 0) == 0) {
        rest = text.substr(7);
    } else {
        return "the cloud address must start with https:// or http://, got " + quoted;
    }
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    if (rest.find_first_of("/?#@") != std::string_view::npos)
        return "the cloud address is a server, like https://host:port, with no path or user: got " + quoted;
    std::string_view port;
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) return "the cloud address has an unclosed '[': " + quoted;
        // Stored without the brackets, the form Origin expects.
        u.host = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return "the cloud address has text after ']': " + quoted;
            port = rest.substr(1);
            if (port.empty()) return "the cloud address has an empty port: " + quoted;
        }
        if (u.host.empty() || u.host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos)
            return "the cloud address has a bad IPv6 address: " + quoted;
    } else {
        // Splits at the first colon, so an IPv6 address needs its brackets: "fe80::1" would read
        // as host "fe80" and port ":1", which is refused below. Without a colon, substr(0, npos)
        // takes the whole text.
        const size_t colon = rest.find(':');
        u.host = std::string(rest.substr(0, colon));
        if (colon != std::string_view::npos) {
            port = rest.substr(colon + 1);
            if (port.empty()) return "the cloud address has an empty port: " + quoted;
        }
        if (u.host.empty()) return "the cloud address has no host: " + quoted;
        for (char c : u.host)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-'))
                return "the cloud address has a bad host name: " + quoted;
    }
    // An empty port here means that none was written; a colon with nothing after it has already
    // been refused.
    if (port.empty()) {
        u.port = u.tls ? 443 : 80;
    } else {
        // At most five digits reach std::stoi, so it cannot overflow; 0 and 99999 are then refused
        // by the range tests.
        if (!IsDigits(port) || port.size() > 5 || std::stoi(std::string(port)) < 1 ||
            std::stoi(std::string(port)) > 65535)
            return "the cloud address has a bad port: " + quoted;
        u.port = std::stoi(std::string(port));
    }
    // Needs the parsed host, so it comes last. Plain http passes for a loopback host or when the
    // caller has allowed it.
    if (!u.tls && !allowPlainHttp && !IsLoopbackHost(u.host))
        return "plain http is only allowed to this machine (passwords would cross the network unencrypted): "
               "use https://, or allow plain http for " +
               u.host + " explicitly";
    out = std::move(u);
    return {};
}

// Holds the one HTTP client that all calls of a backend share, set up once from the configuration.
struct RemoteBackend::Impl {
    httplib::Client client;
    explicit Impl(const RemoteConfig& c) : client(c.url.Origin()) {
        client.set_connection_timeout(c.connectTimeoutSeconds, 0);
        client.set_read_timeout(c.readTimeoutSeconds, 0);
        // Sending shares the read timeout; only connecting has a limit of its own.
        client.set_write_timeout(c.readTimeoutSeconds, 0);
        // Calls are minutes apart: a connection kept open would mostly meet a server that has
        // closed it, and a request that fails that way cannot always be sent again safely.
        client.set_keep_alive(false);
        // A redirect comes back as its 3xx status and fails the caller's status check, so a
        // password or token is not sent on to another address.
        client.set_follow_location(false);
        client.set_tcp_nodelay(true);
        client.enable_server_certificate_verification(true);
        // With no caFile, httplib's default choice of certificates stays in force.
        if (!c.caFile.empty()) client.set_ca_cert_path(c.caFile);
        client.set_default_headers({{"User-Agent", "zstreet/1"}, {"Accept", cloud::api::kJson}});
    }
};

// What one request came to. When `error` is set no status was received and the body may be
// incomplete, so callers test it before anything else.
struct RemoteBackend::Reply {
    std::optional<ServiceError> error;  // transport failure
    int status = 0;
    std::string body;

    /// The failure a non-2xx reply stands for, using the server's own code and message.
    ServiceError Failure(const std::string& origin) const {
        std::string code, message;
        // Tries the most exact answer first: a known code gives the mapped error, an unknown code
        // still passes on the server's message, and a body that is no error object leaves just the
        // status to report.
        if (cloud::api::ReadError(body, code, message)) {
            if (std::optional<cloud::CloudCode> c = cloud::api::CodeFromName(code))
                return cloud::ToServiceError(*c, message);
            return ServiceError{ServiceError::Kind::Request, message};
        }
        return ServiceError{
            ServiceError::Kind::Request,
            "the cloud service at " + origin + " answered with status " + std::to_string(status)};
    }
};

// impl_ is built from config_, as the parameter has been moved from by then; this relies on
// config_ being declared before impl_.
RemoteBackend::RemoteBackend(RemoteConfig config)
    : config_(std::move(config)), impl_(std::make_unique<Impl>(config_)) {}

RemoteBackend::~RemoteBackend() = default;

// Sends one request and waits for the reply. An empty token leaves out the Authorization header
// and an empty body the Content-Type. HTTP error statuses are not errors at this level: they come
// back in `status` for the caller to judge.
RemoteBackend::Reply RemoteBackend::Call(const char* method, const std::string& path,
                                         const std::string& token, std::string body) {
    httplib::Request req;
    req.method = method;
    req.path = path;
    if (!token.empty()) req.set_header("Authorization", "Bearer " + token);
    if (!body.empty()) {
        req.set_header("Content-Type", cloud::api::kJson);
        req.body = std::move(body);
    }
    Reply reply;
    req.content_receiver = [&reply](const char* data, size_t n, uint64_t, uint64_t) {
        // Tested before appending, so the body never grows past the limit: exactly 1048576 bytes
        // are accepted, and one more ends the transfer.
        if (reply.body.size() + n > kMaxReplyBytes) return false;
        reply.body.append(data, n);
        return true;
    };
    httplib::Response res;
    httplib::Error err = httplib::Error::Success;
    const bool sent = impl_->client.send(req, res, err);
    // Done before the result is looked at, so that the failure path wipes the body too.
    crypto::Wipe(req.body);  // it may hold a password
    if (!sent) {
        reply.error =
            ServiceError{ServiceError::Kind::Request,
                         "could not reach the cloud service at " + config_.url.Origin() + ": " + Reason(err)};
        return reply;
    }
    reply.status = res.status;
    // Falls back to the body in the response when the receiver got no data.
    if (reply.body.empty()) reply.body = std::move(res.body);
    return reply;
}

ServiceResult<> RemoteBackend::Open() {
    Reply r = Call("GET", cloud::api::kHealth, {}, {});
    if (r.error) return ServiceResult<>::Fail(*r.error);
    // With exceptions turned off, malformed text gives a discarded value, which is_object() below
    // reports as false.
    const auto j = nlohmann::json::parse(r.body, nullptr, false);
    // The order matters: `j` is const, and reading a missing key from a const object is undefined,
    // so contains() must come before the index.
    if (r.status != 200 || !j.is_object() || !j.contains("service") || j["service"] != "zstreet-cloud")
        return ServiceResult<>::Fail(ServiceError::Kind::Request,
                                     config_.url.Origin() + " is not a zstreet-cloud server");
    // The type is tested before get, so a version sent as text or as 1.0 is refused instead of
    // being converted.
    if (!j.contains("api") || !j["api"].is_number_integer() ||
        j["api"].get<int64_t>() != cloud::api::kVersion)
        return ServiceResult<>::Fail(
            ServiceError::Kind::Request,
            "the cloud service at " + config_.url.Origin() + " speaks another API version");
    return ServiceResult<>::Ok();
}

// Sign-up and sign-in differ only in the path: both send the credentials and read back a grant.
// Success is 201 for a new account and 200 for a new session, and either is accepted for both. The
// grant's expiry is not passed on.
ServiceResult<BackendSession> RemoteBackend::Enter(const char* path, const std::string& userName,
                                                   const std::string& password) {
    Reply r = Call("POST", path, {}, cloud::api::CredentialsJson(userName, password));
    if (r.error) return ServiceResult<BackendSession>::Fail(*r.error);
    if (r.status != 200 && r.status != 201)
        return ServiceResult<BackendSession>::Fail(r.Failure(config_.url.Origin()));
    cloud::SessionGrant grant;
    if (std::string e = cloud::api::ReadGrant(r.body, grant); !e.empty())
        return ServiceResult<BackendSession>::Fail(ServiceError::Kind::Request,
                                                   "the cloud service sent a malformed reply: " + e);
    return ServiceResult<BackendSession>::Ok({std::move(grant.userName), std::move(grant.token)});
}

ServiceResult<BackendSession> RemoteBackend::SignUp(const std::string& userName,
                                                    const std::string& password) {
    return Enter(cloud::api::kAccounts, userName, password);
}

ServiceResult<BackendSession> RemoteBackend::SignIn(const std::string& userName,
                                                    const std::string& password) {
    return Enter(cloud::api::kSessions, userName, password);
}

ServiceResult<> RemoteBackend::SignOut(const std::string& token) {
    Reply r = Call("DELETE", cloud::api::kSession, token, {});
    if (r.error) return ServiceResult<>::Fail(*r.error);
    // Integer division accepts the whole 2xx range: 204 / 100 is 2, while 302 gives 3 and 404
    // gives 4.
    if (r.status / 100 != 2) return ServiceResult<>::Fail(r.Failure(config_.url.Origin()));
    return ServiceResult<>::Ok();
}

ServiceResult<> RemoteBackend::DeleteAccount(const std::string& token) {
    Reply r = Call("DELETE", cloud::api::kAccount, token, {});
    if (r.error) return ServiceResult<>::Fail(*r.error);
    if (r.status / 100 != 2) return ServiceResult<>::Fail(r.Failure(config_.url.Origin()));
    return ServiceResult<>::Ok();
}

ServiceResult<> RemoteBackend::Save(const std::string& token, const CloudData& data) {
    std::string body;
    // nlohmann::json throws when it has to write a string that is not valid UTF-8. Caught here,
    // that becomes an ordinary failure and no request is sent.
    try {
        body = cloud::api::SaveJson(data);
    } catch (const nlohmann::json::exception&) {
        return ServiceResult<>::Fail(ServiceError::Kind::Request, "the cloud data is not valid UTF-8 text");
    }
    Reply r = Call("PUT", cloud::api::kRecord, token, std::move(body));
    if (r.error) return ServiceResult<>::Fail(*r.error);
    if (r.status / 100 != 2) return ServiceResult<>::Fail(r.Failure(config_.url.Origin()));
    return ServiceResult<>::Ok();
}

ServiceResult<CloudItems> RemoteBackend::Load(const std::string& token, const std::set<std::string>& keys) {
    std::string path = cloud::api::kRecord;
    // An empty set leaves out the query and so asks for the whole record; keys "a" and "b" give
    // "?keys=a,b".
    if (!keys.empty()) {
        // Keys that break the rules would be refused by the server; refuse them here instead of
        // sending characters that need escaping in a query.
        std::string list;
        for (const std::string& k : keys) {
            if (std::string rule = cloud::CheckCloudKey(k); !rule.empty())
                return ServiceResult<CloudItems>::Fail(ServiceError::Kind::Request, rule);
            list += (list.empty() ? "" : ",") + k;
        }
        path += "?keys=" + list;
    }
    Reply r = Call("GET", path, token, {});
    if (r.error) return ServiceResult<CloudItems>::Fail(*r.error);
    // Exactly 200 is required, as the items are read from the body; another 2xx status counts as a
    // failure here.
    if (r.status != 200) return ServiceResult<CloudItems>::Fail(r.Failure(config_.url.Origin()));
    CloudData data;
    if (std::string e = cloud::api::ReadItems(r.body, data); !e.empty())
        return ServiceResult<CloudItems>::Fail(ServiceError::Kind::Request,
                                               "the cloud service sent a malformed reply: " + e);
    CloudItems items;
    // Keeps only what was asked for, even if the server sends more; requested keys missing from
    // the reply stay absent from the result.
    for (auto& [key, value] : data)
        if (keys.empty() || keys.count(key)) items.emplace(key, CloudItem{std::move(value)});
    return ServiceResult<CloudItems>::Ok(std::move(items));
}

}  // namespace zs
