#pragma once
// Runs routines, delayed and repeating calls, and delayed destroys for the engine.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace zs {

class Component;
class Engine;
class GameObject;

class Scheduler {
  public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();

    RoutineHandle Start(Component& owner, Routine routine, std::string name);
    void Stop(const std::shared_ptr<internal::RoutineState>& s);
    void StopAll(const Component& owner);
    void StopNamed(const Component& owner, std::string_view name);
    int RunningCount(const Component& owner) const;

    void Invoke(Component& owner, std::string name, std::function<void()> fn, double delay, double repeat);
    void CancelInvokes(const Component& owner);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    void DestroyLater(GameObject& obj, double delay);

    /// Frame phase 5: routines whose waits are over, then delayed calls, then delayed destroys.
    void RunFramePhase();
    /// Frame phase 8.
    void RunEndOfFramePhase();
    /// Drops every routine and call owned by a component that is going away.
    void ForgetOwner(const Component& owner);

  private:
    void Resume(const std::shared_ptr<internal::RoutineState>& s);
    bool Ready(const internal::RoutineState& s) const;
    void Compact();

    struct Call {
        Component* owner;
        std::shared_ptr<internal::Anchor> ownerAnchor;
        std::string name;
        std::function<void()> fn;
        double due;
        double repeat;  // < 0: once
        bool cancelled = false;
    };
    struct LaterDestroy {
        Ref<GameObject> obj;
        double due;
    };

    Engine& engine_;
    std::vector<std::shared_ptr<internal::RoutineState>> routines_;
    std::vector<Call> calls_;
    std::vector<LaterDestroy> destroys_;
    long long endPhaseSerial_ = 0;
    bool inCalls_ = false;
};

}  // namespace zs
