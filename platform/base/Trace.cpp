#include "platform/base/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool Trace::OpenPending(const std::string& path, std::string* error) {
    Close();
    pending_ = true;
    path_ = path;
    if (path == "-") {
        out_ = stdout;
        return true;
    }
    auto fail = [&](int e) {
        if (error) *error = "cannot open trace file " + path + ": " + std::strerror(e);
        pending_ = false;
        return false;
    };
    // No O_TRUNC: the old contents stay until Commit. O_NONBLOCK: a FIFO with no reader is an
    // error, not a hang; it is cleared again for the writes.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    createdFile_ = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    out_ = ::fdopen(fd, "w");
    if (!out_) {
        const int e = errno;
        ::close(fd);
        if (createdFile_) ::unlink(path.c_str());
        createdFile_ = false;
        return fail(e);
    }
    ownsOut_ = true;
    return true;
}

bool Trace::Commit(std::string* error) {
    if (!pending_ || !out_) return true;
    // Pipes and terminals have nothing to cut; a regular file loses its old trace only now.
    struct stat st {};
    if (ownsOut_ && ::fstat(::fileno(out_), &st) == 0 && S_ISREG(st.st_mode) &&
        ::ftruncate(::fileno(out_), 0) != 0) {
        if (error) *error = "cannot write trace file " + path_ + ": " + std::strerror(errno);
        return false;
    }
    pending_ = false;
    createdFile_ = false;
    std::fwrite(held_.data(), 1, held_.size(), out_);
    held_.clear();
    held_.shrink_to_fit();
    return true;
}

void Trace::Close() {
    if (out_) {
        if (!pending_) std::fflush(out_);
        if (ownsOut_) std::fclose(out_);
        if (pending_ && createdFile_) ::unlink(path_.c_str());
    }
    out_ = nullptr;
    ownsOut_ = false;
    pending_ = false;
    createdFile_ = false;
    held_.clear();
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
    if (pending_)
        held_ += line;
    else
        std::fwrite(line.data(), 1, line.size(), out_);
}

}  // namespace zs
