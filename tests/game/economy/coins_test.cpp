// The coin and score ledger: banking, the head-stomp star, the bonus count-up and the star
// timeline.
#include "game/economy/Coins.h"

#include <climits>

#include "../flow/flow_fixture.h"
#include "support/TraceJson.h"

namespace game::test {
namespace {

// Drives the coin ledger from known stored counters and compares the places where its figures show
// up: the static counters, the saved preferences and the on-screen labels. Coins earned in a level
// are kept apart from the balance until CompleteLevel banks them, while the label shows both
// together. RewardCoins pays straight into the balance over game time and saves when it is done.
// SetUp writes the preferences before the game is built, because the ledger takes its starting
// values from them.
class Ledger : public GameTest {
  protected:
    void SetUp() override {
        eng().prefs().SetInt("CCount", 100);
        eng().prefs().SetInt("ZKillCount", 4);
        eng().prefs().SetInt("HStompCount", 2);
        BuildAndStart();
    }
    Coins& coins() { return *Coins::coinsScript; }
    zs::Prefs& prefs() { return eng().prefs(); }
    std::string Label(const std::string& object) { return Live(object)->GetComponent<zs::Text>()->text; }
};

TEST_F(Ledger, StartsFromTheStoredCounters) {
    EXPECT_EQ(Coins::coinCount, 100);
    EXPECT_EQ(Coins::zombieKillCount, 4);
    EXPECT_EQ(Coins::headStompCount, 2);
    EXPECT_EQ(Coins::levelCoinCount, 0);
    EXPECT_EQ(Label("CoinsText"), "100");
}

TEST_F(Ledger, LevelCoinsShowAtOnceAndAreBankedOnlyOnCompletion) {
    coins().AddCoins(3);
    EXPECT_EQ(Label("CoinsText"), "103");
    EXPECT_EQ(Coins::coinCount, 100);
    coins().ResetCounts();  // leaves the level's coins
    EXPECT_EQ(Coins::levelCoinCount, 3);
    EXPECT_EQ(Label("CoinsText"), "103");
    coins().CompleteLevel();
    EXPECT_EQ(Coins::coinCount, 103);
    EXPECT_EQ(Coins::levelCoinCount, 0);
    EXPECT_EQ(prefs().GetInt("CCount"), 103);
    // Not dirty means that the save was also flushed.
    EXPECT_FALSE(prefs().dirty());
}

TEST_F(Ledger, CompletingWithNoCoinsStillSavesTheThreeCounters) {
    // Kills and stomps start again at 0 instead of the stored 4 and 2, so one of each is saved as
    // 1.
    coins().ResetCounts();
    coins().AddZombieKill();
    coins().AddHeadStomp();
    coins().CompleteLevel();
    EXPECT_EQ(prefs().GetInt("CCount"), 100);
    EXPECT_EQ(prefs().GetInt("ZKillCount"), 1);
    EXPECT_EQ(prefs().GetInt("HStompCount"), 1);
    EXPECT_FALSE(prefs().dirty());
}

TEST_F(Ledger, TheStompStarRewardsTheFifthAndEveryOddStompAfterIt) {
    coins().ResetCounts();
    std::vector<int> starred;
    for (int stomp = 1; stomp <= 11; ++stomp) {
        // A star is recognised by its sound: the stomp number is kept when the count rises across
        // the call.
        const int before = Count("sound", "headStopStar");
        coins().AddHeadStomp();
        if (Count("sound", "headStopStar") > before) starred.push_back(stomp);
    }
    EXPECT_EQ(starred, (std::vector<int>{5, 7, 9, 11}));
    EXPECT_EQ(Count("ui.show", "StarHeadStomp"), 4);
    EXPECT_EQ(Label("StompsText"), "11");
}

TEST_F(Ledger, TheBonusCountsUpOverOneAndAQuarterSecondsAndSavesAtTheEnd) {
    coins().RewardCoins(100);
    int last = Coins::coinCount;
    for (int f = 0; f < 160; ++f) {  // 1.25 s and a few frames
        eng().Step();
        EXPECT_GE(Coins::coinCount, last);
        last = Coins::coinCount;
        // The save may not come before the full amount is paid: below 200 the store keeps 100.
        if (Coins::coinCount < 200) {
            EXPECT_EQ(prefs().GetInt("CCount"), 100);
        }
    }
    EXPECT_EQ(Coins::coinCount, 200);
    EXPECT_EQ(prefs().GetInt("CCount"), 200);
}

TEST_F(Ledger, HalfwayTheBonusIsHalfPaid) {
    coins().RewardCoins(100);
    // Half of 1.25 s pays half of the bonus, 100 + 50; the margin of 2 absorbs the rounding to
    // frames.
    Run(0.625);
    EXPECT_NEAR(Coins::coinCount, 150, 2);
}

TEST_F(Ledger, TheCountUpRunsInGameTimeSoSlowMotionStretchesIt) {
    eng().time().SetTimeScale(0.5);
    coins().RewardCoins(100);
    Run(1.25);  // 0.625 s of game time
    EXPECT_NEAR(Coins::coinCount, 150, 2);
    EXPECT_EQ(prefs().GetInt("CCount"), 100);
    // 2.55 real seconds in all are 1.275 s at scale 0.5, just past the 1.25 s.
    Run(1.3);
    EXPECT_EQ(Coins::coinCount, 200);
    EXPECT_EQ(prefs().GetInt("CCount"), 200);
}

TEST_F(Ledger, AZeroBonusChangesNothingButSavesAfterItsTime) {
    prefs().SetInt("CCount", 42);  // stale stored value: the save writes the live balance
    coins().RewardCoins(0);
    Run(1.2);
    EXPECT_EQ(prefs().GetInt("CCount"), 42);
    Run(0.1);
    EXPECT_EQ(Coins::coinCount, 100);
    EXPECT_EQ(prefs().GetInt("CCount"), 100);
}

TEST_F(Ledger, TheStarTimelineShowsOneTwoOrThreeStars) {
    auto stars = [&] {
        return std::string(Live("Star1")->activeSelf() ? "1" : "-") +
               (Live("Star2")->activeSelf() ? "2" : "-") + (Live("Star3")->activeSelf() ? "3" : "-");
    };
    coins().PlayTimeline(2);
    EXPECT_EQ(stars(), "12-");
    // Counts outside 1 to 3 change nothing, while a count inside that range sets all three stars
    // and hides those beyond it.
    coins().PlayTimeline(0);
    EXPECT_EQ(stars(), "12-");
    coins().PlayTimeline(3);
    EXPECT_EQ(stars(), "123");
    coins().PlayTimeline(1);
    EXPECT_EQ(stars(), "1--");
    coins().PlayTimeline(4);
    EXPECT_EQ(stars(), "1--");
}

TEST_F(Ledger, ARestoredBalanceReplacesTheBalance) {
    // Added to the balance this would read 95; a negative value is taken as it is.
    coins().UpdateCoins(-5);
    EXPECT_EQ(Label("CoinsText"), "-5");
}

// A balance near the top of the int range stays at the top: it never wraps to a negative balance
// that would then be saved.
TEST_F(Ledger, CountersSaturateAtTheEndsOfTheIntRange) {
    coins().UpdateCoins(INT_MAX - 5);
    // The balance and the 10 level coins are each in range; only their sum for the label would
    // overflow, by 5.
    coins().AddCoins(10);
    EXPECT_EQ(Label("CoinsText"), "2147483647");
    zs::TraceFields fields;
    AddEndFields(eng(), fields);
    EXPECT_EQ(zs::test::TraceFieldsJson(fields.Json())["coins"], INT_MAX);
    coins().CompleteLevel();
    EXPECT_EQ(Coins::coinCount, INT_MAX);
    EXPECT_EQ(prefs().GetInt("CCount"), INT_MAX);

    coins().RewardCoins(100);
    // Checked on each frame, since a wrap in the middle of the count-up could be gone by its end.
    for (int f = 0; f < 160; ++f) {
        eng().Step();
        ASSERT_EQ(Coins::coinCount, INT_MAX) << f;
    }
    EXPECT_EQ(prefs().GetInt("CCount"), INT_MAX);

    Coins::levelCoinCount = INT_MAX;
    coins().AddCoins(1);
    EXPECT_EQ(Coins::levelCoinCount, INT_MAX);
    Coins::zombieKillCount = INT_MAX;
    coins().AddZombieKill();
    EXPECT_EQ(Coins::zombieKillCount, INT_MAX);
    Coins::headStompCount = INT_MAX;
    coins().AddHeadStomp();
    EXPECT_EQ(Coins::headStompCount, INT_MAX);

    // The same at the bottom, for authored negative amounts.
    coins().UpdateCoins(INT_MIN + 5);
    Coins::levelCoinCount = 0;
    // With a duration of 0 the amount is applied and saved within the call: INT_MIN + 5 - 100
    // stops at INT_MIN.
    coins().AddCoinsOverTime(-100, 0);
    EXPECT_EQ(Coins::coinCount, INT_MIN);
    EXPECT_EQ(prefs().GetInt("CCount"), INT_MIN);
}

}  // namespace
}  // namespace game::test
