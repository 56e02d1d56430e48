#include "platform/time/Routine.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/time/Scheduler.h"

namespace zs {

void internal::RoutineState::Destroy() {
    if (handle) {
        auto h = handle;
        handle = nullptr;
        h.destroy();
    }
    done = true;
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "routine threw";
    try {
        throw;
    } catch (const std::exception& e) {
        what = std::string("routine '") + state->name + "' threw: " + e.what();
    } catch (...) {
    }
    if (state->scheduler) state->scheduler->log().Error(what);
    state->done = true;
}

Routine::~Routine() {
    if (state_) state_->Destroy();
}

void RoutineHandle::Stop() {
    if (state_ && !state_->done && state_->scheduler) state_->scheduler->Stop(state_);
}

double internal::ScaledNow(const RoutineState& s) { return s.scheduler->clock().time(); }
double internal::RealNow(const RoutineState& s) { return s.scheduler->clock().unscaledTime(); }
long long internal::FrameNow(const RoutineState& s) { return s.scheduler->clock().frameCount(); }

}  // namespace zs
