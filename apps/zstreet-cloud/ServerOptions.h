#pragma once
// The options of zstreet-cloud: from the command line and, optionally, a config file of
// "name = value" lines with the same names (the command line wins).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/CloudAccounts.h"

namespace zcloud {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  ///< the server could not start or run (store, port, TLS files)
inline constexpr int kExitUsage = 2;    ///< the command line or the config file was refused

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8787;
    /// "sqlite:PATH" or a PostgreSQL connection URI ("postgresql://user@host:port/db").
    std::string database = "sqlite:zstreet-cloud.db";
    std::string tlsCert, tlsKey;
    /// Serve plain HTTP on an address other than loopback (behind a TLS-terminating proxy).
    bool allowPlainHttp = false;
    int threads = 32;
    int dbConnections = 8;
    std::size_t maxBodyBytes = 256 * 1024;
    bool logRequests = true;
    zs::cloud::CloudLimits limits;
    bool help = false;
};

/// Reads the arguments after the program name (and the file of --config). Returns "" or the
/// one-line reason they are refused.
std::string ParseServerOptions(const std::vector<std::string>& args, ServerOptions& out);
/// Reads a config file's text into `out`; `file` names it in messages ("FILE:LINE: reason").
std::string ReadConfigText(const std::string& text, const std::string& file, ServerOptions& out);
/// Cross-option checks: TLS files come in pairs, plain HTTP only on loopback unless allowed.
std::string CheckServerOptions(const ServerOptions& o);
std::string UsageText();

}  // namespace zcloud
