/*
 * Turns the end of a level into a celebration and a stored star rating. OnLevelComplete starts two
 * separate delays: after 1.25 s a random timeline object is created, and after 2 s CheckConditions
 * rates the play from the stopwatch and the kill counters held in Coins. The stars then go to
 * Coins for display and to the prefs under the current level's key.
 */
#include "game/flow/GameConditionChecker.h"

#include "game/economy/Coins.h"
#include "game/flow/LevelManager.h"
#include "game/save/PrefKeys.h"
#include "game/survival/StopWatcher.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

void GameConditionChecker::OnLevelComplete() {
    PlayARandomTimeline();
    Invoke(
        "CheckConditions", [this] { CheckConditions(); }, 2.0);
}

void GameConditionChecker::PlayARandomTimeline() {
    Invoke(
        "SelectARanTimeLineInSec", [this] { SelectARanTimeLineInSec(); }, 1.25);
}

void GameConditionChecker::SelectARanTimeLineInSec() {
    if (completionTimelines.empty()) return;
    const auto& pick =
        completionTimelines[engine().random().Range(0, static_cast<int>(completionTimelines.size()))];
    if (pick) instantiatedTimeline = &engine().Instantiate(*pick);
}

void GameConditionChecker::DestroyInstiantedTimeline() {
    if (!instantiatedTimeline) return;
    zs::Destroy(*instantiatedTimeline);
    instantiatedTimeline.reset();
}

int GameConditionChecker::Rate(float seconds, int kills, int stomps) {
    // Both limits are inclusive: 61 s with 20 kills and 5 stomps gives 3. The second clause of the
    // next test has no time limit, so 200 s with 10 kills and 5 stomps still gives 2.
    if (seconds <= 61 && kills >= 20 && stomps >= 5) return 3;
    if ((kills >= 20 && seconds <= 90) || (stomps >= 5 && kills >= 10)) return 2;
    return 1;
}

void GameConditionChecker::CheckConditions() {
    // Without a stopwatch the time counts as 0, which meets both time limits.
    const float t = StopWatcher::instance ? StopWatcher::instance->currentTime : 0.f;
    const int stars = Rate(t, Coins::zombieKillCount, Coins::headStompCount);
    if (Coins::coinsScript) Coins::coinsScript->PlayTimeline(stars);
    SavePlayerRank(LevelManager::thisLevel, stars);
}

void GameConditionChecker::SavePlayerRank(int level, int stars) {
    zs::Prefs& prefs = engine().prefs();
    const std::string key = prefkeys::LevelStars(level);
    // Only a better result is written; an unrated level reads as 0, so its first completion always
    // stores.
    if (prefs.GetInt(key, 0) < stars) prefs.SetInt(key, stars);
}

}  // namespace game
