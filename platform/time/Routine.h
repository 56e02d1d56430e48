#pragma once
// Timed routines: C++20 coroutines owned by a component. Starting one runs its first step inside the
// start call, up to its first wait. A routine ends when it returns, when it is stopped, or when its
// owner's object is deactivated or destroyed.
//
//   Routine Blink() { Show(); co_await Wait(0.5f); Hide(); }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zs {

class Object;
class Scheduler;

namespace internal {

/// Coroutine frames and routine states come from free lists of blocks in 64-byte steps (one set of
/// lists per thread), so that a routine started in the frame loop allocates nothing once as many
/// routines of its size have run at the same time before. Larger blocks go to the heap.
void* AllocateRoutineBlock(std::size_t size);
void FreeRoutineBlock(void* p, std::size_t size) noexcept;

template <class T>
struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <class U>
    RoutineAllocator(const RoutineAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateRoutineBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeRoutineBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RoutineAllocator<U>&) const noexcept {
        return true;
    }
};

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Routine };

/// State shared by the scheduler, the coroutine frame and every handle to the routine.
struct RoutineState {
    std::coroutine_handle<> handle;
    Scheduler* scheduler = nullptr;  // set when the routine starts
    const Object* owner = nullptr;
    std::string_view name;  // interned (InternName)
    WaitKind wait = WaitKind::None;
    double until = 0;                       // target time for Seconds / RealSeconds
    long long frame = 0;                    // frame in which the wait began
    std::function<bool()> predicate;        // for Until
    std::shared_ptr<RoutineState> awaited;  // for Routine
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    void Destroy();
};

}  // namespace internal

/// The return type of a routine body.
class Routine {
  public:
    struct promise_type {
        std::shared_ptr<internal::RoutineState> state = std::allocate_shared<internal::RoutineState>(
            internal::RoutineAllocator<internal::RoutineState>());
        static void* operator new(std::size_t size) { return internal::AllocateRoutineBlock(size); }
        static void operator delete(void* p, std::size_t size) noexcept {
            internal::FreeRoutineBlock(p, size);
        }
        Routine get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
    Routine(const Routine&) = delete;
    ~Routine();  // a routine never started is destroyed here

    std::shared_ptr<internal::RoutineState> Release() { return std::move(state_); }

  private:
    explicit Routine(std::shared_ptr<internal::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<internal::RoutineState> state_;
};

/// A handle to a started routine: can be stopped, tested, and awaited by another routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<internal::RoutineState> s) : state_(std::move(s)) {}
    bool running() const { return state_ && !state_->done; }
    const std::shared_ptr<internal::RoutineState>& state() const { return state_; }
    void Stop();

    bool await_ready() const noexcept { return !running(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = *h.promise().state;
        s.wait = internal::WaitKind::Routine;
        s.awaited = state_;
    }
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<internal::RoutineState> state_;
};

namespace internal {
double ScaledNow(const RoutineState& s);
double RealNow(const RoutineState& s);
long long FrameNow(const RoutineState& s);

struct TimedAwait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = *h.promise().state;
        s.frame = FrameNow(s);
        // A wait of zero (or less) resumes on the next frame.
        if (seconds <= 0 && (kind == WaitKind::Seconds || kind == WaitKind::RealSeconds)) {
            s.wait = WaitKind::NextFrame;
            return;
        }
        s.wait = kind;
        s.until = (kind == WaitKind::Seconds ? ScaledNow(s) : RealNow(s)) + seconds;
    }
    void await_resume() const noexcept {}
};

struct UntilAwait {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto& s = *h.promise().state;
        s.wait = WaitKind::Until;
        s.frame = FrameNow(s);
        s.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};
}  // namespace internal

/// Waits for `seconds` of scaled game time (stretched by the time scale, frozen at scale 0).
inline internal::TimedAwait Wait(double seconds) { return {internal::WaitKind::Seconds, seconds}; }
/// Waits for `seconds` of real (unscaled) time.
inline internal::TimedAwait WaitRealtime(double seconds) {
    return {internal::WaitKind::RealSeconds, seconds};
}
/// Resumes on the next frame, in the routines phase.
inline internal::TimedAwait NextFrame() { return {internal::WaitKind::NextFrame, 0}; }
/// Resumes at the end of this frame, after rendering.
inline internal::TimedAwait EndOfFrame() { return {internal::WaitKind::EndOfFrame, 0}; }
/// Resumes on the first frame on which `predicate` holds (at once if it already does).
inline internal::UntilAwait Until(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace zs
