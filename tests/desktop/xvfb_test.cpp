// The desktop game in a real X server (Xvfb), driven by synthetic key events (xdotool): the hero
// walks right and jumps, and the HUD changes between two screenshots the game takes on F12. This
// runs in real time: the waits poll for what the game shows, each bounded.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Scratch.h"
#include "tests/desktop/RenderFixture.h"

namespace zs::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Which(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + tool).c_str(), X_OK) == 0) return dir + "/" + tool;
    return {};
}

/// Starts a program with exactly `env`, its output into `log`. Returns its pid.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& log,
            int keepFd = -1) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
    }
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) ::close(fd);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
}

/// Runs a program to its end; returns its exit code (or -1).
int RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& log) {
    const pid_t pid = Spawn(argv, env, log);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Polls `done` until it holds or `seconds` of real time have passed.
bool WaitFor(double seconds, const std::function<bool()>& done) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return done();
}

void Hold(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exited(pid_t pid, int& code, double seconds) {
    return WaitFor(seconds, [&] {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != pid) return false;
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    });
}

/// An X server of its own, on the display number it picks.
class XServer {
  public:
    explicit XServer(const fs::path& log) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = Spawn({Which("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24",
                      "-nolisten", "tcp", "-noreset"},
                     {"PATH=/usr/bin:/bin"}, log, fds[1]);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        // Xvfb writes its display number when it is ready to take clients.
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int code = 0;
            if (!Exited(pid_, code, 5)) ::kill(pid_, SIGKILL), ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(DesktopInXServer, KeysWalkAndJumpTheHeroAndTheHudChanges) {
    ASSERT_FALSE(Which("Xvfb").empty()) << "Xvfb is missing: scripts/install-deps.sh installs it";
    const std::string xdotool = Which("xdotool");
    ASSERT_FALSE(xdotool.empty()) << "xdotool is missing: scripts/install-deps.sh installs it";
    const fs::path dir = ScratchDir("xvfb");
    XServer x(dir / "xvfb.log");
    ASSERT_FALSE(x.display().empty()) << ReadAll(dir / "xvfb.log");

    const std::vector<std::string> env = {"PATH=/usr/bin:/bin", "DISPLAY=" + x.display(),
                                          "HOME=" + dir.string(), "SDL_VIDEODRIVER=x11",
                                          "SDL_AUDIODRIVER=dummy"};
    const fs::path data = dir / "data", trace = dir / "trace.jsonl";
    const pid_t game = Spawn({ZSTREET_EXE, "--level", "1", "--data-dir", data.string(), "--trace",
                              trace.string(), "--frames", "7200"},
                             env, dir / "game.log");
    ASSERT_GT(game, 0);
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            if (::kill(pid, 0) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } reaper{game};
    const auto xdo = [&](std::vector<std::string> args) {
        args.insert(args.begin(), xdotool);
        return RunTool(args, env, dir / "xdotool.log");
    };

    // The window appears, takes the keyboard, and the level starts playing.
    ASSERT_TRUE(WaitFor(30, [&] {
        return xdo({"search", "--name", "^zstreet$"}) == 0;
    })) << ReadAll(dir / "game.log");
    xdo({"search", "--name", "^zstreet$", "windowfocus", "--sync"});
    // F12 saves what the window shows; the level plays once the HUD's coin counter is on screen.
    const fs::path shots = data / "screenshots";
    int taken = 0;
    const auto shoot = [&] {
        char name[32];
        std::snprintf(name, sizeof name, "zstreet-%04d.png", ++taken);
        const fs::path next = shots / name;
        xdo({"key", "F12"});
        return WaitFor(10, [&] { return fs::exists(next); }) ? next : fs::path();
    };
    const auto hudShown = [](const fs::path& png) {
        SDL_Surface* raw = IMG_Load(png.c_str());
        if (!raw) return false;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (!s) return false;
        int yellow = 0;
        for (int y = 20; y < 70 && y < s->h; ++y)
            for (int xx = 150; xx < 320 && xx < s->w; ++xx) {
                const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + xx];
                const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
                yellow += std::abs(r - 255) < 40 && std::abs(g - 226) < 40 && std::abs(b - 122) < 40;
            }
        SDL_FreeSurface(s);
        return yellow > 20;
    };
    fs::path before;
    ASSERT_TRUE(WaitFor(40,
                        [&] {
                            Hold(0.5);
                            before = shoot();
                            return !before.empty() && hudShown(before);
                        }))
        << ReadAll(dir / "game.log") << " last: " << before << " " << IMG_GetError();

    // Walk right, jump on the way, stop.
    EXPECT_EQ(xdo({"keydown", "Right"}), 0);
    Hold(1.0);
    EXPECT_EQ(xdo({"key", "space"}), 0);
    Hold(0.8);
    EXPECT_EQ(xdo({"keyup", "Right"}), 0);
    Hold(1.2);  // the stopwatch moves on by at least a second
    const fs::path after = shoot();
    ASSERT_FALSE(after.empty());

    // The window's close (SIGTERM reaches SDL as a quit) ends the run with its trace's last line.
    ::kill(game, SIGTERM);
    int code = -1;
    ASSERT_TRUE(Exited(game, code, 15));
    EXPECT_EQ(code, 0) << ReadAll(dir / "game.log");

    const std::string t = ReadAll(trace);
    const size_t playing = t.find(R"("ev":"ui.show","name":"InGame")");
    ASSERT_NE(playing, std::string::npos);
    EXPECT_NE(t.find(R"("ev":"sound","clip":"HeroJump)", playing), std::string::npos)
        << "no jump after the start";
    const size_t end = t.rfind(R"("ev":"end")");
    ASSERT_NE(end, std::string::npos);
    const size_t hx = t.find(R"("hero":{"x":)", end);
    ASSERT_NE(hx, std::string::npos);
    EXPECT_GT(std::stod(t.substr(hx + 12)), 3.0) << t.substr(end);  // walked right from x = 0

    // The HUD's stopwatch moved between the two pictures.
    SDL_Surface* a = IMG_Load(before.c_str());
    SDL_Surface* b = IMG_Load(after.c_str());
    ASSERT_TRUE(a && b) << IMG_GetError();
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_TRUE(ca && cb);
    ASSERT_EQ(ca->w, cb->w);
    const float u = ca->h / 720.f;
    int changed = 0;
    for (int y = 0; y < static_cast<int>(75 * u); ++y)
        for (int xx = static_cast<int>(840 * u); xx < static_cast<int>(980 * u); ++xx) {
            const auto pa = static_cast<const uint32_t*>(ca->pixels)[y * ca->pitch / 4 + xx];
            const auto pb = static_cast<const uint32_t*>(cb->pixels)[y * cb->pitch / 4 + xx];
            changed += pa != pb;
        }
    EXPECT_GT(changed, 20);
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

}  // namespace
}  // namespace zs::test
