#include "game/survival/StopWatcher.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<StopWatcher> StopWatcher::instance;

void StopWatcher::Awake() {
    if (instance) {
        zs::Destroy(gameObject());
        return;
    }
    instance = this;
}

void StopWatcher::StartStopWatchTime() {
    StartRoutine(StartStopwatchWithDelay(1.5f), "StartStopwatchWithDelay");
}

zs::Routine StopWatcher::StartStopwatchWithDelay(float delay) {
    co_await zs::Wait(delay);
    startTime = static_cast<float>(engine().time().time());
    isRunning = true;
}

void StopWatcher::Update() {
    if (!isRunning) return;
    currentTime = static_cast<float>(engine().time().time()) - startTime;
    DisplayTime(currentTime);
}

std::string StopWatcher::Format(float time) {
    const long long minutes = static_cast<long long>(std::floor(time / 60.f));
    const long long seconds = static_cast<long long>(std::floor(std::fmod(time, 60.f)));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, seconds);
    return buf;
}

void StopWatcher::DisplayTime(float time) {
    if (stopwatchText) stopwatchText->text = Format(time);
}

void StopWatcher::ResetStopwatch() {
    isRunning = false;
    startTime = 0;
    currentTime = 0;
    DisplayTime(0);
}

}  // namespace game
