// The level table: its fixed rows, SetLevel's copies into the loaders, and the completion bonus.
#include <set>

#include "flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/economy/CoinsToEarn.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/LevelNumTxtSc.h"
#include "game/flow/StageManager.h"
#include "game/flow/TextManager.h"
#include "platform/prefs/Prefs.h"

namespace game::test {
namespace {

using Row = LevelManagerScript::Row;

TEST(LevelTableData, HasTheFixedRows) {
    std::set<int> stageDiffers, cutsceneDiffers, cutscenesUsed;
    int highestStage = 0;
    for (int n = 1; n <= 100; ++n) {
        const Row& r = LevelManagerScript::TableRow(n);
        highestStage = std::max({highestStage, r.cutsceneStage, r.normalStage});
        if (r.cutsceneStage != r.normalStage) stageDiffers.insert(n);
        if (r.cutscene != n) {
            cutsceneDiffers.insert(n);
            cutscenesUsed.insert(r.cutscene);
        }
    }
    EXPECT_EQ(highestStage, 12);
    EXPECT_EQ(stageDiffers, (std::set<int>{4, 9, 11, 14, 19, 24, 30, 48, 50}));
    EXPECT_EQ(cutsceneDiffers, (std::set<int>{2,  3,  4,  5,  6,  9,  10, 14, 16, 19, 20, 22,
                                              24, 26, 29, 30, 35, 39, 43, 46, 47, 48, 49, 50}));
    // 0 to 24 except 1 (level 1 opens with its own number) and 4 (used by no level).
    std::set<int> zeroTo24;
    for (int i = 0; i <= 24; ++i)
        if (i != 1 && i != 4) zeroTo24.insert(i);
    EXPECT_EQ(cutscenesUsed, zeroTo24);
    EXPECT_EQ(LevelManagerScript::TableRow(100).coinsBonus, 200);
    EXPECT_EQ(LevelManagerScript::TableRow(99).coinsBonus, 75);
    EXPECT_EQ(LevelManagerScript::TableRow(98).coinsBonus, 75);
    EXPECT_EQ(LevelManagerScript::TableRow(97).coinsBonus, 50);
    EXPECT_EQ(LevelManagerScript::TableRow(96).coinsBonus, 50);
    // A few rows in full, as passed to the record constructor.
    auto same = [](const Row& a, Row b) {
        return a.coinsBonus == b.coinsBonus && a.cutsceneStage == b.cutsceneStage &&
               a.normalStage == b.normalStage && a.cutscene == b.cutscene;
    };
    EXPECT_TRUE(same(LevelManagerScript::TableRow(1), {25, 1, 1, 1}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(4), {40, 7, 6, 3}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(9), {25, 10, 7, 5}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(50), {30, 5, 3, 24}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(7), {40, 12, 12, 7}));
}

class LevelTable : public GameTest {
  protected:
    void SetUp() override { BuildAndStart(); }
    LevelManagerScript& table() { return *LevelManagerScript::Instance; }
    int stage() { return StageManager::stageManager->thisStage; }
};

TEST_F(LevelTable, SetLevelCopiesTheRowIntoTheLoaders) {
    ASSERT_EQ(table().levels.size(), 100u);
    GameManager::cutsceneToPlay = false;
    table().SetLevel(0);
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(LevelManager::thisLevel, 1);
    EXPECT_EQ(LevelManager::thisCutscene, 1);
    EXPECT_EQ(LevelNumTxtSc::levelNumberShow, 1);
    EXPECT_EQ(TextManager::instance->currentLevel, 1);
    EXPECT_EQ(CoinsToEarn::coinsBonus, 25);
    ASSERT_NE(table().currentLevel, nullptr);
    EXPECT_EQ(table().currentLevel->LevelNumber, 1);

    GameManager::cutsceneToPlay = true;
    table().SetLevel(3);
    EXPECT_EQ(stage(), 7);
    EXPECT_EQ(LevelManager::thisCutscene, 3);
    // The flag is read at the call: clearing it later keeps the stage chosen.
    GameManager::cutsceneToPlay = false;
    EXPECT_EQ(stage(), 7);
    table().SetLevel(3);
    EXPECT_EQ(stage(), 6);
    EXPECT_EQ(LevelManager::thisLevel, 4);
}

TEST_F(LevelTable, KeysOutsideTheTableChangeNothing) {
    table().SetLevel(99);
    EXPECT_EQ(table().currentLevel->LevelNumber, 100);
    EXPECT_EQ(table().currentLevel->CoinsBonus, 200);
    EXPECT_EQ(CoinsToEarn::coinsBonus, 200);
    StageManager::stageManager->thisStage = 9;
    for (int bad : {100, -1, 1000}) {
        table().SetLevel(bad);
        EXPECT_EQ(table().currentLevel->LevelNumber, 100);
        EXPECT_EQ(LevelNumTxtSc::levelNumberShow, 100);
        EXPECT_EQ(LevelManager::thisLevel, 100);
        EXPECT_EQ(stage(), 9);
    }
}

TEST_F(LevelTable, FirstCompletionPaysTheBonusAndLowersItToTenAfterTwoSeconds) {
    table().SetLevel(99);
    const int before = Coins::coinCount;
    table().CompleteLevel();
    Run(1.3);
    EXPECT_EQ(Coins::coinCount, before + 200);
    EXPECT_FALSE(eng().prefs().HasKey("BonusLevel_100_CoinsBonus"));
    Run(0.75);
    EXPECT_EQ(eng().prefs().GetInt("BonusLevel_100_CoinsBonus", -1), 10);
    EXPECT_FALSE(eng().prefs().dirty());
    EXPECT_EQ(table().currentLevel->CoinsBonus, 10);

    // A table built anew (the next start of the game) reads the lowered bonus back.
    LevelManagerScript fresh;
    fresh.BuildTable();
    EXPECT_EQ(fresh.Find(99)->CoinsBonus, 10);
    EXPECT_EQ(fresh.Find(98)->CoinsBonus, 75);

    table().CompleteLevel();
    Run(1.3);
    EXPECT_EQ(Coins::coinCount, before + 210);
}

TEST_F(LevelTable, TwoCompletionsWithinTwoSecondsBothPayInFull) {
    table().SetLevel(0);
    const int before = Coins::coinCount;
    table().CompleteLevel();
    Run(1.5);  // the first count-up has ended and saved
    table().CompleteLevel();
    Run(1.5);
    EXPECT_EQ(Coins::coinCount, before + 50);
    EXPECT_EQ(eng().prefs().GetInt("CCount"), before + 50);
    Run(1);
    EXPECT_EQ(eng().prefs().GetInt("BonusLevel_1_CoinsBonus", -1), 10);
}

TEST_F(LevelTable, ReductionLowersTheLevelCurrentWhenItRuns) {
    table().SetLevel(0);
    table().CompleteLevel();
    Run(1);
    table().SetLevel(4);
    Run(1.1);
    EXPECT_FALSE(eng().prefs().HasKey("BonusLevel_1_CoinsBonus"));
    EXPECT_EQ(eng().prefs().GetInt("BonusLevel_5_CoinsBonus", -1), 10);
}

TEST_F(LevelTable, NothingHappensBeforeALevelIsChosen) {
    const int before = Coins::coinCount;
    table().CompleteLevel();
    table().ReduceCoinsBonus();
    Run(2.5);
    EXPECT_EQ(Coins::coinCount, before);
    for (auto& [key, value] : eng().prefs().entries())
        EXPECT_EQ(key.rfind("BonusLevel_", 0), std::string::npos);
}

}  // namespace
}  // namespace game::test
