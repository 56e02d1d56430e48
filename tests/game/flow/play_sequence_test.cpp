// The play sequence, the death and reset sequence, the start guard and the replay, on the real
// game scene.
#include "flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/IntroScript.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/RestartMenuController.h"
#include "game/flow/StageManager.h"
#include "game/heroes/UnlockManager.h"
#include "game/player/VQCharacterController.h"
#include "game/world/DriveByCar.h"

namespace game::test {
namespace {

using PlaySequence = GameTest;

// Expected times are offsets from the show of "Intro", not from the start of the run, and each may
// be off by one frame. The order is stage at 3.0 s, level content at 4.05 s, and at 4.45 s the
// switch from "Intro" to "InGame" and "GetReady".
TEST_F(PlaySequence, BuildsTheLevelStepByStep) {
    BuildAndStart({.level = 1});
    const double start = First("ui.show", "Intro");
    EXPECT_GE(start, 0);
    EXPECT_LT(start, kFrame);
    EXPECT_TRUE(Shown("Intro"));
    // Stops 0.1 s before the stage is due. The next 2.1 s bring the play to about 5.0 s, past the
    // last step at 4.45 s.
    Run(2.9);
    EXPECT_EQ(Live("Stage 1(Clone)"), nullptr);
    Run(2.1);
    EXPECT_NEAR(First("object.create", "Stage 1(Clone)") - start, 3.0, kFrame);
    EXPECT_NEAR(First("object.create", "Level 1(Clone)") - start, 4.05, kFrame);
    EXPECT_NEAR(First("ui.show", "InGame") - start, 4.45, kFrame);
    EXPECT_NEAR(First("ui.show", "GetReady") - start, 4.45, kFrame);
    EXPECT_NEAR(First("ui.hide", "Intro") - start, 4.45, kFrame);
    EXPECT_FALSE(GameManager::gameManager->playerDead);
    // The hero is spawned between the stage and the level content, when heroes are authored.
    for (auto& e : events_) {
        // rfind with position 0 is a prefix test. The loop expects nothing when no hero was
        // created, so content without heroes still passes.
        if (e.ev == "object.create" && e.name.rfind("Hero ", 0) == 0) {
            EXPECT_NEAR(e.t - start, 3.75, kFrame);
        }
    }
}

// Hero 3 is both on trial and current, and its stored unlock is set to 1 by hand, so the 0 read
// back can only come from StartGame.
TEST_F(PlaySequence, AStartRelocksATrialHeroAndThePlayFindsTheNewHero) {
    BuildAndStart();
    UnlockManager& unlock = *UnlockManager::Instance;
    unlock.temporarilyUnlockedHeroes = {3};
    unlock.SetCurrentHeroDetails(3, 500);
    eng().prefs().SetInt("Hero3", 1);
    LevelManagerScript::Instance->SetLevel(0);
    GameManager::gameManager->StartGame();
    EXPECT_EQ(eng().prefs().GetInt("Hero3", -1), 0) << "the trial is over";
    EXPECT_TRUE(unlock.temporarilyUnlockedHeroes.empty());
    // No frame has run since StartGame, so the relock was saved inside that call and not by a
    // later flush.
    EXPECT_FALSE(eng().prefs().dirty());

    // The target is empty until the look-up at 4.05 s. A hero found earlier than that could not be
    // the one spawned at 3.75 s.
    EXPECT_FALSE(GameManager::gameManager->playerTgt);
    Run(4.1);  // the hero comes at 3.75 s, the look-up with the level content at 4.05 s
    ASSERT_TRUE(VQCharacterController::instance);
    EXPECT_EQ(GameManager::gameManager->playerTgt.get(), &VQCharacterController::instance->gameObject())
        << "zombies chase the hero of this play";
}

// At 3 s the intro is still up, since it hides at 4.45 s. The space after the number makes the
// match cover the whole "100", while the rest of the line is left open.
TEST_F(PlaySequence, TheIntroLineIsTypedForTheChosenLevel) {
    BuildAndStart({.level = 100});
    Run(3);
    const zs::GameObject* intro = Live("IntroText");
    ASSERT_NE(intro, nullptr);
    const std::string& line = intro->GetComponent<zs::Text>()->text;
    EXPECT_EQ(line.rfind("Level 100 ", 0), 0u) << line;
}

// Each part takes its own start time, and the events are cleared in between so that First finds
// the second "InGame". The two zero counts therefore speak for the loaded round alone.
TEST_F(PlaySequence, SurvivalRoundsShowOnlyTheInGameScreen) {
    BuildAndStart();
    const double t0 = eng().time().time();
    GameManager::gameManager->StartUpSurvivalTime();
    Run(1.5);
    // The start-up shows the screen after 1.45 s plus one step of 1/120 s, about 1.458 s. Loading
    // a round takes the 4.45 s of a normal play instead.
    EXPECT_NEAR(First("ui.show", "InGame") - t0, 1.45 + 1.0 / 120, kFrame);
    ClearEvents();
    const double t1 = eng().time().time();
    GameManager::gameManager->LoadSurvivalRound(3);
    Run(4.5);
    EXPECT_NEAR(First("ui.show", "InGame") - t1, 4.45, kFrame);
    EXPECT_EQ(Count("ui.show", "Intro"), 0);
    EXPECT_EQ(Count("ui.show", "GetReady"), 0);
}

class Death : public GameTest {
  protected:
    // Runs level 2 to 5 s, past the show of "InGame" at 4.45 s, so every test here begins in a
    // running play. Clearing the events makes later counts and first times belong to the death.
    void SetUp() override {
        BuildAndStart({.level = 2});
        Run(5);
        ASSERT_TRUE(Shown("InGame"));
        ClearEvents();
    }
    GameManager& gm() { return *GameManager::gameManager; }
};

// Two calls in the same frame and a third one frame later must lead to a single reset. The
// attempt's coins drop to 0 within the call itself, and the banked total read before the death
// stays as it was.
TEST_F(Death, OneResetPerDeathAndTheAttemptsCoinsAreForfeited) {
    Coins::coinsScript->AddCoins(7);
    const int banked = Coins::coinCount;
    gm().PlayerHasDied();
    gm().PlayerHasDied();
    EXPECT_TRUE(gm().playerDead);
    EXPECT_EQ(Coins::levelCoinCount, 0);
    eng().Step();
    gm().PlayerHasDied();  // still dead: ignored
    // Read after one step, so it lies a frame behind the death. That is why the expected delays
    // are written as 0.2, 1.2, 2.7 and 3.2 s less kFrame.
    const double died = eng().time().time();
    // Covers the whole reset, whose last step is the restart menu at 3.2 s. By then playerDead is
    // false again.
    Run(3.5);
    EXPECT_EQ(Count("ui.show", "RestartMenu"), 1);
    EXPECT_EQ(Count("ui.show", "LoadScreen"), 1);
    EXPECT_NEAR(First("ui.hide", "InGame") - died, 0, kFrame);
    EXPECT_NEAR(First("ui.show", "LoadScreen") - died, 0.2 - kFrame, kFrame);
    EXPECT_NEAR(First("object.destroy", "Stage 2(Clone)") - died, 1.2 - kFrame, kFrame);
    EXPECT_NEAR(First("ui.show", "RestartMenu") - died, 3.2 - kFrame, kFrame);
    EXPECT_NEAR(First("object.destroy", "Level 2(Clone)") - died, 2.7 - kFrame, 2 * kFrame);
    EXPECT_FALSE(gm().playerDead);
    EXPECT_FALSE(GameManager::playerIsBig);
    EXPECT_EQ(Coins::levelCoinCount, 0);
    EXPECT_EQ(Coins::coinCount, banked);
    EXPECT_EQ(StageManager::stageManager->currentStage.get(), nullptr);
}

TEST_F(Death, ADriveByCarIsRemovedBeforeTheResetStarts) {
    eng().CreateObject("DriveBy").AddComponent<DriveByCar>();
    ASSERT_TRUE(DriveByCar::instance);
    gm().PlayerHasDied();
    // One step is enough for the car to go, yet far short of the 0.2 s at which the load screen
    // opens. This pins the order of the two.
    eng().Step();
    EXPECT_FALSE(DriveByCar::instance);
    EXPECT_EQ(Count("object.destroy", "DriveBy"), 1);
    EXPECT_EQ(Count("ui.show", "LoadScreen"), 0);  // the reset has not reached its first screen yet
}

TEST_F(Death, TheCountsAreClearedForTheRestart) {
    Coins::coinsScript->AddZombieKill();
    Coins::coinsScript->AddHeadStomp();
    gm().PlayerHasDied();
    // The counts are already clear shortly after the stage is destroyed at 1.2 s, long before the
    // restart menu opens at 3.2 s.
    Run(1.3);
    EXPECT_EQ(Coins::zombieKillCount, 0);
    EXPECT_EQ(Coins::headStompCount, 0);
}

class StartGuard : public GameTest {
  protected:
    // Chooses a level but starts nothing, so the first start in each test meets an open guard.
    void SetUp() override {
        BuildAndStart();
        LevelManagerScript::Instance->SetLevel(0);
    }
    IntroScript& intro() { return *IntroScript::instance; }
};

// The three seconds run from the start that was let through, not from refused taps. If the tap at
// 2.9 s closed the guard anew, the one at 3.1 s would be refused and the last count would stay at
// 1.
TEST_F(StartGuard, LetsOneStartThroughPerThreeSeconds) {
    intro().LoadAndStartUpGame();
    Run(1);
    intro().LoadAndStartUpGame();
    EXPECT_EQ(Count("ui.show", "Intro"), 1);
    Run(1.9);  // 2.9 s after the first tap: still closed
    intro().LoadAndStartUpGame();
    EXPECT_EQ(Count("ui.show", "Intro"), 1);
    Run(0.2);  // 3.1 s after the first tap
    intro().LoadAndStartUpGame();
    EXPECT_EQ(Count("ui.show", "Intro"), 2);
}

// The checks at 1.0 s and 1.2 s enclose the delay of 1.1 s, and the horn sounds together with the
// intro. The kill and stomp counts of the previous attempt are gone by then.
TEST_F(StartGuard, AReplayStartsOneAndATenthSecondsLaterWithTheHorn) {
    Coins::coinsScript->AddZombieKill();
    Coins::coinsScript->AddHeadStomp();
    const double tap = eng().time().time();
    intro().PlaySameLevelAgain();
    Run(1.0);
    EXPECT_EQ(Count("ui.show", "Intro"), 0);
    Run(0.2);
    ASSERT_EQ(Count("ui.show", "Intro"), 1);
    EXPECT_NEAR(First("ui.show", "Intro") - tap, 1.1, kFrame);
    EXPECT_NEAR(First("sound", "hornBlows") - tap, 1.1, kFrame);
    EXPECT_EQ(Coins::zombieKillCount, 0);
    EXPECT_EQ(Coins::headStompCount, 0);
    EXPECT_FALSE(GameManager::cutsceneToPlay);
}

// The guard is asked when the delayed replay is carried out. The horn stays silent too, so a
// refused replay leaves nothing of itself behind.
TEST_F(StartGuard, AReplayIsDroppedWhileTheGuardIsClosed) {
    intro().LoadAndStartUpGame();
    intro().PlaySameLevelAgain();  // carried out 1.1 s later, inside the 3 s
    Run(2);
    EXPECT_EQ(Count("ui.show", "Intro"), 1);
    EXPECT_EQ(Count("sound", "hornBlows"), 0);
}

TEST_F(StartGuard, TheRestartMenuAcceptsOnePressUntilItOpensAgain) {
    eng().ui().Show("RestartMenu", "VQG");
    // The argument true lets the search find the component while its object is inactive.
    auto* menu = eng().FindObjectOfType<RestartMenuController>(true);
    ASSERT_NE(menu, nullptr);
    // A second finger on the other button in the moment the menu goes: the first press holds.
    ASSERT_TRUE(eng().ui().Click("RestartReplayButton"));
    EXPECT_FALSE(Shown("RestartMenu"));
    // The handler is called directly because the menu is already hidden and its button can't be
    // clicked. The "gunCock" sound tells whether the home press was taken.
    menu->HomeButtonSelect();
    EXPECT_EQ(Count("sound", "gunCock"), 0);
    Run(1.2);
    EXPECT_EQ(Count("ui.show", "Intro"), 1);
    // Makes 3.3 s since the press. The home path is given 3.2 s further down to show the main
    // menu, so a press that had been taken would be visible by now.
    Run(2.1);
    EXPECT_FALSE(Shown("MainMenu")) << "the home press was ignored";

    // Opening the menu re-arms its buttons; this time home comes first.
    eng().ui().Show("RestartMenu", "VQG");
    // The only start so far was about 1.1 s into the test, so the three-second guard is open
    // again. It can't be what holds back the replay below.
    Run(3);
    ASSERT_TRUE(eng().ui().Click("RestartHomeButton"));
    menu->RePlayButtonPlay();
    EXPECT_EQ(Count("sound", "gunCock"), 1);
    Run(3.2);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_EQ(Count("ui.show", "Intro"), 1) << "the replay press was ignored";
}

}  // namespace
}  // namespace game::test
