/*
 * Runs the server executable as a child process, either kept alive behind a ServerProcess or run
 * to its end with its output collected. Both ways go through Spawn, which wires the standard
 * streams, and finish in waitpid, whose status ExitCode turns into one number. Start reads the
 * child's standard output up to the first newline and takes the URL and port from that line.
 * Standard error goes to a file, so the log can be read while the server runs and quoted when
 * Start fails.
 */
#include "cloud/support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace zs::test {

namespace {

// Longest wait for the first line: the server opens its store (PostgreSQL: connects) first.
constexpr int kStartTimeoutMs = 60000;

// Keeps folder names apart within one process; the pid in the name does so between test processes
// running side by side.
std::atomic<int> gCounter{0};

struct Spawned {
    pid_t pid = -1;
    int outFd = -1;
};

Spawned Spawn(const std::vector<std::string>& args, const std::string& errPath, bool captureOut,
              const std::string& outPath) {
    int pipeFds[2] = {-1, -1};
    if (captureOut && pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOut) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    std::string exe = ZS_CLOUD_SERVER_EXE;
    argv.push_back(exe.data());
    // posix_spawn wants writable char pointers, so argv points into these copies, which must
    // outlive the call.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    Spawned s;
    const int rc = posix_spawn(&s.pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, Start would never see end of file from a server that
    // died early.
    if (captureOut) close(pipeFds[1]);
    if (rc != 0) {
        if (captureOut) close(pipeFds[0]);
        s.pid = -1;
        return s;
    }
    s.outFd = captureOut ? pipeFds[0] : -1;
    return s;
}

// An exit with 3 gives 3 and a death by SIGKILL (9) gives -9, so a signal cannot be mistaken for
// an exit code.
int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

}  // namespace

std::string MakeTempDir(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() /
                         ("zs-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(gCounter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Pass `error` in empty: after the read loop, any text in it counts as a failure.
std::unique_ptr<ServerProcess> ServerProcess::Start(std::vector<std::string> args, std::string& error) {
    auto has = [&](const char* name) {
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& a) { return a.rfind(name, 0) == 0; });
    };
    if (!has("--address")) args.insert(args.end(), {"--address", "127.0.0.1"});
    if (!has("--port")) args.insert(args.end(), {"--port", "0"});
    auto p = std::unique_ptr<ServerProcess>(new ServerProcess);
    p->logPath_ = MakeTempDir("cloud-log") + "/stderr.log";
    Spawned s = Spawn(args, p->logPath_, true, {});
    if (s.pid < 0) {
        error = "cannot start " ZS_CLOUD_SERVER_EXE;
        return nullptr;
    }
    p->pid_ = s.pid;
    std::string line;
    for (;;) {
        pollfd fd{s.outFd, POLLIN, 0};
        if (poll(&fd, 1, kStartTimeoutMs) <= 0) {
            error = "the server wrote no first line in time";
            break;
        }
        char c = 0;
        const ssize_t n = read(s.outFd, &c, 1);
        if (n <= 0) {
            error = "the server ended before its first line";
            break;
        }
        if (c == '\n') break;
        line += c;
    }
    close(s.outFd);
    const std::string prefix = "listening on ";
    if (error.empty() && line.rfind(prefix, 0) != 0) error = "unexpected first line '" + line + "'";
    if (!error.empty()) {
        // The log has to be read here, because returning destroys `p` and with it the log's
        // folder.
        error += "; its log: " + p->Log();
        return nullptr;  // the destructor stops it
    }
    p->url_ = line.substr(prefix.size());
    p->port_ = std::atoi(p->url_.substr(p->url_.rfind(':') + 1).c_str());
    return p;
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Terminate();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(logPath_).parent_path(), ec);
}

std::string ServerProcess::Log() const { return ReadWholeFile(logPath_); }

int ServerProcess::Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the pid may be given to another process; -1 keeps Terminate, Kill and the
    // destructor from signalling it.
    pid_ = -1;
    return ExitCode(status);
}

int ServerProcess::Terminate() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    return Wait();
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    Wait();
}

ServerRun RunServerToEnd(const std::vector<std::string>& args) {
    const std::string dir = MakeTempDir("cloud-run");
    // Output goes to files, not pipes, so a server that prints a lot cannot block on a full pipe
    // while this waits for its end.
    Spawned s = Spawn(args, dir + "/err", false, dir + "/out");
    ServerRun r;
    if (s.pid < 0) return r;
    int status = 0;
    while (waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.exitCode = ExitCode(status);
    r.out = ReadWholeFile(dir + "/out");
    r.err = ReadWholeFile(dir + "/err");
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace zs::test
