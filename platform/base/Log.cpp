/*
 * Stores log lines in memory and passes each on to the trace, the sink and standard error, in that
 * order, where these are set or switched on. The stored copy is made first, so a sink that looks
 * at lines() already finds the new line.
 */
#include "platform/base/Log.h"

#include <cstdio>

#include "platform/base/Trace.h"

namespace zs {

namespace {
constexpr size_t kKeep = 2000;
}

const char* Log::LevelName(Level l) {
    switch (l) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "info";
}

void Log::Write(Level level, std::string_view text) {
    // Half is dropped at once, so the cost of shifting the rest comes once per 1000 lines rather
    // than on each write.
    if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
    lines_.push_back({level, std::string(text)});
    if (trace_ && trace_->enabled()) trace_->Emit("log", {{"level", LevelName(level)}, {"text", text}});
    if (sink_) sink_(level, text);
    if (echo_)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

bool Log::Contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace zs
