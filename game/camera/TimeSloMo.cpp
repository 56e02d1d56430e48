/*
 * The routine raises a flag while time is slowed, which tells OnDisable whether it has a slow
 * scale to undo.
 */
#include "game/camera/TimeSloMo.h"

#include "platform/engine/Engine.h"

namespace game {

// The routine keeps a reference to `active` across its waits, so the flag must outlive it.
zs::Routine SlowMotion(double scale, double seconds, bool& active) {
    co_await zs::Wait(0);
    zs::engine().time().SetTimeScale(scale);
    active = true;
    co_await zs::Wait(seconds);
    active = false;
    zs::engine().time().SetTimeScale(1);
}

void TimeSloMo::Start() { StartRoutine(SlowMotion(kSlowScale, slowTime, slowing_), "SlowMo1"); }

void TimeSloMo::OnDisable() {
    if (!slowing_) return;
    slowing_ = false;
    engine().time().SetTimeScale(1);
}

}  // namespace game
