#pragma once
// A bounded load on a zstreet-cloud on loopback: each client registers, then saves and loads its
// record a number of times, checking that every load returns exactly its own last save.
#include <cstdint>
#include <string>

namespace zs::test {

struct LoadConfig {
    std::string url;  ///< a loopback server
    int clients = 200;
    int rounds = 50;  ///< save + load pairs per client
    std::string namePrefix = "load";
};

struct LoadFigures {
    int64_t requests = 0;
    int64_t errors = 0;  ///< transport failures and unexpected statuses
    int64_t lost = 0;    ///< loads that did not return the client's own last save
    double seconds = 0;
    double requestsPerSecond = 0;
    /// The sign-up phase (all clients at once) and the save-and-load phase that follows it.
    double signUpSeconds = 0, recordSeconds = 0;
    double recordRequestsPerSecond = 0;
    double p50Ms = 0, p99Ms = 0;  ///< every request
    /// Sign-ups alone (each hashes a password with Argon2id), and saves and loads alone.
    double signUpP50Ms = 0, signUpP99Ms = 0, recordP50Ms = 0, recordP99Ms = 0;
    std::string firstError;
    /// "requests 20200, errors 0, lost 0, 2.10 s, 9619 req/s, p50 1.2 ms, p99 9.8 ms; ..."
    std::string Summary() const;
};

LoadFigures RunLoad(const LoadConfig& config);

}  // namespace zs::test
