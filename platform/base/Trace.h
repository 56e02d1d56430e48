#pragma once
// The run's event trace: one JSON object per line with `t` (simulated seconds, 3 decimals),
// `frame`, `ev` and the event's own fields. Writing is off until a sink is opened.
//
//   trace.Emit("ui.show", {{"name", name}, {"category", category}});
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zs {

/// Where trace lines take their time and frame from (the engine's clock).
class TraceClock {
  public:
    virtual ~TraceClock() = default;
    /// Real seconds since start.
    virtual double traceSeconds() const = 0;
    virtual long long traceFrame() const = 0;
};

class TraceFields;

/// One value of an event field, held as its JSON text.
class TraceValue {
  public:
    TraceValue(std::nullptr_t) : json_("null") {}
    TraceValue(bool v) : json_(v ? "true" : "false") {}
    TraceValue(int v) : TraceValue(static_cast<long long>(v)) {}
    TraceValue(long v) : TraceValue(static_cast<long long>(v)) {}
    TraceValue(long long v);
    TraceValue(unsigned v) : TraceValue(static_cast<unsigned long long>(v)) {}
    TraceValue(unsigned long v) : TraceValue(static_cast<unsigned long long>(v)) {}
    TraceValue(unsigned long long v);
    TraceValue(float v) : TraceValue(static_cast<double>(v)) {}
    TraceValue(double v);
    TraceValue(const char* v) : TraceValue(std::string_view(v)) {}
    TraceValue(const std::string& v) : TraceValue(std::string_view(v)) {}
    TraceValue(std::string_view v);
    /// A nested object.
    TraceValue(const TraceFields& v);

    const std::string& json() const { return json_; }

  private:
    std::string json_;
};

/// The fields of one event, in the order they were set.
class TraceFields {
  public:
    TraceFields() = default;
    TraceFields(std::initializer_list<std::pair<std::string_view, TraceValue>> fields);

    /// Sets `key`; a key set again keeps its place and takes the new value.
    TraceFields& Set(std::string_view key, const TraceValue& value);
    bool empty() const { return fields_.empty(); }
    /// The object as JSON text: {"key":value,...}.
    std::string Json() const;
    /// ,"key":value for every field.
    void AppendMembers(std::string& out) const;

  private:
    std::vector<std::pair<std::string, std::string>> fields_;  // key, JSON text of the value
};

class Trace {
  public:
    using Listener = std::function<void(const std::string& ev, const std::string& fieldsJson)>;

    explicit Trace(const TraceClock* clock = nullptr) : clock_(clock) {}
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool enabled() const { return out_ != nullptr || static_cast<bool>(listener_); }
    /// Opens a file ("-" for standard output). Returns false with `error` set on failure.
    [[nodiscard]] bool Open(const std::string& path, std::string* error);
    /// As Open, but the file is left as it is until Commit: events wait in memory until then.
    /// A trace closed without Commit leaves the file untouched (and removes it if this call made
    /// it), so that a run refused while it starts never clobbers an earlier trace.
    [[nodiscard]] bool OpenPending(const std::string& path, std::string* error);
    /// Writes the events so far over the pending file's old contents, and every later one as it
    /// comes. Returns false with `error` set when the old contents cannot be removed.
    bool Commit(std::string* error = nullptr);
    void Close();
    /// Tests observe events here instead of a file: the event name and its fields as a JSON
    /// object text ("{}" for none).
    void SetListener(Listener l) { listener_ = std::move(l); }
    void SetClock(const TraceClock* clock) { clock_ = clock; }
    /// Writes one event.
    void Emit(std::string_view ev, const TraceFields& fields = {});

  private:
    const TraceClock* clock_;
    std::FILE* out_ = nullptr;
    bool ownsOut_ = false;
    bool pending_ = false;
    bool createdFile_ = false;  // by OpenPending: removed again if never committed
    std::string path_;
    std::string held_;  // events of a pending trace
    Listener listener_;
};

}  // namespace zs
