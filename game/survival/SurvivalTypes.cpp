// Content names of the survival components: the stopwatch, the survival screen's controller and
// the end object of a survival level.
#include "game/GameTypes.h"
#include "game/survival/StopWatcher.h"
#include "game/survival/StopwatchOnPlay.h"
#include "game/survival/SurvivalGamemanager.h"
#include "game/survival/SurvivalRoundEnd.h"
#include "platform/core/Registry.h"

namespace game {

// Binds the survival components to the names that content uses. The strings are the contract: a
// C++ member can be renamed freely, but changing its string breaks content that refers to it.
// Field makes a member settable by name and Op makes a method callable by name, so a new member
// stays unknown to content until it is listed here.
void RegisterSurvivalTypes(zs::Registry& r) {
    r.Add<StopWatcher>("StopWatcher")
        .Field("stopwatchText", &StopWatcher::stopwatchText)
        .Op("StartStopWatchTime", &StopWatcher::StartStopWatchTime)
        .Op("StopStopwatch", &StopWatcher::StopStopwatch)
        .Op("ResetStopwatch", &StopWatcher::ResetStopwatch);
    r.Add<StopwatchOnPlay>("StopwatchOnPlay");
    using S = SurvivalGamemanager;
    // Most operations are plain member pointers. SurvivalOne, SurvivalTwo, SurvivalThree and
    // NextDaySurvivals return a Routine instead, so their lambdas hand it to StartRoutine, with
    // the operation's name as the routine's name; binding the method directly would not start it.
    r.Add<S>("SurvivalGamemanager")
        .Field("survDisplay", &S::survDisplay)
        .Field("survDisplay2", &S::survDisplay2)
        .Field("survDisplay3", &S::survDisplay3)
        .Field("survDisplay4", &S::survDisplay4)
        .Field("survDisplay5", &S::survDisplay5)
        .Field("svPanal1", &S::svPanal1)
        .Field("svPanal2", &S::svPanal2)
        .Field("svPanal3", &S::svPanal3)
        .Field("survivSkull1", &S::survivSkull1)
        .Field("nextDayPanal", &S::nextDayPanal)
        .Field("survBeats", &S::survBeats)
        .Field("survBeat1Obj", &S::survBeat1Obj)
        .Field("survBeat2Obj", &S::survBeat2Obj)
        .Field("comingSoonPanal", &S::comingSoonPanal)
        .Field("homeButton", &S::homeButton)
        .Field("resultTimeText", &S::resultTimeText)
        .Field("resultCoinsText", &S::resultCoinsText)
        .Op("TapToCollectTicket", &S::TapToCollectTicket)
        .Op("UpdateSurvivalCountDisplays", &S::UpdateSurvivalCountDisplays)
        .Op("ResetSurvivalCount", &S::ResetSurvivalCount)
        .Op("StartSurvivalIntro", &S::StartSurvivalIntro)
        .Op("SurvivalOne", [](S& s) { s.StartRoutine(s.SurvivalOne(), "SurvivalOne"); })
        .Op("SurvivalTwo", [](S& s) { s.StartRoutine(s.SurvivalTwo(), "SurvivalTwo"); })
        .Op("SurvivalThree", [](S& s) { s.StartRoutine(s.SurvivalThree(), "SurvivalThree"); })
        .Op("NextDaySurvivals", [](S& s) { s.StartRoutine(s.NextDaySurvivals(), "NextDaySurvivals"); })
        .Op("StartSurvivalPlay", &S::StartSurvivalPlay)
        .Op("PlaySurvivalBeatss", &S::PlaySurvivalBeatss)
        .Op("DisplayHButton", &S::DisplayHButton)
        .Op("StopSurvivalBeatss", &S::StopSurvivalBeatss)
        .Op("ReturnToGameMenu", &S::ReturnToGameMenu)
        .Op("SurvivalGamePlayGo", &S::SurvivalGamePlayGo)
        .Op("ShowSurvivalResult", &S::ShowSurvivalResult);
    // One type serves all rounds, told apart by nextRound: 2 and 3 load that round, while another
    // value such as 0 leads to the result. Content that sets neither field gets the defaults,
    // round 2 after 4 seconds.
    r.Add<SurvivalRoundEnd>("SurvivalRoundEnd")
        .Field("nextRound", &SurvivalRoundEnd::nextRound)
        .Field("delay", &SurvivalRoundEnd::delay);
}

}  // namespace game
