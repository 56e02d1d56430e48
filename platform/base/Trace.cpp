/*
 * Writes events as JSON lines, each with a time, a frame number, an event name and its fields.
 * Emit hands the event to the listener, then builds the line in line_ through BeginLine, the
 * members and EndLine. After Open, lines go straight to the output; after OpenPending they gather
 * in held_ until Commit empties the old file and writes them. Close without a Commit drops the
 * held lines and removes the file if OpenPending created it.
 */
#include "platform/base/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/base/JsonText.h"

namespace zs {

void TraceValue::AppendJson(std::string& out) const {
    switch (kind_) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += b_ ? "true" : "false";
            return;
        case Kind::Int:
            AppendJsonNumber(out, i_);
            return;
        case Kind::Uint:
            AppendJsonNumber(out, u_);
            return;
        case Kind::Double:
            AppendJsonNumber(out, d_);
            return;
        case Kind::String:
            AppendJsonString(out, s_);
            return;
        case Kind::Object:
            // A nested object is rendered by its own Json and inserted as finished text.
            out += object_->Json();
            return;
    }
}

namespace {

void AppendMember(std::string& out, std::string_view key, const TraceValue& value) {
    out += ',';
    AppendJsonString(out, key);
    out += ':';
    value.AppendJson(out);
}

}  // namespace

TraceFields::TraceFields(TraceFieldList fields) {
    fields_.reserve(fields.size());
    for (const auto& [k, v] : fields) Set(k, v);
}

// The value is turned into text here, so the stored field does not depend on the value afterwards.
// Setting a, b and then a again keeps a in first place with its new value.
TraceFields& TraceFields::Set(std::string_view key, const TraceValue& value) {
    std::string json;
    value.AppendJson(json);
    for (auto& [k, v] : fields_)
        if (k == key) {
            v = std::move(json);
            return *this;
        }
    fields_.emplace_back(std::string(key), std::move(json));
    return *this;
}

void TraceFields::AppendMembers(std::string& out) const {
    for (const auto& [k, v] : fields_) {
        // Each member brings its own leading comma, because BeginLine has already written members
        // before it.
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
    // The first member's comma is overwritten by the brace: ,"a":1 becomes {"a":1}.
    out[0] = '{';
    out += '}';
    return out;
}

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path, std::string* error) {
    Close();
    if (path == "-") {
        out_ = stdout;
        // Standard output is not owned, so Close flushes it but leaves it open.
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
    // O_EXCL makes the open succeed only if this call created the file, which later decides
    // whether Close may delete it. A file that was already there is opened by the second call and
    // is left in place.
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
    // With nothing pending there is nothing to do, so a repeated call succeeds.
    if (!pending_ || !out_) return true;
    // Pipes and terminals have nothing to cut; a regular file loses its old trace only now.
    struct stat st {};
    if (ownsOut_ && ::fstat(::fileno(out_), &st) == 0 && S_ISREG(st.st_mode) &&
        ::ftruncate(::fileno(out_), 0) != 0) {
        if (error) *error = "cannot write trace file " + path_ + ": " + std::strerror(errno);
        // pending_ is still set here, so the lines stay held and Close will not write them.
        return false;
    }
    pending_ = false;
    // From here the file is a real trace, and Close must not delete it.
    createdFile_ = false;
    // Nothing was written to the opened file before this, so the held lines start at its
    // beginning.
    std::fwrite(held_.data(), 1, held_.size(), out_);
    held_.clear();
    held_.shrink_to_fit();
    return true;
}

void Trace::Close() {
    if (out_) {
        if (!pending_) std::fflush(out_);
        if (ownsOut_) std::fclose(out_);
        // This needs path_ as OpenPending stored it; Open does not set it, but it leaves pending_
        // false.
        if (pending_ && createdFile_) ::unlink(path_.c_str());
    }
    out_ = nullptr;
    ownsOut_ = false;
    pending_ = false;
    createdFile_ = false;
    held_.clear();
}

void Trace::BeginLine(std::string_view ev) {
    // Without a clock, lines carry time 0.000 and frame 0.
    const double t = clock_ ? clock_->traceSeconds() : 0.0;
    const long long frame = clock_ ? clock_->traceFrame() : 0;
    char head[96];
    // Three decimals, written by hand so that the text never depends on locale or float printing.
    const long long ms = std::llround(t * 1000.0);
    // 12.3456 seconds becomes 12346 ms and prints as 12.346; the zero padding keeps 5 ms as 0.005.
    std::snprintf(head, sizeof head, "{\"t\":%lld.%03lld,\"frame\":%lld,\"ev\":", ms / 1000, ms % 1000,
                  frame);
    line_.assign(head);
    AppendJsonString(line_, ev);
}

// Unless lines are being held, out_ must be open; both Emit forms check it first.
void Trace::EndLine() {
    line_ += "}\n";
    if (pending_)
        held_ += line_;
    else
        std::fwrite(line_.data(), 1, line_.size(), out_);
}

void Trace::Emit(std::string_view ev, const TraceFields& fields) {
    // The listener is called before the output check, so it receives events even when no trace is
    // open.
    if (listener_) listener_(std::string(ev), fields.Json());
    if (!out_) return;
    BeginLine(ev);
    fields.AppendMembers(line_);
    EndLine();
}

void Trace::Emit(std::string_view ev, TraceFieldList fields) {
    if (listener_) listener_(std::string(ev), TraceFields(fields).Json());
    if (!out_) return;
    BeginLine(ev);
    // A key given twice keeps its first place and takes its last value, as in TraceFields.
    bool repeated = false;
    // Comparing the keys in pairs lets a list without repeats go straight into line_, without
    // building a TraceFields.
    for (auto i = fields.begin(); i != fields.end() && !repeated; ++i)
        for (auto j = fields.begin(); j != i; ++j) repeated |= j->first == i->first;
    if (repeated)
        TraceFields(fields).AppendMembers(line_);
    else
        for (const auto& [key, value] : fields) AppendMember(line_, key, value);
    EndLine();
}

}  // namespace zs
