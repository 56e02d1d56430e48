// The level table: its fixed rows, SetLevel's copies into the loaders, and the completion bonus.
#include <iterator>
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

/// The 100 rows as the game's design gives them, kept here apart from the code under test:
/// level number, coin bonus, cutscene stage, normal stage, cutscene index.
struct DesignedRow {
    // Rows are filled by position and all five fields are int, so swapping two columns still
    // compiles. Level 14's {14, 25, 6, 7, 8} means bonus 25, stage 6 with its cutscene, stage 7
    // without, and cutscene 8.
    int level, coinsBonus, cutsceneStage, normalStage, cutscene;
};
// A deliberate change to a level's data has to be made here as well as in the game's table, or the
// row comparisons below fail.
constexpr DesignedRow kDesigned[] = {
    {1, 25, 1, 1, 1},    {2, 25, 2, 2, 0},   {3, 40, 5, 5, 2},     {4, 40, 7, 6, 3},   {5, 35, 8, 8, 7},
    {6, 40, 2, 2, 5},    {7, 40, 12, 12, 7}, {8, 45, 1, 1, 8},     {9, 25, 10, 7, 5},  {10, 30, 1, 1, 6},
    {11, 30, 5, 10, 11}, {12, 25, 4, 4, 12}, {13, 20, 5, 5, 13},   {14, 25, 6, 7, 8},  {15, 30, 3, 3, 15},
    {16, 25, 5, 5, 9},   {17, 35, 5, 5, 17}, {18, 40, 5, 5, 18},   {19, 25, 5, 2, 10}, {20, 30, 5, 5, 11},
    {21, 25, 3, 3, 21},  {22, 25, 1, 1, 12}, {23, 30, 5, 5, 23},   {24, 25, 6, 2, 13}, {25, 35, 3, 3, 25},
    {26, 25, 2, 2, 14},  {27, 20, 7, 7, 27}, {28, 30, 10, 10, 28}, {29, 20, 1, 1, 15}, {30, 35, 6, 7, 16},
    {31, 30, 7, 7, 31},  {32, 25, 9, 9, 32}, {33, 20, 11, 11, 33}, {34, 25, 8, 8, 34}, {35, 25, 12, 12, 17},
    {36, 30, 4, 4, 36},  {37, 25, 2, 2, 37}, {38, 20, 7, 7, 38},   {39, 35, 3, 3, 18}, {40, 40, 5, 5, 40},
    {41, 35, 1, 1, 41},  {42, 30, 2, 2, 42}, {43, 30, 11, 11, 19}, {44, 30, 5, 5, 44}, {45, 30, 3, 3, 45},
    {46, 25, 5, 5, 20},  {47, 25, 5, 5, 21}, {48, 25, 2, 1, 22},   {49, 30, 7, 7, 23}, {50, 30, 5, 3, 24},
    {51, 35, 2, 2, 51},  {52, 35, 2, 2, 52}, {53, 35, 1, 1, 53},   {54, 30, 5, 5, 54}, {55, 40, 3, 3, 55},
    {56, 40, 4, 4, 56},  {57, 30, 5, 5, 57}, {58, 30, 7, 7, 58},   {59, 30, 9, 9, 59}, {60, 40, 5, 5, 60},
    {61, 40, 7, 7, 61},  {62, 35, 2, 2, 62}, {63, 25, 4, 4, 63},   {64, 30, 5, 5, 64}, {65, 35, 3, 3, 65},
    {66, 40, 4, 4, 66},  {67, 35, 3, 3, 67}, {68, 25, 7, 7, 68},   {69, 35, 9, 9, 69}, {70, 30, 5, 5, 70},
    {71, 25, 7, 7, 71},  {72, 30, 2, 2, 72}, {73, 30, 5, 5, 73},   {74, 35, 5, 5, 74}, {75, 30, 3, 3, 75},
    {76, 40, 4, 4, 76},  {77, 35, 2, 2, 77}, {78, 30, 7, 7, 78},   {79, 30, 9, 9, 79}, {80, 25, 5, 5, 80},
    {81, 25, 1, 1, 81},  {82, 30, 2, 2, 82}, {83, 25, 1, 1, 83},   {84, 30, 5, 5, 84}, {85, 40, 3, 3, 85},
    {86, 35, 4, 4, 86},  {87, 35, 2, 2, 87}, {88, 35, 7, 7, 88},   {89, 35, 9, 9, 89}, {90, 40, 5, 5, 90},
    {91, 40, 1, 1, 91},  {92, 40, 2, 2, 92}, {93, 40, 2, 2, 93},   {94, 40, 5, 5, 94}, {95, 40, 3, 3, 95},
    {96, 50, 4, 4, 96},  {97, 50, 1, 1, 97}, {98, 75, 7, 7, 98},   {99, 75, 9, 9, 99}, {100, 200, 5, 5, 100},
};
// The array takes its size from the rows written, so a lost row would otherwise just shorten the
// loops below and leave that level unchecked.
static_assert(std::size(kDesigned) == 100);

// Checks the table by its exceptions: the levels whose two stages differ and those whose cutscene
// is not their own number. It reads static data, so it needs no engine.
TEST(LevelTableData, HasTheFixedRows) {
    std::set<int> stageDiffers, cutsceneDiffers, cutscenesUsed;
    int highestStage = 0;
    for (int n = 1; n <= 100; ++n) {
        // TableRow takes the level number from 1, unlike SetLevel and Find, whose keys start at 0.
        const Row& r = LevelManagerScript::TableRow(n);
        highestStage = std::max({highestStage, r.cutsceneStage, r.normalStage});
        if (r.cutsceneStage != r.normalStage) stageDiffers.insert(n);
        if (r.cutscene != n) {
            cutsceneDiffers.insert(n);
            cutscenesUsed.insert(r.cutscene);
        }
    }
    // Levels 7 and 35 reach stage 12. A higher number here would need a stage template to match,
    // as stage 13 has none.
    EXPECT_EQ(highestStage, 12);
    EXPECT_EQ(stageDiffers, (std::set<int>{4, 9, 11, 14, 19, 24, 30, 48, 50}));
    EXPECT_EQ(cutsceneDiffers, (std::set<int>{2,  3,  4,  5,  6,  9,  10, 14, 16, 19, 20, 22,
                                              24, 26, 29, 30, 35, 39, 43, 46, 47, 48, 49, 50}));
    // 0 to 24 except 1 (level 1 opens with its own number) and 4 (used by no level).
    std::set<int> zeroTo24;
    for (int i = 0; i <= 24; ++i)
        if (i != 1 && i != 4) zeroTo24.insert(i);
    // The 24 levels listed above yield 23 distinct numbers, because levels 6 and 9 both use
    // cutscene 5 and a set keeps it once.
    EXPECT_EQ(cutscenesUsed, zeroTo24);
    EXPECT_EQ(LevelManagerScript::TableRow(100).coinsBonus, 200);
    EXPECT_EQ(LevelManagerScript::TableRow(99).coinsBonus, 75);
    EXPECT_EQ(LevelManagerScript::TableRow(98).coinsBonus, 75);
    EXPECT_EQ(LevelManagerScript::TableRow(97).coinsBonus, 50);
    EXPECT_EQ(LevelManagerScript::TableRow(96).coinsBonus, 50);
    // A few rows in full, as passed to the record constructor.
    auto same = [](const Row& a, Row b) {
        // A Row holds no level number, so the braces below start with the bonus: level 4 is {40,
        // 7, 6, 3}.
        return a.coinsBonus == b.coinsBonus && a.cutsceneStage == b.cutsceneStage &&
               a.normalStage == b.normalStage && a.cutscene == b.cutscene;
    };
    EXPECT_TRUE(same(LevelManagerScript::TableRow(1), {25, 1, 1, 1}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(4), {40, 7, 6, 3}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(9), {25, 10, 7, 5}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(50), {30, 5, 3, 24}));
    EXPECT_TRUE(same(LevelManagerScript::TableRow(7), {40, 12, 12, 7}));
}

// Compares field by field, so a failure names both the level, through the trace, and the column
// that is wrong.
TEST(LevelTableData, EveryRowIsTheDesignedOne) {
    for (const DesignedRow& d : kDesigned) {
        SCOPED_TRACE(d.level);
        const Row& r = LevelManagerScript::TableRow(d.level);
        EXPECT_EQ(r.coinsBonus, d.coinsBonus);
        EXPECT_EQ(r.cutsceneStage, d.cutsceneStage);
        EXPECT_EQ(r.normalStage, d.normalStage);
        EXPECT_EQ(r.cutscene, d.cutscene);
    }
}

// Runs against the started game, where the table and the loaders it writes to exist as live
// components. The stage is read back from StageManager, since SetLevel hands its choice over
// there.
class LevelTable : public GameTest {
  protected:
    void SetUp() override { BuildAndStart(); }
    LevelManagerScript& table() { return *LevelManagerScript::Instance; }
    int stage() { return StageManager::stageManager->thisStage; }
};

TEST_F(LevelTable, SetLevelCopiesTheRowIntoTheLoaders) {
    ASSERT_EQ(table().levels.size(), 100u);
    // Set explicitly because it is a static that an earlier test may have left on.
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
    // Key 3 is level 4, whose stages differ (7 with the cutscene, 6 without), so the result shows
    // which column was taken. Level 1 could not show this, as both its stages are 1.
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

// The records, unlike the static rows, can take a lowered bonus from the preferences. The engine
// here is new and nothing has been completed, so the designed bonus must still stand.
TEST_F(LevelTable, EveryRecordCarriesItsDesignedRowOnAFreshStore) {
    ASSERT_EQ(table().levels.size(), 100u);
    for (const DesignedRow& d : kDesigned) {
        SCOPED_TRACE(d.level);
        const LevelManagerScript::Level* r = table().Find(d.level - 1);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->CoinsBonus, d.coinsBonus);
        EXPECT_EQ(r->LevelNumber, d.level);
        EXPECT_EQ(r->CutsceneStage, d.cutsceneStage);
        EXPECT_EQ(r->NormalStage, d.normalStage);
        EXPECT_EQ(r->ThisCutscene, d.cutscene);
        EXPECT_EQ(r->ThisLevel, d.level);
    }
}

TEST_F(LevelTable, KeysOutsideTheTableChangeNothing) {
    table().SetLevel(99);
    EXPECT_EQ(table().currentLevel->LevelNumber, 100);
    EXPECT_EQ(table().currentLevel->CoinsBonus, 200);
    EXPECT_EQ(CoinsToEarn::coinsBonus, 200);
    // Level 100 belongs to stage 5, so 9 is a value SetLevel could not have written for it; it
    // survives only if a bad key leaves the stage alone.
    StageManager::stageManager->thisStage = 9;
    // The first key past the end, one below the start, and one far outside.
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
    // Long enough for the coins to be counted up, but short of the reduction due at 2 s.
    Run(1.3);
    EXPECT_EQ(Coins::coinCount, before + 200);
    EXPECT_FALSE(eng().prefs().HasKey("BonusLevel_100_CoinsBonus"));
    // Brings the total to 2.05 s, just past the reduction.
    Run(0.75);
    EXPECT_EQ(eng().prefs().GetInt("BonusLevel_100_CoinsBonus", -1), 10);
    // The lowered bonus has already been saved, not just set in memory.
    EXPECT_FALSE(eng().prefs().dirty());
    EXPECT_EQ(table().currentLevel->CoinsBonus, 10);

    // A table built anew (the next start of the game) reads the lowered bonus back.
    LevelManagerScript fresh;
    // Reads the same preferences as the running game: level 100 comes back with 10, while level
    // 99, never completed, keeps 75.
    fresh.BuildTable();
    EXPECT_EQ(fresh.Find(99)->CoinsBonus, 10);
    EXPECT_EQ(fresh.Find(98)->CoinsBonus, 75);

    table().CompleteLevel();
    Run(1.3);
    // 200 from the first completion and 10 from the second.
    EXPECT_EQ(Coins::coinCount, before + 210);
}

// The second completion comes at 1.5 s, before the first one's reduction at 2 s, so both pay level
// 1's 25 and the total is 50. The second reduction, due at 3.5 s, leaves the bonus at 10.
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

// The delayed step looks up the current level when it runs, not when it was scheduled. Level 1 is
// completed at 0 s, level 5 chosen at 1 s, and at 2 s it is level 5 that drops to 10 while level 1
// keeps its bonus.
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
    // Outlasts both the count-up and the 2 s delay, so late effects would show too.
    Run(2.5);
    EXPECT_EQ(Coins::coinCount, before);
    // With start position 0, rfind tests just the beginning of the key, so npos means the key does
    // not have this prefix.
    for (auto& [key, value] : eng().prefs().entries())
        EXPECT_EQ(key.rfind("BonusLevel_", 0), std::string::npos);
}

}  // namespace
}  // namespace game::test
