#pragma once
// The account and cloud save services of one run, over one backend, with one worker thread.
//
// The engine delivers their results: Engine::SetServices(&services) makes Engine::Step call
// DeliverDue(frame) first thing in every frame, before the frame hook and input. Without an
// engine (tools, tests) call DeliverDue yourself once per frame.
#include <functional>
#include <memory>

#include "platform/services/AccountService.h"
#include "platform/services/CloudSaveService.h"
#include "platform/services/ServiceBackend.h"
#include "platform/services/ServiceQueue.h"

namespace zs {

class Services {
  public:
    Services(std::unique_ptr<ServiceBackend> backend, ServiceQueue::Mode mode,
             int delayFrames = ServiceQueue::kDefaultDelayFrames);
    /// Lets calls already made finish on the worker (their results are not delivered).
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Starts the backend (opens the store, or asks the server whether it answers). A failure is
    /// not final: later calls try again.
    void Initialize(std::function<void(ServiceResult<>)> done);
    AccountService& accounts() { return accounts_; }
    CloudSaveService& cloud() { return cloud_; }

    /// Main thread, first thing in frame `frame`: runs the callbacks of every result due.
    void DeliverDue(long long frame) { queue_.DeliverDue(frame); }
    ServiceQueue& queue() { return queue_; }
    const ServiceBackend& backend() const { return *backend_; }

  private:
    std::unique_ptr<ServiceBackend> backend_;  // outlives the queue, whose worker calls it
    ServiceQueue queue_;
    AccountService accounts_;
    CloudSaveService cloud_;
};

}  // namespace zs
