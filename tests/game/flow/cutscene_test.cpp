// Cutscene loading and the 28 cutscene end operations: what each one removes, and the level and
// stage it hands over to.
#include "flow_fixture.h"
#include "game/flow/CutScenes.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/EndCutscene.h"
#include "game/flow/GameManager.h"
#include "game/flow/Grabber1.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/StageManager.h"
#include "platform/content/Assets.h"

namespace game::test {
namespace {

// Drives the end of a cutscene and checks the hand-over by the times of traced events. The helper
// here brings the game to level 14 with its cutscene stage present; a test then fires an end, runs
// the clock and compares the first creation, removal and screen events with the moment of firing.
// The chosen level, stage and cutscene travel in static fields and the StageManager, so the
// cutscene flag has to be set before SetLevel, and SetLevel called before the stage is created.
class Cutscenes : public GameTest {
  protected:
    void SetUp() override { BuildAndStart(); }
    GameManager& gm() { return *GameManager::gameManager; }
    /// Level 14 chosen to open with its cutscene (stage 6), the stage present and a stand-in for
    /// the cutscene content carrying DestroyLevel.
    void PlayingCutsceneOfLevel14() {
        // With the flag set, SetLevel takes stage 6 from level 14's row; with it clear it would
        // take the normal stage 7, and no Stage 6 would be there to remove.
        GameManager::cutsceneToPlay = true;
        // Keys count from zero, so 13 is level 14.
        LevelManagerScript::Instance->SetLevel(13);
        StageManager::stageManager->SelectThisStage();
        eng().Instantiate(*eng().assets().FindTemplate("Level 0"));
        eng().Step();
        // Drops the creation of Stage 6 from the record. First returns the earliest match, so an
        // end that hands over to stage 6 again, such as 8, would otherwise be timed by this setup.
        ClearEvents();
    }
};

struct EndCase {
    int number;
    // In seconds: wait1 runs from the end to the removal of the cutscene's stage, wait2 from there
    // to the Intro screen.
    double wait1, wait2;
    int level;  // the level played afterwards
    int stage;  // the stage it is played on
};

// Level 14 is current (cutscene stage 6, normal stage 7) when each end fires.
const EndCase kEnds[] = {
    {1, 1, 1.5, 2, 2},   {2, 0.5, 1.5, 1, 1},  {4, 0.5, 1, 3, 5},   {5, 1, 1.5, 14, 7},  {6, 1, 1.5, 14, 2},
    {7, 1, 1.5, 7, 12},  {8, 1, 1.5, 14, 6},   {9, 1, 1.5, 9, 7},   {10, 1, 1.5, 10, 1}, {14, 1, 1.5, 14, 7},
    {16, 1, 1.5, 14, 6}, {19, 1, 1.5, 14, 2},  {20, 1, 1.5, 14, 6}, {22, 1, 1.5, 14, 6}, {24, 1, 1.5, 14, 2},
    {26, 1, 1.5, 14, 6}, {29, 1, 1.5, 14, 6},  {30, 1, 1.5, 14, 7}, {32, 1, 1.5, 14, 6}, {35, 1, 1.5, 14, 6},
    {39, 1, 1.5, 14, 6}, {43, 1, 1.5, 14, 6},  {46, 1, 1.5, 14, 6}, {47, 1, 1.5, 14, 6}, {48, 1, 1.5, 14, 1},
    {49, 1, 1.5, 14, 6}, {50, 1, 1.5, 14, 10},
};

// End 2 (waits 0.5 and 1.5) loses Stage 6 at 0.5 s, shows Intro at 2.0, gets Stage 1 at 5.0 and
// Level 1 at 6.05. An event that never came has time -1 and fails its comparison.
TEST_F(Cutscenes, EachEndRemovesTheCutsceneAndPlaysItsLevelOnItsStage) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE("end " + std::to_string(c.number));
        Fresh();
        BuildAndStart();
        PlayingCutsceneOfLevel14();
        const double fired = eng().time().time();
        ASSERT_TRUE(gm().EndGrabberScene(c.number));
        EXPECT_FALSE(GameManager::cutsceneToPlay);
        EXPECT_TRUE(Shown("LoadScreen"));
        // The last event is due 4.05 s after both waits, which leaves 0.15 s to spare.
        Run(c.wait1 + c.wait2 + 4.2);
        EXPECT_NEAR(First("object.destroy", "Stage 6(Clone)") - fired, c.wait1, 2 * kFrame);
        // The content goes 1.5 s after the stage whatever wait2 is, so for end 4 it outlasts the
        // arrival of Intro: 2.0 s against 1.5.
        EXPECT_NEAR(First("object.destroy", "Level 0(Clone)") - fired, c.wait1 + 1.5, 2 * kFrame);
        EXPECT_NEAR(First("ui.show", "Intro") - fired, c.wait1 + c.wait2, 2 * kFrame);
        const std::string stage = "Stage " + std::to_string(c.stage) + "(Clone)";
        const std::string level = "Level " + std::to_string(c.level) + "(Clone)";
        EXPECT_NEAR(First("object.create", stage) - fired, c.wait1 + c.wait2 + 3, 2 * kFrame);
        EXPECT_NEAR(First("object.create", level) - fired, c.wait1 + c.wait2 + 4.05, 2 * kFrame);
        EXPECT_EQ(LevelManager::thisLevel, c.level);
    }
}

// End 3 is kept out of kEnds because it leads to another cutscene, not to a level, and so has no
// Intro and a shorter timetable.
TEST_F(Cutscenes, EndThreeChainsIntoCutsceneTwoOnStageOne) {
    PlayingCutsceneOfLevel14();
    const double fired = eng().time().time();
    gm().EndGrabberScene(3);
    Run(3.4);
    EXPECT_NEAR(First("object.destroy", "Stage 6(Clone)") - fired, 0.5, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Stage 1(Clone)") - fired, 3.0, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Cutscene 2(Clone)") - fired, 3.25, 2 * kFrame);
    EXPECT_EQ(Count("ui.show", "Intro"), 0);
    EXPECT_EQ(LevelManager::thisCutscene, 2);
}

TEST_F(Cutscenes, OnlyTheTwentyEightEndsExist) {
    EXPECT_FALSE(gm().EndGrabberScene(11));
    EXPECT_FALSE(gm().EndGrabberScene(0));
    EXPECT_EQ(GameManager::EndNumbers().size(), 28u);
    const zs::Registry& r = zs::Registry::Instance();
    for (int n : GameManager::EndNumbers()) {
        EXPECT_NE(r.Find("GameManager")->FindOp("EndGrabber" + std::to_string(n) + "Scene"), nullptr) << n;
        EXPECT_NE(r.Find("Grabber1")->FindOp("EndGrab" + std::to_string(n) + "Scene"), nullptr) << n;
    }
    EXPECT_NE(r.Find("GameManager")->FindOp("LoadCutScene"), nullptr);
    EXPECT_NE(r.Find("CutScenes")->FindOp("LoadUpAndStartCutscnen"), nullptr);
    // Starts at 2 because the first loader has no number in its name and is looked up separately
    // above.
    for (int n = 2; n <= 10; ++n) {
        EXPECT_NE(r.Find("GameManager")->FindOp("LoadCutScene" + std::to_string(n)), nullptr) << n;
        EXPECT_NE(r.Find("CutScenes")->FindOp("LoadCutsStage" + std::to_string(n)), nullptr) << n;
    }
}

TEST_F(Cutscenes, TheReceiversReachTheFlowController) {
    PlayingCutsceneOfLevel14();
    DestroyLevel::destroyLevel->EndThisCutScene();  // end 1: level 2
    EXPECT_FALSE(GameManager::cutsceneToPlay);
    // End 1 shows Intro at 1 + 1.5 = 2.5 s, so this stops just after it and before the new stage
    // is created.
    Run(2.6);
    EXPECT_EQ(LevelManager::thisLevel, 2);
    EXPECT_EQ(Count("ui.show", "Intro"), 1);
}

TEST_F(Cutscenes, LoadersFourAndTwoPlayACutsceneOrTheLevelContent) {
    // Key 4 is level 5, whose two stages are both 8, so the stage does not depend on the cutscene
    // flag.
    LevelManagerScript::Instance->SetLevel(4);
    LevelManager::thisCutscene = 7;
    const double t0 = eng().time().time();
    gm().LoadCutSceneNumber(4);
    Run(1.3);
    EXPECT_NEAR(First("object.create", "Stage 8(Clone)") - t0, 1.0, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Cutscene 7(Clone)") - t0, 1.25, 2 * kFrame);

    // Without this, First would find the Stage 8 of the first load again.
    ClearEvents();
    const double t1 = eng().time().time();
    gm().LoadCutSceneNumber(2);
    Run(1.3);
    EXPECT_NEAR(First("object.create", "Stage 8(Clone)") - t1, 1.0, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Level 5(Clone)") - t1, 1.25, 2 * kFrame);
    EXPECT_EQ(Count("ui.show", "Intro"), 0);
}

using CutsceneStart = GameTest;

TEST_F(CutsceneStart, Level14PlaysCutsceneEightThenItsLevelOnStageSeven) {
    // CutsceneStart has no SetUp of its own, so the scene is built once, here, with the start
    // options under test.
    BuildAndStart({.level = 14, .cutscene = true});
    const double t0 = First("object.destroy", "LevelStarter");
    Run(1.1);
    EXPECT_NEAR(First("object.create", "Stage 6(Clone)") - t0, 1.0, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Cutscene 8(Clone)") - t0, 1.0, 2 * kFrame);
    EXPECT_EQ(Count("ui.show", "Intro"), 0);
    // Has to cover the rest of the cutscene, which ends by itself, and the 6.55 s of hand-over
    // after it.
    Run(10);
    const double ended = First("ui.show", "LoadScreen");
    ASSERT_GT(ended, 0);
    // The same timetable as an end with waits 1 and 1.5: Intro at 2.5, the stage 3 s later, the
    // level 4.05 s after Intro.
    EXPECT_NEAR(First("ui.show", "Intro") - ended, 2.5, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Stage 7(Clone)") - ended, 5.5, 2 * kFrame);
    EXPECT_NEAR(First("object.create", "Level 14(Clone)") - ended, 6.55, 2 * kFrame);
    EXPECT_FALSE(GameManager::cutsceneToPlay);
}

TEST_F(Cutscenes, ResetCutSceneNowReturnsToTheMainMenu) {
    PlayingCutsceneOfLevel14();
    eng().ui().Show("InGame", "VQG");
    const double t0 = eng().time().time();
    gm().ResetCutSceneNow();
    // The screens change in the next frame, not inside the call, which is why the times below
    // carry an extra kFrame.
    EXPECT_TRUE(Shown("InGame"));
    eng().Step();
    EXPECT_FALSE(Shown("InGame"));
    EXPECT_TRUE(Shown("LoadScreen"));
    Run(4);
    EXPECT_NEAR(First("object.destroy", "Stage 6(Clone)") - t0, 0.75 + kFrame, 2 * kFrame);
    EXPECT_NEAR(First("ui.show", "MainMenu") - t0, 3.75 + kFrame, 2 * kFrame);
}

TEST_F(Cutscenes, AFinalSceneClosesWithTheCompletionScreenAfterFifteenSeconds) {
    LevelManagerScript::Instance->SetLevel(0);
    StageManager::stageManager->SelectThisStage();
    eng().CreateObject("FinalScene").AddComponent<EndCutscene>();
    // Stops 0.1 s short of the fifteen seconds; the next run ends 0.1 s past them.
    Run(14.9);
    EXPECT_FALSE(Shown("LevelComplete"));
    Run(0.2);
    EXPECT_TRUE(Shown("LevelComplete"));
    EXPECT_EQ(StageManager::stageManager->currentStage.get(), nullptr);
    EXPECT_EQ(Live("FinalScene"), nullptr);
    EXPECT_FALSE(eng().prefs().HasKey("ReachedIndex"));  // no unlocking on this path
}

}  // namespace
}  // namespace game::test
