#include "platform/time/Routine.h"

#include <exception>

#include "platform/core/Engine.h"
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
    if (Engine::HasCurrent()) Engine::Current().log().Error(what);
    state->done = true;
}

Routine::~Routine() {
    if (state_) state_->Destroy();
}

void RoutineHandle::Stop() {
    if (state_ && !state_->done && Engine::HasCurrent()) Engine::Current().scheduler().Stop(state_);
}

double internal::ScaledNow() { return Engine::Current().time().time(); }
double internal::RealNow() { return Engine::Current().time().unscaledTime(); }
long long internal::FrameNow() { return Engine::Current().time().frameCount(); }

}  // namespace zs
