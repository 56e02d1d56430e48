/*
 * Turns events into JSON text, one object per line, for a file or standard output. Emit tells the
 * listener first and then, if a sink is open, stamps the line from the clock and writes it whole.
 * Opening closes the earlier sink, and the destructor closes the last one.
 */
#include "platform/core/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/time/Clock.h"

namespace zs {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path, std::string* error) {
    Close();
    if (path == "-") {
        out_ = stdout;
        ownsOut_ = false;
        return true;
    }
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) {
        if (error) *error = "cannot open trace file " + path + ": " + std::strerror(errno);
        return false;
    }
    ownsOut_ = true;
    return true;
}

void Trace::Close() {
    // Standard output is flushed but stays open, since the trace doesn't own it. A second Close
    // finds no sink and changes nothing.
    if (out_) {
        std::fflush(out_);
        if (ownsOut_) std::fclose(out_);
    }
    out_ = nullptr;
    ownsOut_ = false;
}

void Trace::Emit(std::string_view ev, const Fields& fields) {
    if (listener_) listener_(std::string(ev), fields);
    if (!out_) return;
    const double t = clock_ ? clock_->unscaledTime() : 0.0;
    const long long frame = clock_ ? clock_->frameCount() : 0;
    char head[96];
    // Three decimals, written by hand so that the text never depends on locale or float printing.
    const long long ms = std::llround(t * 1000.0);
    // 2.0054 s rounds to 2005 ms and prints as 2.005; %03lld keeps the zeros that would otherwise
    // be lost.
    std::snprintf(head, sizeof head, "{\"t\":%lld.%03lld,\"frame\":%lld,\"ev\":", ms / 1000, ms % 1000,
                  frame);
    std::string line = head;
    line += nlohmann::json(std::string(ev)).dump();
    // Null fields, the default, add nothing, so the line ends after `ev`.
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            line += ',';
            line += nlohmann::json(it.key()).dump();
            line += ':';
            line += it.value().dump();
        }
    }
    line += "}\n";
    std::fwrite(line.data(), 1, line.size(), out_);
}

}  // namespace zs
