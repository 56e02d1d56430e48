#pragma once
// Starts a real zstreet-cloud for a test or a benchmark: on loopback, port 0, its first line read
// for the port, its standard error kept in a file (so that the tests can read the log).
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace zs::test {

/// A fresh, empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& name);
std::string ReadWholeFile(const std::string& path);

class ServerProcess {
  public:
    /// Starts the server with `args` (and "--address 127.0.0.1 --port 0" unless given) and waits
    /// for its first line. Null with `error` set when it does not start.
    static std::unique_ptr<ServerProcess> Start(std::vector<std::string> args, std::string& error);
    /// Stops a server still running (SIGTERM).
    ~ServerProcess();

    /// "http://127.0.0.1:PORT" as the server printed it.
    const std::string& url() const { return url_; }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    /// Everything the server has written to standard error so far.
    std::string Log() const;

    /// SIGTERM; waits and returns the exit code (-signal when it died of one).
    int Terminate();
    /// SIGKILL; waits.
    void Kill();

  private:
    int Wait();
    pid_t pid_ = -1;
    std::string url_;
    int port_ = 0;
    std::string logPath_;
};

/// Runs the server to its end with `args` (for --help and refused options).
struct ServerRun {
    int exitCode = -1;
    std::string out, err;
};
ServerRun RunServerToEnd(const std::vector<std::string>& args);

}  // namespace zs::test
