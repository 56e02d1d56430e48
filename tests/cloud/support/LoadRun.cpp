/*
 * Runs many HTTP clients at once against a cloud server and turns their timings into throughput
 * and percentile figures. RunLoad starts one thread per client, and two latches split the run into
 * a sign-up phase and a phase of saves and loads. Each thread writes to its own ClientResult, so
 * nothing is locked, and the results are merged after the threads are joined. A client that fails
 * to sign up must still pass both latches, or the others would wait forever.
 */
#include "cloud/support/LoadRun.h"

#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <latch>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace zs::test {

namespace {

using Clock = std::chrono::steady_clock;

struct ClientResult {
    std::vector<double> latenciesMs;  // the sign-up first, then saves and loads
    // errors counts requests that failed or got an unexpected status; lost counts loads that were
    // answered with 200 but without this client's latest record.
    int64_t errors = 0, lost = 0;
    std::string firstError;
};

void RunClient(const LoadConfig& cfg, int index, std::latch& start, std::latch& signedUp, ClientResult& out) {
    httplib::Client http(cfg.url);
    http.set_keep_alive(true);
    // Without this, small requests on a kept-alive connection could be held back by the TCP stack
    // and distort the latencies.
    http.set_tcp_nodelay(true);
    http.set_connection_timeout(30, 0);
    http.set_read_timeout(60, 0);
    const std::string name = cfg.namePrefix + "-" + std::to_string(index);
    auto fail = [&](const std::string& what) {
        ++out.errors;
        if (out.firstError.empty()) out.firstError = name + ": " + what;
    };
    // The time is recorded whether or not the call succeeds, so the number of latencies is the
    // number of requests made.
    auto timed = [&](auto&& call) {
        const auto t0 = Clock::now();
        auto res = call();
        out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        return res;
    };
    start.arrive_and_wait();
    const std::string credentials =
        nlohmann::json{{"userName", name}, {"password", "load-test-" + name}}.dump();
    auto reg = timed([&] { return http.Post("/v1/accounts", credentials, "application/json"); });
    // Every client has signed up before any saves: the two phases are timed apart.
    signedUp.arrive_and_wait();
    if (!reg || reg->status != 201) {
        fail(reg ? "sign-up answered " + std::to_string(reg->status) + " " + reg->body
                 : "sign-up failed: " + httplib::to_string(reg.error()));
        return;
    }
    const auto grant = nlohmann::json::parse(reg->body, nullptr, false);
    const httplib::Headers auth{{"Authorization", "Bearer " + grant.value("token", "")}};
    for (int r = 0; r < cfg.rounds; ++r) {
        // The coin count differs for each client and, below 100,000 rounds, for each round: client
        // 12 in round 3 saves 1200003. A stale record or another client's is therefore noticed.
        const std::string record = "{\"coinCount\":" + std::to_string(index * 100000 + r) +
                                   ",\"unlockedHeroes\":[" + std::to_string(index % 29) + "]}";
        const std::string body = nlohmann::json{{"items", {{"gameData", record}, {"owner", name}}}}.dump();
        auto put = timed([&] { return http.Put("/v1/record", auth, body, "application/json"); });
        if (!put || put->status != 204) {
            fail(put ? "save answered " + std::to_string(put->status)
                     : "save failed: " + httplib::to_string(put.error()));
            // The load is skipped after a failed save, since there would be no known record to
            // compare with. Such a round counts one request instead of two.
            continue;
        }
        auto get = timed([&] { return http.Get("/v1/record?keys=gameData,owner", auth); });
        if (!get || get->status != 200) {
            fail(get ? "load answered " + std::to_string(get->status)
                     : "load failed: " + httplib::to_string(get.error()));
            continue;
        }
        const auto items = nlohmann::json::parse(get->body, nullptr, false);
        // The checks run left to right: unparsable text gives a discarded value that is no object,
        // and "items" is looked up after it is known to exist.
        if (!items.is_object() || !items.contains("items") ||
            items["items"].value("gameData", "") != record || items["items"].value("owner", "") != name) {
            ++out.lost;
            if (out.firstError.empty()) out.firstError = name + ": load returned another record";
        }
    }
}

// Takes the value at rank p * (n - 1), rounded to the nearest. For 48 values and p = 0.99 that is
// 46.53, so index 47, the largest. nth_element reorders v, which is why it is passed by a mutable
// reference; repeated calls on one vector still give correct results.
double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

}  // namespace

std::string LoadFigures::Summary() const {
    char buf[512];
    std::snprintf(
        buf, sizeof buf,
        "requests %lld, errors %lld, lost %lld, %.2f s, %.0f req/s, p50 %.2f ms, p99 %.2f ms; "
        "sign-ups %.2f s, p50 %.0f ms, p99 %.0f ms; saves and loads %.2f s, %.0f req/s, p50 %.2f ms, "
        "p99 %.2f ms",
        static_cast<long long>(requests), static_cast<long long>(errors), static_cast<long long>(lost),
        seconds, requestsPerSecond, p50Ms, p99Ms, signUpSeconds, signUpP50Ms, signUpP99Ms, recordSeconds,
        recordRequestsPerSecond, recordP50Ms, recordP99Ms);
    return buf;
}

LoadFigures RunLoad(const LoadConfig& cfg) {
    signal(SIGPIPE, SIG_IGN);
    // Sized once, before the threads start: they hold references to its elements, which a resize
    // would invalidate.
    std::vector<ClientResult> results(static_cast<size_t>(cfg.clients));
    // One more than the clients, because this thread arrives too and takes its times at the same
    // points.
    std::latch start(cfg.clients + 1);
    std::latch signedUp(cfg.clients + 1);
    std::vector<std::thread> threads;
    threads.reserve(results.size());
    for (int i = 0; i < cfg.clients; ++i)
        threads.emplace_back([&, i] { RunClient(cfg, i, start, signedUp, results[static_cast<size_t>(i)]); });
    // Taken before this thread arrives, so no client can have begun its sign-up earlier. The time
    // may include waiting for the last threads to start.
    const auto t0 = Clock::now();
    start.arrive_and_wait();
    signedUp.arrive_and_wait();
    const auto t1 = Clock::now();
    for (std::thread& t : threads) t.join();
    LoadFigures f;
    const auto t2 = Clock::now();
    f.seconds = std::chrono::duration<double>(t2 - t0).count();
    f.signUpSeconds = std::chrono::duration<double>(t1 - t0).count();
    f.recordSeconds = std::chrono::duration<double>(t2 - t1).count();
    std::vector<double> all, signUps, records;
    for (ClientResult& r : results) {
        all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        if (!r.latenciesMs.empty()) {
            // The first latency is the sign-up, as RunClient makes that call first; the rest are
            // saves and loads.
            signUps.push_back(r.latenciesMs.front());
            records.insert(records.end(), r.latenciesMs.begin() + 1, r.latenciesMs.end());
        }
        f.errors += r.errors;
        f.lost += r.lost;
        // Keeps the message of the lowest-numbered client that has one, which need not be the
        // earliest in time.
        if (f.firstError.empty()) f.firstError = r.firstError;
    }
    // Failed requests are included. With 48 clients, 10 rounds and no failure this is 48 * (1 + 2
    // * 10) = 1008.
    f.requests = static_cast<int64_t>(all.size());
    f.requestsPerSecond = f.seconds > 0 ? static_cast<double>(f.requests) / f.seconds : 0;
    f.recordRequestsPerSecond =
        f.recordSeconds > 0 ? static_cast<double>(records.size()) / f.recordSeconds : 0;
    f.p50Ms = Percentile(all, 0.50);
    f.p99Ms = Percentile(all, 0.99);
    f.signUpP50Ms = Percentile(signUps, 0.50);
    f.signUpP99Ms = Percentile(signUps, 0.99);
    f.recordP50Ms = Percentile(records, 0.50);
    f.recordP99Ms = Percentile(records, 0.99);
    return f;
}

}  // namespace zs::test
