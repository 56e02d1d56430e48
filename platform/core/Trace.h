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
    std::function<void(const std::string&, const Fields&)> listener_;
};

}  // namespace zs
