#include "platform/services/ServiceQueue.h"

#include <algorithm>

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>
#include <signal.h>
#endif

namespace zs {

ServiceQueue::ServiceQueue(Mode mode, int delayFrames)
    : mode_(mode), delayFrames_(std::max(1, delayFrames)) {}

ServiceQueue::~ServiceQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workReady_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ServiceQueue::Enqueue(std::function<void()> work, std::function<void()> deliver) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->deliver = std::move(deliver);
    job->due = frame_ + delayFrames_;
    deliveries_.push_back(job);
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(job));
        // Started on the first call: engines that never use a service never get a thread.
        if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    }
    workReady_.notify_one();
}

void ServiceQueue::WorkerLoop() {
#if defined(__unix__) || defined(__APPLE__)
    // A server that hangs up mid-request must give a write error here, not kill the game.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        workReady_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (work_.empty()) return;  // stopping, and everything already asked for has run
        std::shared_ptr<Job> job = std::move(work_.front());
        work_.pop_front();
        lock.unlock();
        job->work();
        job->work = nullptr;  // drops captured secrets (passwords) as soon as they are used
        lock.lock();
        job->done = true;
        jobDone_.notify_all();
    }
}

void ServiceQueue::DeliverDue(long long frame) {
    frame_ = frame;
    while (!deliveries_.empty()) {
        std::shared_ptr<Job> job = deliveries_.front();
        {
            std::unique_lock lock(mutex_);
            if (mode_ == Mode::Deterministic) {
                if (job->due > frame) return;
                jobDone_.wait(lock, [&] { return job->done; });
            } else if (!job->done) {
                return;
            }
        }
        deliveries_.pop_front();
        job->deliver();
    }
}

void ServiceQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    jobDone_.wait(lock, [this] {
        return work_.empty() &&
               std::all_of(deliveries_.begin(), deliveries_.end(), [](auto& j) { return j->done; });
    });
}

}  // namespace zs
