/*
 * Wires the account and cloud save services to one backend and one queue, and opens the backend
 * through that queue so that Initialize returns without blocking.
 */
#include "platform/services/Services.h"

namespace zs {

Services::Services(std::unique_ptr<ServiceBackend> backend, ServiceQueue::Mode mode, int delayFrames)
    : backend_(std::move(backend)),
      queue_(mode, delayFrames),
      accounts_(queue_, *backend_),
      cloud_(queue_, *backend_, accounts_) {}

Services::~Services() = default;

void Services::Initialize(std::function<void(ServiceResult<>)> done) {
    ServiceBackend& backend = *backend_;
    queue_.Submit<std::monostate>([&backend] { return backend.Open(); }, std::move(done));
}

}  // namespace zs
