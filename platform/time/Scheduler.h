#pragma once
// Runs routines and delayed and repeating calls. Each belongs to an owner (a component); the owner
// ends them by stopping, cancelling or being forgotten when it goes away. Their names are interned
// (platform/base/Names.h): starting one allocates no text.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"
#include "platform/time/Clock.h"
#include "platform/time/Routine.h"

namespace zs {

class Log;

class Scheduler {
  public:
    Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    const Clock& clock() const { return clock_; }
    Log& log() const { return log_; }

    /// Runs the routine's first step now, up to its first wait.
    RoutineHandle Start(const Object& owner, Routine routine, std::string_view name);
    /// A routine that may not run: logs "routine 'NAME' not started: REASON" and returns a handle
    /// that reads as finished.
    RoutineHandle Refuse(Routine routine, std::string_view name, std::string_view reason);
    void Stop(const std::shared_ptr<internal::RoutineState>& s);
    void StopAll(const Object& owner);
    void StopNamed(const Object& owner, std::string_view name);
    int RunningCount(const Object& owner) const;

    void Invoke(const Object& owner, std::string_view name, std::function<void()> fn, double delay,
                double repeat);
    void CancelInvokes(const Object& owner);
    void CancelInvoke(const Object& owner, std::string_view name);
    bool IsInvoking(const Object& owner, std::string_view name) const;

    /// Frame phase 5: routines whose waits are over, then delayed calls.
    void RunFramePhase();
    /// Frame phase 8.
    void RunEndOfFramePhase();
    /// Drops every routine and call owned by an owner that is going away.
    void ForgetOwner(const Object& owner);

  private:
    void Resume(const std::shared_ptr<internal::RoutineState>& s);
    bool Ready(const internal::RoutineState& s) const;
    void Compact();

    struct Call {
        const Object* owner;
        std::shared_ptr<internal::Anchor> ownerAnchor;
        std::string_view name;  // interned
        std::function<void()> fn;
        double due;
        double repeat;  // < 0: once
        bool cancelled = false;
    };

    const Clock& clock_;
    Log& log_;
    std::vector<std::shared_ptr<internal::RoutineState>> routines_;
    std::vector<Call> calls_;
    bool inCalls_ = false;
};

}  // namespace zs
