#pragma once
// The engine's error log: single lines with a level. Lines also go to the trace and, when a sink
// is set, to standard error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zs {

class Trace;

class Log {
  public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    explicit Log(Trace* trace = nullptr) : trace_(trace) {}
    void Info(std::string_view text) { Write(Level::Info, text); }
    void Warning(std::string_view text) { Write(Level::Warning, text); }
    void Error(std::string_view text) { Write(Level::Error, text); }
    void Write(Level level, std::string_view text);

    /// The most recent lines (bounded), for tests and the debug overlay.
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }
    /// Echo every line to standard error.
    void SetEcho(bool on) { echo_ = on; }
    /// Also hands every line to `sink` (e.g. errors to the terminal), whether or not a trace runs.
    void SetSink(std::function<void(Level, std::string_view)> sink) { sink_ = std::move(sink); }
    static const char* LevelName(Level l);

  private:
    Trace* trace_;
    std::vector<Line> lines_;
    bool echo_ = false;
    std::function<void(Level, std::string_view)> sink_;
};

}  // namespace zs
