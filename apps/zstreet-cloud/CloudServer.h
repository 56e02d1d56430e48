#pragma once
// zstreet-cloud's HTTP front: the routes of the API (platform/services/CloudApi.h) over
// CloudAccounts, with body limits, strict validation, JSON errors and a request log that never
// holds a password, token or stored value.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "apps/zstreet-cloud/ServerOptions.h"
#include "platform/services/AccountStore.h"
#include "platform/services/CloudAccounts.h"

namespace zcloud {

/// Opens the store `database` names ("sqlite:PATH" or "postgresql://..."). Throws StoreError.
std::unique_ptr<zs::cloud::AccountStore> OpenStore(const std::string& database, int connections);

class CloudServer {
  public:
    using LogSink = std::function<void(std::string_view line)>;

    CloudServer(const ServerOptions& options, zs::cloud::CloudAccounts& accounts, LogSink log);
    ~CloudServer();

    /// Loads the TLS files and binds the address; false with `error` set when either fails.
    bool Bind(std::string& error);
    /// "http://ADDRESS:PORT" (https with TLS) after Bind; the port is the one bound.
    std::string Url() const;
    int port() const { return port_; }
    /// Serves until Stop(); requests in flight finish first.
    void Run();
    /// From any thread.
    void Stop();

  private:
    struct Impl;
    const ServerOptions options_;
    zs::cloud::CloudAccounts& accounts_;
    LogSink log_;
    int port_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zcloud
