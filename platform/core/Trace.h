#pragma once
// The run's event trace: one JSON object per line with `t` (simulated seconds, 3 decimals),
// `frame`, `ev` and the event's own fields. Writing is off until a sink is opened.
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zs {

class Clock;

class Trace {
  public:
    using Fields = nlohmann::ordered_json;

    explicit Trace(const Clock* clock = nullptr) : clock_(clock) {}
    ~Trace();

    bool enabled() const { return out_ != nullptr || static_cast<bool>(listener_); }
    /// Opens a file ("-" for standard output). Returns false with `error` set on failure.
    bool Open(const std::string& path, std::string* error);
    /// As Open, but the file is left as it is until Commit: events wait in memory until then.
    /// A trace closed without Commit leaves the file untouched (and removes it if this call made
    /// it), so that a run refused while it starts never clobbers an earlier trace.
    bool OpenPending(const std::string& path, std::string* error);
    /// Writes the events so far over the pending file's old contents, and every later one as it
    /// comes. Returns false with `error` set when the old contents cannot be removed.
    bool Commit(std::string* error = nullptr);
    void Close();
    /// Tests observe events here instead of a file.
    void SetListener(std::function<void(const std::string& ev, const Fields& fields)> l) {
        listener_ = std::move(l);
    }
    /// Writes one event. `fields` must be an object (or null for none).
    void Emit(std::string_view ev, const Fields& fields = {});

  private:
    const Clock* clock_;
    std::FILE* out_ = nullptr;
    bool ownsOut_ = false;
    bool pending_ = false;
    bool createdFile_ = false;  // by OpenPending: removed again if never committed
    std::string path_;
    std::string held_;  // events of a pending trace
    std::function<void(const std::string&, const Fields&)> listener_;
};

}  // namespace zs
