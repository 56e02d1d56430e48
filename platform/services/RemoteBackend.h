#pragma once
// The backend that speaks to a zstreet-cloud server over its JSON HTTP API (CloudApi.h).
// https is verified against the system's certificates (or a given file); plain http is allowed
// to this machine only, unless the player allows it for another host.
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/ServiceBackend.h"

namespace zs {

/// A server address: http://HOST[:PORT] or https://HOST[:PORT], with an optional final '/'.
struct CloudUrl {
    bool tls = false;
    std::string host;  ///< a name, an IPv4 address, or an IPv6 address without brackets
    int port = 0;
    /// "https://host:port" as it is written back (IPv6 in brackets).
    std::string Origin() const;
};

/// True for "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);
/// Reads `text` into `out`; returns "" or the reason it is refused. Plain http to a host other
/// than loopback is refused unless `allowPlainHttp`.
std::string ParseCloudUrl(std::string_view text, bool allowPlainHttp, CloudUrl& out);

struct RemoteConfig {
    CloudUrl url;
    /// Certificates to trust for https; empty: the system's (SSL_CERT_FILE is honoured).
    std::string caFile;
    int connectTimeoutSeconds = 5;
    int readTimeoutSeconds = 15;
};

class RemoteBackend : public ServiceBackend {
  public:
    explicit RemoteBackend(RemoteConfig config);
    ~RemoteBackend() override;

    /// Asks the server's health endpoint whether it answers and speaks our API version.
    ServiceResult<> Open() override;
    ServiceResult<BackendSession> SignUp(const std::string& userName, const std::string& password) override;
    ServiceResult<BackendSession> SignIn(const std::string& userName, const std::string& password) override;
    ServiceResult<> SignOut(const std::string& token) override;
    ServiceResult<> DeleteAccount(const std::string& token) override;
    ServiceResult<> Save(const std::string& token, const CloudData& data) override;
    ServiceResult<CloudItems> Load(const std::string& token, const std::set<std::string>& keys) override;
    std::string Describe() const override { return config_.url.Origin(); }

    struct Reply;

  private:
    struct Impl;
    Reply Call(const char* method, const std::string& path, const std::string& token, std::string body);
    ServiceResult<BackendSession> Enter(const char* path, const std::string& userName,
                                        const std::string& password);

    RemoteConfig config_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zs
