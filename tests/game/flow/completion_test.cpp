// Level completion: the end trigger's unlock keys and teardown, the star rating, and the
// completion screen's buttons.
#include "flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/GameConditionChecker.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/LvCompleteButtnMgr.h"
#include "game/flow/StageManager.h"
#include "game/pools/ObjectPools.h"
#include "game/survival/StopWatcher.h"

namespace game::test {
namespace {

// Follows a level from the touch on its end trigger to the buttons of the completion screen. The
// trigger banks the coins, writes the unlock keys and takes the level down; the screen opens 1.5 s
// later, pays the bonus and, 2 s after opening, stores the star rating. Cases that need a trigger
// call Playing first, since it selects the level and returns the armed trigger with an empty event
// log. Preferences and static counters carry over within a case, so the unlock table rebuilds the
// game for each row.
class Completion : public GameTest {
  protected:
    void SetUp() override { BuildAndStart(); }
    zs::Prefs& prefs() { return eng().prefs(); }

    /// Level `n` being played: chosen in the table, its stage and content present.
    EndTrigger& Playing(int n) {
        // Levels are numbered from 1 but chosen by an index from 0. The choice comes first because
        // the stage and the content loaded next depend on it.
        LevelManagerScript::Instance->SetLevel(n - 1);
        StageManager::stageManager->SelectThisStage();
        LevelManager::levelManager->LoadSelectedLevel();
        eng().ui().Show("InGame", "VQG");
        eng().Step();
        EndTrigger* t = eng().FindObjectOfType<EndTrigger>();
        EXPECT_NE(t, nullptr);
        EXPECT_TRUE(t->trigIsOn);
        // Later lookups of a first event or a count then see only what the case itself causes.
        ClearEvents();
        return *t;
    }
    zs::Collider2D& Toucher(const std::string& tag) {
        zs::GameObject& g = eng().CreateObject("Toucher " + tag);
        g.SetTag(tag);
        return g.AddComponent<zs::BoxCollider2D>();
    }
};

struct UnlockCase {
    const char* what;
    int reachedIndex, unlockedLevel;  // -1: absent
    int level;
    int expectReached, expectUnlocked, expectJustUnlocked;
};

// Completing a level at or beyond the reached index moves both keys to level + 1: with 3 stored,
// level 5 gives 6. Below it, as with 6 stored and level 5, nothing changes and the just-unlocked
// flag stays 0.
TEST_F(Completion, UnlockKeysFollowTheFirstCompletionOfEachLevel) {
    const UnlockCase cases[] = {
        {"first completion after the progress reset", 1, 1, 1, 2, 2, 1},
        {"first completion on an empty store", -1, -1, 1, 2, 2, 1},
        {"a level beyond the reached one", 3, 3, 5, 6, 6, 1},
        {"a replay of an earlier level", 6, 6, 2, 6, 6, 0},
        {"a replay of the level completed last", 6, 6, 5, 6, 6, 0},
        {"the last level", 100, 100, 100, 101, 101, 1},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        BuildAndStart();
        if (c.reachedIndex >= 0) prefs().SetInt("ReachedIndex", c.reachedIndex);
        if (c.unlockedLevel >= 0) prefs().SetInt("UnlockedLevel", c.unlockedLevel);
        prefs().SetInt("NextLevelJustUnlocked", 0);
        Playing(c.level).HandleLevelCompletion();
        EXPECT_EQ(prefs().GetInt("ReachedIndex"), c.expectReached);
        EXPECT_EQ(prefs().GetInt("UnlockedLevel", 1), c.expectUnlocked);
        EXPECT_EQ(prefs().GetInt("NextLevelJustUnlocked"), c.expectJustUnlocked);
        EXPECT_EQ(prefs().GetInt("LastCompletedLevel", 1), c.level);
        EXPECT_FALSE(prefs().dirty());
    }
}

TEST_F(Completion, TheEndTriggerAloneAddsOneToTheUnlockedLevel) {
    prefs().SetInt("ReachedIndex", 3);
    prefs().SetInt("UnlockedLevel", 3);
    // From the same 3 and 5, the full completion ends with UnlockedLevel at 6. This call alone
    // sets ReachedIndex to 5 + 1 but only adds one to the other key, 3 + 1.
    Playing(5).UnlockNextLevel();
    EXPECT_EQ(prefs().GetInt("ReachedIndex"), 6);
    EXPECT_EQ(prefs().GetInt("UnlockedLevel"), 4);
}

TEST_F(Completion, SettlesTheLevelAndShowsTheCompletionScreenOneAndAHalfSecondsLater) {
    EndTrigger& trigger = Playing(1);
    Coins::coinsScript->AddCoins(5);
    // The 5 coins just added are not part of this figure; they join the balance on completion.
    const int banked = Coins::coinCount;
    const double at = eng().time().time();
    trigger.OnTriggerEnter2D(Toucher("Player"));
    EXPECT_FALSE(trigger.trigIsOn);
    EXPECT_TRUE(Shown("EnergyStrikeBlast"));
    EXPECT_FALSE(Shown("InGame"));
    EXPECT_EQ(Coins::coinCount, banked + 5);
    EXPECT_EQ(Coins::levelCoinCount, 0);
    EXPECT_EQ(prefs().GetInt("CCount"), banked + 5);
    EXPECT_EQ(Count("sound", "gangsta"), 1);
    EXPECT_EQ(Count("sound", "crowd"), 1);
    EXPECT_EQ(EndTrigger::completions, 1);
    // Removed objects leave the scene with the next step, so they are looked up after it.
    eng().Step();
    EXPECT_EQ(Live("EndTrigger"), nullptr);
    EXPECT_EQ(StageManager::stageManager->currentStage.get(), nullptr);
    Run(1.6);
    EXPECT_NEAR(First("ui.show", "LevelComplete") - at, 1.5, 2 * kFrame);
    EXPECT_EQ(Live("Level 1(Clone)"), nullptr);
    // The screen's opening events pay the level's bonus over 1.25 s.
    Run(1.3);
    // 5 coins from the level plus 25, the bonus for level 1.
    EXPECT_EQ(Coins::coinCount, banked + 5 + 25);
}

TEST_F(Completion, CoinsStillInPlayGoBackToTheirPool) {
    // The pools are switched on one after another after start.
    ASSERT_TRUE(RunUntil(
        [] { return ObjectPoolCoin::instance && ObjectPoolCoin::instance->coinPool().size() > 0; }, 20));
    EndTrigger& trigger = Playing(1);
    ObjectPoolCoin* pool = ObjectPoolCoin::instance.get();
    // The queue is the measure: three coins out make it queued - 3, and completion has to restore
    // it in full.
    const size_t queued = pool->coinPool().size();
    std::vector<zs::Ref<zs::GameObject>> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->GetCoin());
    ASSERT_EQ(pool->coinPool().size(), queued - 3);
    trigger.OnTriggerEnter2D(Toucher("Player"));
    for (auto& coin : out) {
        // The references still hold, so the coins were switched off and kept, not destroyed.
        ASSERT_TRUE(coin);
        EXPECT_FALSE(coin->activeSelf());
    }
    EXPECT_EQ(pool->coinPool().size(), queued);
}

TEST_F(Completion, OnlyTheHeroOrItsCarCompletesTheLevel) {
    EndTrigger& trigger = Playing(2);
    // Tags are matched by exact case: "MovingCar" is turned away, "movingCar" completes. A
    // rejected touch leaves the trigger armed.
    for (const char* tag : {"Untagged", "Zombie", "MovingCar", "Ground"}) {
        trigger.OnTriggerEnter2D(Toucher(tag));
        EXPECT_TRUE(trigger.trigIsOn) << tag;
    }
    trigger.OnTriggerEnter2D(Toucher("movingCar"));
    EXPECT_FALSE(trigger.trigIsOn);
    EXPECT_EQ(EndTrigger::completions, 1);
    trigger.OnTriggerEnter2D(Toucher("Player"));  // fires once
    EXPECT_EQ(EndTrigger::completions, 1);
}

TEST_F(Completion, ACarBulletCompletesTheLevel) {
    Playing(3).OnTriggerEnter2D(Toucher("CarBullet"));
    EXPECT_EQ(EndTrigger::completions, 1);
}

TEST_F(Completion, ADeadHerosCarDisarmsTheTriggerAndCompletesNothing) {
    EndTrigger& trigger = Playing(1);
    GameManager::gameManager->playerDead = true;
    trigger.OnTriggerEnter2D(Toucher("movingCar"));
    EXPECT_FALSE(trigger.trigIsOn);
    // Longer than the 1.5 s after which the screen would open.
    Run(2);
    EXPECT_FALSE(Shown("LevelComplete"));
    EXPECT_FALSE(prefs().HasKey("ReachedIndex"));
    EXPECT_FALSE(prefs().HasKey("LastCompletedLevel"));
    EXPECT_NE(Live("EndTrigger"), nullptr);
    EXPECT_EQ(EndTrigger::completions, 0);
}

struct StarCase {
    float seconds;
    int kills, stomps, stars;
};

// The rows mark the limits. Three stars take at most 61 s, 20 kills and 5 stomps together. Two
// stars take either 10 kills with 5 stomps, however long the run, or 20 kills within 90 s.
// Anything else gives one star, even a run with no kills.
TEST(StarRating, FollowsTheThresholds) {
    const StarCase cases[] = {
        {61.0f, 20, 5, 3}, {61.1f, 20, 5, 2}, {0, 20, 5, 3}, {5000, 10, 5, 2}, {30, 19, 4, 1}, {90, 20, 0, 2},
        {90.1f, 20, 0, 1}, {0, 9, 5, 1},      {0, 10, 4, 1}, {0, 0, 0, 1},     {61, 19, 5, 2}, {61, 20, 4, 2},
    };
    for (const StarCase& c : cases)
        EXPECT_EQ(GameConditionChecker::Rate(c.seconds, c.kills, c.stomps), c.stars)
            << c.seconds << " s, " << c.kills << " kills, " << c.stomps << " stomps";
}

TEST_F(Completion, TheRatingIsStoredTwoSecondsAfterTheScreenOpensAndNeverGoesDown) {
    Playing(7);
    // Within the three-star limits, and set before the screen opens, so the rating finds them when
    // it runs 2 s later.
    Coins::zombieKillCount = 20;
    Coins::headStompCount = 5;
    StopWatcher::instance->currentTime = 60;
    eng().ui().Show("LevelComplete", "VQG");
    Run(1.9);
    EXPECT_FALSE(prefs().HasKey("Level7"));
    Run(0.2);
    EXPECT_EQ(prefs().GetInt("Level7"), 3);
    EXPECT_FALSE(prefs().HasKey("level7"));
    EXPECT_TRUE(Live("Star3") != nullptr && Live("Star3")->activeSelf());

    auto* checker = eng().FindObjectOfType<GameConditionChecker>(true);
    // Clears the dirty flag, so that being dirty afterwards is the work of SavePlayerRank.
    prefs().Save();
    checker->SavePlayerRank(8, 2);
    EXPECT_TRUE(prefs().dirty());  // written without a flush of its own
    EXPECT_EQ(prefs().GetInt("Level8"), 2);
    // One star against a stored three: the lower rank is dropped.
    checker->SavePlayerRank(7, 1);
    EXPECT_EQ(prefs().GetInt("Level7"), 3);
    // Without kills this run rates one star: the stored best stays 3 while the screen shows the
    // current result.
    Coins::zombieKillCount = 0;
    checker->CheckConditions();
    EXPECT_EQ(prefs().GetInt("Level7"), 3);
    EXPECT_FALSE(Live("Star2")->activeSelf());
}

// Opens the completion screen for level 1 directly, without going through an end trigger.
class CompletionButtons : public Completion {
  protected:
    void SetUp() override {
        Completion::SetUp();
        LevelManagerScript::Instance->SetLevel(0);
        eng().ui().Show("LevelComplete", "VQG");
        eng().Step();
    }
    // A press uses up the buttons until the screen opens again, so a case with a second press
    // needs this in between.
    void Reopen() {
        eng().ui().Show("LevelComplete", "VQG");
        eng().Step();
    }
    LevelCompleteManager& manager() { return *LevelCompleteManager::Instance; }
};

TEST_F(CompletionButtons, OnePressUntilTheScreenReArmsIt) {
    ASSERT_TRUE(eng().ui().Click("ReplayButton"));
    EXPECT_FALSE(Shown("LevelComplete"));
    eng().ui().Show("LevelComplete", "VQG");  // re-arms through its opening events
    eng().Step();
    auto* buttons = eng().FindObjectOfType<LvCompleteButtnMgr>();
    // Stands for a press already taken: both handlers must then return without closing the screen.
    buttons->buttonPressed = true;
    buttons->ReplayBtnPlay();
    buttons->ContinueBtnPlay();
    EXPECT_EQ(manager().continueButtonPressCount, 1);
    EXPECT_TRUE(Shown("LevelComplete"));
    Run(1.2);
    EXPECT_EQ(Count("ui.show", "Intro"), 1);  // the first replay only
}

TEST_F(CompletionButtons, ContinueShowsTheHeroSelectionAndHomeTheMenu) {
    eng().ui().Click("ContinueButton");
    Run(1.2);
    EXPECT_FALSE(Shown("PlayerSelect"));
    Run(0.1);
    EXPECT_TRUE(Shown("PlayerSelect"));
    Reopen();
    eng().ui().Click("HomeButton");
    EXPECT_EQ(Count("sound", "gunCock"), 1);
    Run(2.1);
    EXPECT_TRUE(Shown("MainMenu"));
}

TEST_F(CompletionButtons, TheRatingPromptAndTipsShowAtTheirCounts) {
    zs::GameObject* rate = Live("RatePanel");
    zs::GameObject* tips = Live("SurvTips");
    ASSERT_TRUE(rate && tips);
    for (int press = 1; press <= 8; ++press) {
        // Hidden before each press, so a visible panel belongs to that press: the rating at 3 and
        // 8, the tips at 3.
        rate->SetActive(false);
        tips->SetActive(false);
        manager().OnContinueButtonPressed();
        EXPECT_EQ(rate->activeSelf(), press == 3 || press == 8) << press;
        EXPECT_EQ(tips->activeSelf(), press == 3) << press;
    }
    EXPECT_EQ(prefs().GetInt("survTipsShown"), 1);
}

TEST_F(CompletionButtons, NoPromptOnceRatedAndTheTipsOncePerInstall) {
    prefs().SetInt("HasRated", 1);
    prefs().SetInt("survTipsShown", 1);
    // Eight presses take in both 3 and 8, the counts at which the panels would otherwise appear.
    for (int press = 1; press <= 8; ++press) manager().OnContinueButtonPressed();
    EXPECT_FALSE(Live("RatePanel")->activeSelf());
    EXPECT_FALSE(Live("SurvTips")->activeSelf());
}

}  // namespace
}  // namespace game::test
