// Stage and level loading: which template each number creates, the short guards against loading
// twice, and the delayed removal of level contents.
#include "flow_fixture.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/DestroyPlayerInScene.h"
#include "game/flow/LevelManager.h"
#include "game/flow/StageManager.h"
#include "platform/anim/Tweens.h"
#include "platform/content/Assets.h"

namespace game::test {
namespace {

// Loads stages, levels and cutscenes by number through the two managers and checks which objects
// are then alive. A test writes the number into thisStage, thisLevel or thisCutscene and calls the
// matching Select or Load method, which reads it from there. Repeated loads are spaced just inside
// and just outside each time guard.
class Loading : public GameTest {
  protected:
    void SetUp() override { BuildAndStart(); }
    StageManager& stages() { return *StageManager::stageManager; }
    LevelManager& levels() { return *LevelManager::levelManager; }
};

TEST_F(Loading, StageNumbersAreOneBasedAndReplaceTheCurrentStage) {
    stages().thisStage = 1;
    stages().SelectThisStage();
    EXPECT_NE(Live("Stage 1(Clone)"), nullptr);
    stages().thisStage = 12;
    stages().SelectThisStage();
    eng().Step();
    EXPECT_EQ(Live("Stage 1(Clone)"), nullptr);
    ASSERT_NE(Live("Stage 12(Clone)"), nullptr);
    EXPECT_EQ(stages().currentStage.get(), Live("Stage 12(Clone)"));
    stages().UnloadCurrentStage();
    stages().UnloadCurrentStage();  // nothing left: no effect
    eng().Step();
    EXPECT_EQ(Live("Stage 12(Clone)"), nullptr);
    // Takes the number as an argument and stores it in thisStage, so no assignment is needed
    // first.
    stages().LoadSpecificStage(4);
    EXPECT_EQ(stages().thisStage, 4);
}

TEST_F(Loading, LevelContentIsIndexedByTheLevelNumber) {
    LevelManager::thisLevel = 100;
    // Put up beforehand so that the check below proves the load takes it down.
    eng().ui().Show("BlackCover", "VQG");
    levels().LoadSelectedLevel();
    EXPECT_NE(Live("Level 100(Clone)"), nullptr);
    EXPECT_FALSE(Shown("BlackCover"));
}

TEST_F(Loading, ANumberOutsideTheAuthoredListsIsLoggedAndCreatesNothing) {
    const size_t before = eng().objects().size();
    LevelManager::thisLevel = 500;
    levels().LoadSelectedLevel();
    LevelManager::thisCutscene = -2;
    levels().LoadSelectedCutscene();
    stages().thisStage = 13;
    stages().SelectThisStage();
    // None of the three bad numbers, 500, -2 and 13, may leave an object behind.
    EXPECT_EQ(eng().objects().size(), before);
    EXPECT_TRUE(eng().log().Contains("LevelManager: no level content at index 500"));
    EXPECT_TRUE(eng().log().Contains("StageManager: no stage template for stage 13"));
    // The guard was not closed by the failed load.
    LevelManager::thisLevel = 2;
    levels().LoadSelectedLevel();
    EXPECT_NE(Live("Level 2(Clone)"), nullptr);
}

// The guard lasts 1.2 s: a call at 1.0 s is dropped, one at 1.3 s goes through. The count then
// reaches 2 because loading a level does not remove the one before it.
TEST_F(Loading, ASecondLevelWithinOnePointTwoSecondsIsIgnored) {
    LevelManager::thisLevel = 3;
    levels().LoadSelectedLevel();
    Run(1.0);
    levels().LoadSelectedLevel();
    EXPECT_EQ(LiveCount("Level 3(Clone)"), 1);
    Run(0.3);  // 1.3 s after the first
    levels().LoadSelectedLevel();
    EXPECT_EQ(LiveCount("Level 3(Clone)"), 2);
}

TEST_F(Loading, ASecondCutsceneWithinOneSecondIsIgnored) {
    LevelManager::thisCutscene = 5;
    levels().LoadSelectedCutscene();
    Run(0.9);
    levels().LoadSelectedCutscene();
    EXPECT_EQ(LiveCount("Cutscene 5(Clone)"), 1);
    // Makes 1.1 s since the first load, past the one-second guard.
    Run(0.2);
    levels().LoadSelectedCutscene();
    EXPECT_EQ(LiveCount("Cutscene 5(Clone)"), 2);
}

TEST_F(Loading, ATerminatedLevelStaysOneAndAHalfSecondsAndTheNewestOneIsCurrent) {
    LevelManager::thisLevel = 7;
    levels().LoadSelectedLevel();
    // Also clears the 1.2 s guard, which would otherwise swallow the load of level 8.
    Run(2);
    DestroyLevel* first = DestroyLevel::destroyLevel.get();
    ASSERT_NE(first, nullptr);
    first->TerminateLevel();
    Run(0.5);
    LevelManager::thisLevel = 8;
    levels().LoadSelectedLevel();
    eng().Step();
    EXPECT_EQ(DestroyLevel::destroyLevel->gameObject().name(), "Level 8(Clone)");
    // About 1.46 s after TerminateLevel, so level 7 is still there; the next 0.1 s carries it past
    // 1.5. Level 8, loaded meanwhile, must not be taken in its place.
    Run(0.95);
    EXPECT_NE(Live("Level 7(Clone)"), nullptr);
    EXPECT_NE(Live("Level 8(Clone)"), nullptr);
    Run(0.1);
    EXPECT_EQ(Live("Level 7(Clone)"), nullptr);
    EXPECT_NE(Live("Level 8(Clone)"), nullptr);
}

TEST_F(Loading, ADriveByFigureAtTheEndTriggerStopsEveryTween) {
    zs::GameObject& other = eng().CreateObject("Prop");
    eng().tweens().LocalMoveX(other.transform(), 50, 10);
    zs::GameObject& figure = eng().CreateObject("DriveByFigure");
    auto& drive = figure.AddComponent<DestroyPlayerInScene>();
    drive.DriveByFaster();
    // One tween moves the unrelated prop and the other belongs to the figure.
    ASSERT_EQ(eng().tweens().activeCount(), 2);

    zs::GameObject& notEnd = eng().CreateObject("Wall");
    auto& wall = notEnd.AddComponent<zs::BoxCollider2D>();
    // This collider's object lacks the EndTrig tag, so the contact must change nothing.
    drive.OnTriggerEnter2D(wall);
    EXPECT_EQ(eng().tweens().activeCount(), 2);

    zs::GameObject& end = eng().CreateObject("End");
    end.SetTag("EndTrig");
    auto& trig = end.AddComponent<zs::BoxCollider2D>();
    drive.OnTriggerEnter2D(trig);
    EXPECT_TRUE(drive.touchedEnd);
    // The prop's tween had most of its 10 s left, so zero shows that the trigger stops tweens on
    // other objects too.
    EXPECT_EQ(eng().tweens().activeCount(), 0);
    eng().Step();
    EXPECT_EQ(Live("DriveByFigure"), nullptr);
}

}  // namespace
}  // namespace game::test
