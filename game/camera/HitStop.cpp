#include "game/camera/HitStop.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<HitStop> HitStop::hitStop;

void HitStop::Stop(float duration) {
    if (waiting) return;
    engine().time().SetTimeScale(0);
    StartRoutine(Wait(duration), "Wait");
}

zs::Routine HitStop::Wait(float duration) {
    waiting = true;
    // Real time: a scaled wait would never end at scale 0.
    co_await zs::WaitRealtime(duration);
    engine().time().SetTimeScale(1);
    waiting = false;
}

}  // namespace game
