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

/// One value of an event field, as it is handed to Emit or Set: it refers to the text or object
/// it was made from and is written as JSON at once, so it must not outlive them (it never does
/// as a braced argument: `trace.Emit("sound", {{"clip", name}})`). Making one allocates nothing.
class TraceValue {
  public:
    TraceValue(std::nullptr_t) : kind_(Kind::Null) {}
    TraceValue(bool v) : kind_(Kind::Bool), b_(v) {}
    TraceValue(int v) : TraceValue(static_cast<long long>(v)) {}
    TraceValue(long v) : TraceValue(static_cast<long long>(v)) {}
    TraceValue(long long v) : kind_(Kind::Int), i_(v) {}
    TraceValue(unsigned v) : TraceValue(static_cast<unsigned long long>(v)) {}
    TraceValue(unsigned long v) : TraceValue(static_cast<unsigned long long>(v)) {}
    TraceValue(unsigned long long v) : kind_(Kind::Uint), u_(v) {}
    TraceValue(float v) : TraceValue(static_cast<double>(v)) {}
    TraceValue(double v) : kind_(Kind::Double), d_(v) {}
    TraceValue(const char* v) : TraceValue(std::string_view(v)) {}
    TraceValue(const std::string& v) : TraceValue(std::string_view(v)) {}
    TraceValue(std::string_view v) : kind_(Kind::String), s_(v) {}
    /// A nested object.
    TraceValue(const TraceFields& v) : kind_(Kind::Object), object_(&v) {}

    /// Appends the value's JSON text.
    void AppendJson(std::string& out) const;

  private:
    enum class Kind { Null, Bool, Int, Uint, Double, String, Object };
    Kind kind_;
    union {
        bool b_;
        long long i_;
        unsigned long long u_;
        double d_;
        const TraceFields* object_;
    };
    std::string_view s_;
};

/// The fields of an event given in braces: {{"name", name}, {"category", category}}.
using TraceFieldList = std::initializer_list<std::pair<std::string_view, TraceValue>>;

/// The fields of one event, in the order they were set.
class TraceFields {
  public:
    TraceFields() = default;
    TraceFields(TraceFieldList fields);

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
    /// Writes one event with its fields in braces, straight into the line: no allocation once the
    /// trace has written a line that long.
    void Emit(std::string_view ev, TraceFieldList fields);

  private:
    /// Starts `line_` with the line's head: {"t":...,"frame":...,"ev":"EV".
    void BeginLine(std::string_view ev);
    /// Ends `line_` and writes it (or holds it while pending).
    void EndLine();

    const TraceClock* clock_;
    std::FILE* out_ = nullptr;
    bool ownsOut_ = false;
    bool pending_ = false;
    bool createdFile_ = false;  // by OpenPending: removed again if never committed
    std::string path_;
    std::string held_;  // events of a pending trace
    std::string line_;  // the line being written, kept for its capacity
    Listener listener_;
};

}  // namespace zs
