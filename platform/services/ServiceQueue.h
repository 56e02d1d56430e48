#pragma once
// Runs blocking service calls (SQLite, HTTP) on one worker thread and hands their results back to
// the main thread at the start of a frame, so that callbacks never touch game state from another
// thread and never run inside the call that started them.
//
// Two delivery modes:
//   Deterministic  a call made in frame F is delivered at the start of frame F + delayFrames; if
//                  the worker has not finished it by then, the main thread waits for it. Used by
//                  `zstreet sim` and the tests: the trace never depends on how long a call took.
//   Prompt         a call is delivered at the start of the first frame after it has finished.
//                  Used by the desktop game.
// Results are delivered in the order the calls were made.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/services/ServiceTypes.h"

namespace zs {

class ServiceQueue {
  public:
    enum class Mode { Deterministic, Prompt };
    /// The delay of deterministic delivery: 6 frames, 50 ms at 120 frames per second.
    static constexpr int kDefaultDelayFrames = 6;

    /// `delayFrames` below 1 is taken as 1: a result never arrives in the frame of its call.
    explicit ServiceQueue(Mode mode, int delayFrames = kDefaultDelayFrames);
    /// Lets the worker finish every call already made (a backup in flight is not lost), delivers
    /// none of them, and joins the worker.
    ~ServiceQueue();
    ServiceQueue(const ServiceQueue&) = delete;
    ServiceQueue& operator=(const ServiceQueue&) = delete;

    /// Main thread only. Runs `work` on the worker; `deliver` later gets its result on the main
    /// thread, inside DeliverDue. An exception thrown by `work` arrives as a Request failure.
    template <class T>
    void Submit(std::function<ServiceResult<T>()> work, std::function<void(ServiceResult<T>)> deliver) {
        auto slot = std::make_shared<std::optional<ServiceResult<T>>>();
        Enqueue(
            [work = std::move(work), slot] {
                try {
                    *slot = work();
                } catch (const std::exception& e) {
                    *slot = ServiceResult<T>::Fail(ServiceError::Kind::Request, e.what());
                } catch (...) {
                    *slot = ServiceResult<T>::Fail(ServiceError::Kind::Request, "unexpected failure");
                }
            },
            [deliver = std::move(deliver), slot] {
                if (deliver) deliver(std::move(**slot));
            });
    }

    /// Main thread only, first thing in a frame: delivers every result due at `frame` (1-based).
    /// Calls made from inside a callback are due later, never in this pass.
    void DeliverDue(long long frame);

    /// The frame of the last DeliverDue (0 before the first): calls made now count from it.
    long long frame() const { return frame_; }
    Mode mode() const { return mode_; }
    int delayFrames() const { return delayFrames_; }
    /// Calls made and not yet delivered.
    size_t pending() const { return deliveries_.size(); }
    /// Blocks until the worker has run every call made so far; delivers nothing.
    void WaitIdle();

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> deliver;
        long long due = 0;
        bool done = false;  // guarded by mutex_
    };
    void Enqueue(std::function<void()> work, std::function<void()> deliver);
    void WorkerLoop();

    const Mode mode_;
    const int delayFrames_;
    long long frame_ = 0;
    std::deque<std::shared_ptr<Job>> deliveries_;  // main thread: every job not yet delivered

    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable jobDone_;
    std::deque<std::shared_ptr<Job>> work_;  // guarded by mutex_: jobs the worker has not run
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace zs
