// Survival mode: tickets, the stopwatch, and the three rounds of `--survival` from the first wave to
// the result and the way back to the menu.
#include <string>

#include "../flow/flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/player/VQCharacterController.h"
#include "game/survival/StopWatcher.h"
#include "game/survival/SurvivalGamemanager.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"

namespace game::test {
namespace {

class SurvivalTest : public GameTest {
  protected:
    // The check is an EXPECT because an ASSERT can be used only in a function that returns void,
    // and this one returns a reference.
    SurvivalGamemanager& Screen() {
        BuildAndStart();
        EXPECT_TRUE(SurvivalGamemanager::instance);
        return *SurvivalGamemanager::instance;
    }
};

// The count lives in a static, in the SurvivalCount key and in the display text, and the test
// checks that the three agree after collecting and after the reset.
TEST_F(SurvivalTest, OneTicketPerLastCompletedLevel) {
    SurvivalGamemanager& s = Screen();
    zs::Prefs& prefs = eng().prefs();
    struct Step {
        int lastCompleted;  // 0: the store holds none
        int ticketsAfterTap;
    };
    // An empty store reads as level 1; a level's ticket comes once, also when it is completed again.
    const Step steps[] = {{0, 1}, {0, 1}, {7, 2}, {7, 2}, {8, 3}, {7, 3}};
    // The six taps give three tickets, for levels 1, 7 and 8. The last step returns to level 7
    // after level 8, which shows that tickets are remembered per level and not just for the latest
    // one.
    for (const Step& st : steps) {
        // A zero writes nothing, so the key is absent during the first two taps instead of being
        // stored as 0.
        if (st.lastCompleted) prefs.SetInt("LastCompletedLevel", st.lastCompleted);
        s.TapToCollectTicket();
        EXPECT_EQ(SurvivalGamemanager::survivalCount, st.ticketsAfterTap) << st.lastCompleted;
    }
    EXPECT_EQ(prefs.GetInt("SurvivalCount"), 3);
    EXPECT_EQ(prefs.GetInt("SurvivalTicket_Level1"), 1);
    EXPECT_EQ(prefs.GetInt("SurvivalTicket_Level7"), 1);
    ASSERT_TRUE(s.survDisplay);
    EXPECT_EQ(s.survDisplay->text, "3");
    s.ResetSurvivalCount();
    EXPECT_EQ(prefs.GetInt("SurvivalCount", -1), 0);
    EXPECT_EQ(s.survDisplay->text, "0");
}

// Fractions are cut off, not rounded: 59.99 s shows 00:59, and 75.4 s is one minute and 15 s.
// Minutes do not roll over into hours, so 3600 s shows 60:00 and 6000 s widens the field to three
// digits.
TEST_F(SurvivalTest, StopwatchDisplay) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{59.99f, "00:59"}, Case{60, "01:00"}, Case{75.4f, "01:15"},
                          Case{3600, "60:00"}, Case{6000, "100:00"}})
        EXPECT_EQ(StopWatcher::Format(c.seconds), c.shown) << c.seconds;
}

// The delay is straddled by two runs: at 1.45 s the watch is still idle, and at 1.55 s it has been
// running for 0.05 s. Two more seconds give the 2.05 expected below, with two frames allowed for
// rounding to whole steps.
TEST_F(SurvivalTest, TheStopwatchRunsOnGameTimeFromOneAndAHalfSecondsAfterItsStart) {
    BuildAndStart();
    ASSERT_TRUE(StopWatcher::instance);
    StopWatcher& w = *StopWatcher::instance;
    w.StartStopWatchTime();
    Run(1.45);
    EXPECT_FALSE(w.isRunning);
    Run(0.1);
    ASSERT_TRUE(w.isRunning);
    Run(2);
    EXPECT_NEAR(w.GetCurrentTime(), 2.05, 2 * kFrame);
    w.StopStopwatch();
    Run(1);
    EXPECT_NEAR(w.GetCurrentTime(), 2.05, 2 * kFrame) << "stopped keeps its value";
    w.ResetStopwatch();
    EXPECT_EQ(w.GetCurrentTime(), 0);
}

// StartGame is called directly on the engine, with no build before it, so the refusal comes back
// as an error whose text can be compared.
TEST_F(SurvivalTest, WithoutASurvivalLevelTheStartIsRefused) {
    EXPECT_EQ(app::StartErrorText(game::StartGame(eng(), {.survival = true})),
              "--survival: the content has no survival level");
}

/// `--survival`: the hero fights the waves; here every zombie that comes down is killed at once.
class SurvivalRun : public GameTest {
  protected:
    // Calls the zombies' collision handler directly with a hand-made contact, so no physics
    // overlap is needed. The CarBullet object is created on the first call and reused, and zombies
    // that are already dead are skipped.
    void KillEveryZombie() {
        if (!killer_) {
            killer_ = &eng().CreateObject("CarFire");
            killer_->SetLayer(eng().physics().NameToLayer("CarBullet"));
        }
        zs::Collision2D c;
        c.gameObject = killer_.get();
        for (ZombieControl* z : eng().FindObjectsOfType<ZombieControl>())
            if (!z->isDead) z->OnCollisionEnter2D(c);
    }
    zs::Ref<zs::GameObject> killer_;
};

// Times are measured from two different points: the game screen from the moment the build returns,
// and the first wave from the trace event that created the round's level. The limits of 5 s and 4
// s only end a run that is stuck.
TEST_F(SurvivalRun, RoundOneShowsInGameAndItsWavesArrive) {
    Build({.survival = true});
    const double start = eng().time().time();
    ASSERT_TRUE(RunUntil([&] { return Shown("InGame"); }, 5));
    EXPECT_NEAR(eng().time().time() - start, 1.45 + 1.0 / 120, 2 * kFrame);
    // Survival goes straight to the game screen, without the intro or the get-ready screen.
    EXPECT_EQ(Count("ui.show", "Intro"), 0);
    EXPECT_EQ(Count("ui.show", "GetReady"), 0);
    EXPECT_EQ(LiveCount("Survival 1(Clone)"), 1);
    // Its first wave comes down 3 s after the round's level appears.
    ASSERT_TRUE(RunUntil([&] { return !eng().FindObjectsOfType<ZombieControl>().empty(); }, 4));
    EXPECT_NEAR(eng().time().time() - First("object.create", "Survival 1(Clone)"), 3, 2 * kFrame);
}

// Plays all three rounds frame by frame. Zombies are killed before each step, so those present get
// no further frame in which to reach the hero, and a cleared wave lets the game move on by itself.
TEST_F(SurvivalRun, ClearedWavesLeadThroughRoundsTwoAndThreeToTheResultAndTheMenu) {
    Build({.survival = true});
    // Indexed by round number, so entries 0 and 1 stay unused. Zero means that the round has not
    // been seen yet.
    double roundStart[4] = {0, 0, 0, 0};
    // The limit is in game time. If the rounds stall, the loop ends after 200 s and the check for
    // the result screen fails, instead of the test hanging.
    const double limit = eng().time().time() + 200;
    while (!Shown("SurvivalResult") && eng().time().time() < limit) {
        KillEveryZombie();
        eng().Step();
        // The trace count still includes a level that has since been destroyed, so a round's start
        // is recorded once, in the first frame after its creation.
        for (int r = 2; r <= 3; ++r)
            if (!roundStart[r] && Count("object.create", "Survival " + std::to_string(r) + "(Clone)") > 0)
                roundStart[r] = eng().time().time();
        ASSERT_FALSE(GameManager::gameManager->playerDead) << "the hero never meets a zombie here";
        // A round's stage has to be gone by the time the next one exists, so at no step may two of
        // them be live.
        ASSERT_LE(LiveCount("Stage 1(Clone)") + LiveCount("Stage 4(Clone)") + LiveCount("Stage 8(Clone)"), 1);
    }
    ASSERT_TRUE(Shown("SurvivalResult"));
    EXPECT_GT(roundStart[2], 0);
    EXPECT_GT(roundStart[3], roundStart[2]);
    EXPECT_EQ(Count("ui.show", "InGame"), 3) << "each round shows the game screen";
    EXPECT_EQ(Count("ui.show", "RestartMenu"), 0);
    // The result screen closes by itself after its display time. The extra 0.1 s leaves room for
    // the frames in which the level is removed and the menu appears.
    Run(SurvivalGamemanager::kResultSeconds + 0.1);
    EXPECT_EQ(LiveCount("Survival 3(Clone)"), 0) << "the last round's level is gone";
    EXPECT_FALSE(VQCharacterController::instance) << "and its hero";
    EXPECT_FALSE(Shown("SurvivalResult"));
    EXPECT_TRUE(Shown("MainMenu"));
}

}  // namespace
}  // namespace game::test
