// Content names of the survival components: the stopwatch and the round manager.
#include "game/GameTypes.h"
#include "game/survival/StopWatcher.h"
#include "game/survival/StopwatchOnPlay.h"
#include "game/survival/SurvivalGamemanager.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterSurvivalTypes(zs::Registry& r) {
    r.Add<StopWatcher>("StopWatcher")
        .Field("stopwatchText", &StopWatcher::stopwatchText)
        .Op("StartStopWatchTime", &StopWatcher::StartStopWatchTime)
        .Op("StopStopwatch", &StopWatcher::StopStopwatch)
        .Op("ResetStopwatch", &StopWatcher::ResetStopwatch);
    r.Add<StopwatchOnPlay>("StopwatchOnPlay");
    r.Add<SurvivalGamemanager>("SurvivalGamemanager")
        .Field("survivalCountDisplays", &SurvivalGamemanager::survivalCountDisplays)
        .Op("ResetSurvivalCount", &SurvivalGamemanager::ResetSurvivalCount);
}

}  // namespace game
