#include "platform/base/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/base/JsonText.h"

namespace zs {

TraceValue::TraceValue(long long v) { AppendJsonNumber(json_, v); }
TraceValue::TraceValue(unsigned long long v) { AppendJsonNumber(json_, v); }
TraceValue::TraceValue(double v) { AppendJsonNumber(json_, v); }
TraceValue::TraceValue(std::string_view v) { AppendJsonString(json_, v); }
TraceValue::TraceValue(const TraceFields& v) : json_(v.Json()) {}

TraceFields::TraceFields(std::initializer_list<std::pair<std::string_view, TraceValue>> fields) {
    fields_.reserve(fields.size());
    for (const auto& [k, v] : fields) Set(k, v);
}

TraceFields& TraceFields::Set(std::string_view key, const TraceValue& value) {
    for (auto& [k, v] : fields_)
        if (k == key) {
            v = value.json();
            return *this;
        }
    fields_.emplace_back(std::string(key), value.json());
    return *this;
}

void TraceFields::AppendMembers(std::string& out) const {
    for (const auto& [k, v] : fields_) {
        out += ',';
        AppendJsonString(out, k);
        out += ':';
        out += v;
    }
}

std::string TraceFields::Json() const {
    std::string out;
    AppendMembers(out);
    if (out.empty()) return "{}";
    out[0] = '{';
    out += '}';
    return out;
}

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
    if (out_) {
        std::fflush(out_);
        if (ownsOut_) std::fclose(out_);
    }
    out_ = nullptr;
    ownsOut_ = false;
}

void Trace::Emit(std::string_view ev, const TraceFields& fields) {
    if (listener_) listener_(std::string(ev), fields.Json());
    if (!out_) return;
    const double t = clock_ ? clock_->traceSeconds() : 0.0;
    const long long frame = clock_ ? clock_->traceFrame() : 0;
    char head[96];
    // Three decimals, written by hand so that the text never depends on locale or float printing.
    const long long ms = std::llround(t * 1000.0);
    std::snprintf(head, sizeof head, "{\"t\":%lld.%03lld,\"frame\":%lld,\"ev\":", ms / 1000, ms % 1000,
                  frame);
    std::string line = head;
    AppendJsonString(line, ev);
    fields.AppendMembers(line);
    line += "}\n";
    std::fwrite(line.data(), 1, line.size(), out_);
}

}  // namespace zs
