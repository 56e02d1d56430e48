/*
 * Measures elapsed game time and writes it to a label as minutes and seconds. StartStopWatchTime
 * launches a delayed routine that records startTime and sets isRunning; from then on Update
 * recomputes currentTime each frame and passes it to DisplayTime. Stopping leaves currentTime as
 * it was, so the final time can still be read, whereas a reset zeroes it.
 */
#include "game/survival/StopWatcher.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<StopWatcher> StopWatcher::instance;

void StopWatcher::Awake() {
    if (instance && instance.get() != this) {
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
    // Read after the wait, so the delay is not counted and the display begins at 00:00.
    startTime = static_cast<float>(engine().time().time());
    isRunning = true;
}

void StopWatcher::Update() {
    if (!isRunning) return;
    currentTime = static_cast<float>(engine().time().time()) - startTime;
    DisplayTime(currentTime);
}

size_t StopWatcher::Format(float time, char* out, size_t size) {
    // Negative times and NaN both fail `time > 0` and become 0. For 125.7 the minutes are
    // floor(2.095) = 2 and the seconds floor(5.7) = 5, giving "02:05".
    const double t = time > 0 ? time : 0;
    const long long minutes = static_cast<long long>(std::floor(t / 60.0));
    const long long seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    const int n = std::snprintf(out, size, "%02lld:%02lld", minutes, seconds);
    // snprintf returns the length it wanted, not what fitted. With size 6, "100:00" wants 6
    // characters but only 5 fit before the terminator, so 5 is returned. `size` must be at least
    // 1.
    return n < 0 ? 0 : (static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1);
}

std::string StopWatcher::Format(float time) {
    char buf[32];
    return std::string(buf, Format(time, buf, sizeof buf));
}

void StopWatcher::DisplayTime(float time) {
    zs::Text* label = stopwatchText.get();
    if (!label) return;
    // Every frame while running: the label's own storage is reused, nothing is allocated.
    char buf[32];
    const size_t n = Format(time, buf, sizeof buf);
    // The text changes about once a second, so in most frames the comparison finds it equal and
    // the label is left untouched.
    if (label->text.compare(0, std::string::npos, buf, n) != 0) label->text.assign(buf, n);
}

void StopWatcher::ResetStopwatch() {
    isRunning = false;
    startTime = 0;
    currentTime = 0;
    // Drawn directly, because Update does nothing once isRunning is false and the old time would
    // stay on screen.
    DisplayTime(0);
}

}  // namespace game
