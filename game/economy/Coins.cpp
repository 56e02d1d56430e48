/*
 * Keeps the banked coins, the current level's coins and the kill and stomp totals in static
 * counters, and mirrors them to text labels. Pickups go to the level count; CompleteLevel moves
 * them into the bank and saves, while bonuses count up straight into the bank. Start loads the
 * saved totals and must run before new kills or stomps are counted, since it overwrites them.
 * Additions saturate instead of wrapping round.
 */
#include "game/economy/Coins.h"

#include <algorithm>
#include <string>

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<Coins> Coins::coinsScript;
int Coins::coinCount = 0;
int Coins::levelCoinCount = 0;
int Coins::zombieKillCount = 0;
int Coins::headStompCount = 0;

namespace {
void Write(const zs::Ref<zs::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

void Coins::Awake() {
    // The first instance keeps the slot; a later one destroys its whole game object, not just this
    // component.
    if (coinsScript) {
        zs::Destroy(gameObject());
        return;
    }
    coinsScript = this;
}

void Coins::Start() {
    zs::Prefs& prefs = engine().prefs();
    coinCount = prefs.GetInt("CCount", 0);
    zombieKillCount = prefs.GetInt("ZKillCount", 0);
    headStompCount = prefs.GetInt("HStompCount", 0);
    // Level coins are not stored in the prefs, so those not yet banked by CompleteLevel are
    // dropped here.
    levelCoinCount = 0;
    UpdateAllDisplays();
}

void Coins::Update() { UpdateAllDisplays(); }

void Coins::AddCoins(int amount) {
    levelCoinCount = SaturatingAdd(levelCoinCount, amount);
    UpdateAllDisplays();
}

void Coins::AddZombieKill() {
    zombieKillCount = SaturatingAdd(zombieKillCount, 1);
    UpdateZombieKillsDisplay();
    if (greenAnimator) greenAnimator->SetTrigger("zKilled");
}

void Coins::AddHeadStomp() {
    headStompCount = SaturatingAdd(headStompCount, 1);
    UpdateHeadStompsDisplay();
    // The star rewards the fifth stomp and every odd one after it.
    if (headStompCount >= 5 && headStompCount % 2 == 1) {
        // The count is the running total loaded from the prefs, not a tally for this level: 5, 7
        // and 9 earn the star, 6 and 8 do not.
        if (SoundManager::soundManager) SoundManager::soundManager->PlayHeadStar();
        engine().ui().Show("StarHeadStomp", kUiCategory);
    }
    if (animator) animator->SetTrigger("headWasStomped");
}

// Clears the totals in memory; the stored values stay until the next SaveCounts. Coins are
// untouched.
void Coins::ResetCounts() {
    zombieKillCount = 0;
    headStompCount = 0;
    UpdateAllDisplays();
}

void Coins::CompleteLevel() {
    // Banking must come before the level count is cleared, or the coins would be lost. The label
    // does not jump: 100 banked plus 20 from the level shows 120 before and after.
    coinCount = SaturatingAdd(coinCount, levelCoinCount);
    SaveCounts();
    levelCoinCount = 0;
    UpdateAllDisplays();
}

void Coins::SaveCounts() {
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt("CCount", coinCount);
    prefs.SetInt("ZKillCount", zombieKillCount);
    prefs.SetInt("HStompCount", headStompCount);
    prefs.Save();
}

void Coins::RewardCoins(int coinsBonus) { AddCoinsOverTime(coinsBonus, 1.25f); }

void Coins::AddCoinsOverTime(int coinsBonus, float duration) {
    StartRoutine(CountUp(coinsBonus, duration), "CountUp");
}

// Start and end values are fixed on entry and each frame interpolates between them. From 100 with
// a bonus of 50 over 1.25 seconds, the count stands at 120 after 0.5 seconds. Saving waits for the
// end, so the intermediate values are not written by this routine.
zs::Routine Coins::CountUp(int coinsBonus, double duration) {
    double elapsed = 0;
    const int initial = coinCount;
    const int target = SaturatingAdd(initial, coinsBonus);
    for (;;) {
        // Tested before the division below, so a duration of zero pays the whole bonus at once
        // instead of dividing by zero. Setting the target outright also leaves no rounding error
        // in the final count.
        if (elapsed >= duration) {
            coinCount = target;
            UpdateAllDisplays();
            SaveCounts();
            co_return;
        }
        elapsed += engine().time().deltaTime();
        const double t = std::clamp(elapsed / duration, 0.0, 1.0);
        // The difference is taken in double because two int values far apart could overflow; the
        // cast then drops the fraction.
        coinCount = static_cast<int>(initial + (static_cast<double>(target) - initial) * t);
        UpdateAllDisplays();
        co_await zs::NextFrame();
    }
}

// Replaces the banked total without saving it; the labels still add the level's coins on top.
void Coins::UpdateCoins(int totalCoins) {
    coinCount = totalCoins;
    UpdateAllDisplays();
}

void Coins::UpdateAllDisplays() {
    const int shown = SaturatingAdd(coinCount, levelCoinCount);
    for (const auto* label : {&coinsDisplay, &coinsDisplay2, &coinsDisplay3, &coinsDisplay4, &coinsDisplay5})
        Write(*label, shown);
    UpdateZombieKillsDisplay();
    UpdateHeadStompsDisplay();
}

void Coins::UpdateZombieKillsDisplay() { Write(zombieKillsDisplay, zombieKillCount); }
void Coins::UpdateHeadStompsDisplay() { Write(headStompsDisplay, headStompCount); }

void Coins::PlayTimeline(int starRating) {
    auto show = [](const zs::Ref<zs::GameObject>& star, bool on) {
        if (star) star->SetActive(on);
    };
    // A rating outside 1 to 3 leaves the stars and the timeline asset as they are, yet the
    // director still plays what it holds.
    if (starRating >= 1 && starRating <= 3) {
        show(Star1, true);
        // Stars above the rating are switched off explicitly, so an earlier, higher result does
        // not linger: a rating of 2 leaves the third star off.
        show(Star2, starRating >= 2);
        show(Star3, starRating >= 3);
        const std::string& asset =
            starRating == 3 ? threeStarTimeline : (starRating == 2 ? twoStarTimeline : oneStarTimeline);
        if (playableDirector && !asset.empty()) playableDirector->SetAsset(asset);
    }
    if (playableDirector) playableDirector->Play();
}

void Coins::StopTimeline() {
    if (!playableDirector) return;
    playableDirector->Stop();
    playableDirector->SetTime(0);
}

}  // namespace game
