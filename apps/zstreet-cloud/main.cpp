// zstreet-cloud: the account and cloud save server of zstreet.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/zstreet-cloud/CloudServer.h"
#include "apps/zstreet-cloud/ServerOptions.h"

namespace {

std::mutex gLogMutex;

void Log(std::string_view line) {
    std::lock_guard lock(gLogMutex);
    std::fprintf(stderr, "zstreet-cloud: %.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    // A client that hangs up must not kill the server; SIGTERM and SIGINT are taken by one thread.
    signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGUSR1);  // only ever sent by main() itself, to end the stopper
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    zcloud::ServerOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::string e = zcloud::ParseServerOptions(args, options); !e.empty()) {
        std::fprintf(stderr, "zstreet-cloud: %s\n%s", e.c_str(), zcloud::UsageText().c_str());
        return zcloud::kExitUsage;
    }
    if (options.help) {
        std::fputs(zcloud::UsageText().c_str(), stdout);
        return zcloud::kExitOk;
    }

    std::unique_ptr<zs::cloud::AccountStore> store;
    try {
        store = zcloud::OpenStore(options.database, options.dbConnections);
    } catch (const std::exception& e) {
        Log(std::string("cannot open the store: ") + e.what());
        return zcloud::kExitFailure;
    }
    zs::cloud::CloudAccounts accounts(*store, options.limits);
    zcloud::CloudServer server(options, accounts, Log);
    std::string error;
    if (!server.Bind(error)) {
        Log(error);
        return zcloud::kExitFailure;
    }
    // The first line of standard output, so that whoever started us can read the port.
    std::printf("listening on %s\n", server.Url().c_str());
    std::fflush(stdout);
    Log("store " + store->Describe() + ", " + std::to_string(options.threads) + " threads, sessions last " +
        std::to_string(options.limits.tokenLifetimeSeconds / 86400) + " days");

    std::mutex endMutex;
    std::condition_variable endCv;
    bool ended = false;
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        if (sig == SIGUSR1) return;
        Log(std::string("stopping on ") + (sig == SIGTERM ? "SIGTERM" : "SIGINT"));
        // A signal that comes before the server has started listening would be missed by a single
        // Stop(), so it is repeated until Run() has returned.
        std::unique_lock lock(endMutex);
        while (!ended) {
            lock.unlock();
            server.Stop();
            lock.lock();
            endCv.wait_for(lock, std::chrono::milliseconds(20), [&] { return ended; });
        }
    });
    server.Run();
    {
        std::lock_guard lock(endMutex);
        ended = true;
    }
    endCv.notify_all();
    pthread_kill(stopper.native_handle(), SIGUSR1);  // Run ended on its own: no signal will come
    stopper.join();
    Log("stopped");
    return zcloud::kExitOk;
}
