// Preference keys: defaults on an empty store, the progress reset and what it keeps, the full
// wipe, and which writers flush.
#include "../flow/flow_fixture.h"
#include "game/flow/LevelManagerScript.h"
#include "game/frontend/MainMenuStart.h"
#include "game/frontend/UnlockLevelsScript.h"
#include "game/save/ResetPlayerPrfffs.h"
#include "game/survival/SurvivalGamemanager.h"

namespace game::test {
namespace {

// The game is already built and started when a test body runs, so anything that reads a key at
// start-up has read the empty store. A test that needs a key to be seen must create or rebuild its
// reader after writing it.
class PrefKeys : public GameTest {
  protected:
    void SetUp() override { BuildAndStart(); }
    zs::Prefs& prefs() { return eng().prefs(); }
};

// GetInt without a second argument gives 0 for a missing key. In the bonus loop, Find takes a
// zero-based index and TableRow a one-based level number, so level 1 is Find(0) against
// TableRow(1).
TEST_F(PrefKeys, AnEmptyStoreGivesEveryReaderItsDefault) {
    EXPECT_TRUE(prefs().entries().empty());
    EXPECT_EQ(prefs().GetInt("ReachedIndex"), 0);
    // Every level's bonus is the table's.
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(LevelManagerScript::Instance->Find(n - 1)->CoinsBonus,
                  LevelManagerScript::TableRow(n).coinsBonus);
    // Level buttons: only the first is enabled and labelled.
    std::vector<zs::Ref<zs::Button>> buttons;
    // The label has to be the first child, because the checks below reach it through GetChild(0).
    for (int i = 0; i < 5; ++i) {
        zs::GameObject& b = eng().CreateObject("Button " + std::to_string(i));
        zs::GameObject& label = b.CreateChild("Label");
        label.AddComponent<zs::Text>();
        buttons.emplace_back(&b.AddComponent<zs::Button>());
    }
    // The list must be in place before CheckLevelUnlocks, which sets the state of the buttons it
    // finds there.
    UnlockLevelsScript::instance->lvButtons = buttons;
    UnlockLevelsScript::instance->CheckLevelUnlocks();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons[i]->interactable, i == 0) << i;
        EXPECT_EQ(buttons[i]->gameObject().transform().GetChild(0)->gameObject().activeSelf(), i == 0) << i;
    }
    // A later completion raises the unlocked level and refreshes the buttons.
    UnlockLevelsScript::instance->CompleteLevel(3);
    // Completing level 3 unlocks 3 + 1 = 4, so the buttons with index 0 to 3 are enabled and index
    // 4 stays off.
    EXPECT_EQ(prefs().GetInt("UnlockedLevel"), 4);
    EXPECT_EQ(prefs().GetInt("NextLevelJustUnlocked"), 1);
    EXPECT_EQ(prefs().GetInt("LastCompletedLevel"), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->interactable, i < 4) << i;
    // Level 2 would unlock level 3, which is below the stored 4, so the unlocked level does not
    // drop. The last completed level is a plain overwrite and does go back to 2.
    UnlockLevelsScript::instance->CompleteLevel(2);
    EXPECT_EQ(prefs().GetInt("UnlockedLevel"), 4);
    EXPECT_EQ(prefs().GetInt("LastCompletedLevel"), 2);
}

TEST_F(PrefKeys, TheProgressResetKeepsCoinsHeroesBonusesAndTheLaterLevels) {
    // Level51 is the first level past the range that the reset clears, so it guards the upper
    // edge. Level60's stars and ticket check the same further out.
    const std::pair<const char*, int> kept[] = {
        {"CCount", 950},
        {"ZKillCount", 12},
        {"HStompCount", 3},
        {"Hero5", 1},
        {"BonusLevel_3_CoinsBonus", 10},
        {"LastCompletedLevel", 9},
        {"Level60", 3},
        {"Level51", 2},
        {"SurvivalTicket_Level60", 1},
        {"PolicyAccepted", 1},
        {"HasRated", 1},
        {"survTipsShown", 1},
        {"ParticlePlayed", 1},
        {"Hero7_HasDiamondExpressions", 1},
    };
    for (auto& [k, v] : kept) prefs().SetInt(k, v);
    // These are the keys the reset must change. They start at values other than the expected ones,
    // so a key that the reset skips is noticed. Level1 and Level50 are the two ends of the cleared
    // range.
    prefs().SetInt("UnlockedLevel", 12);
    prefs().SetInt("ReachedIndex", 12);
    prefs().SetInt("NextLevelJustUnlocked", 1);
    prefs().SetInt("SelectedHero", 4);
    prefs().SetInt("SurvivalCount", 6);
    prefs().SetInt("Level1", 3);
    prefs().SetInt("Level50", 2);
    prefs().SetInt("SurvivalTicket_Level1", 1);
    prefs().SetInt("SurvivalTicket_Level50", 1);

    // The component is added after SurvivalCount is written, and the step lets it start and load
    // the 6. The reset then has to clear both the stored key and this count in memory.
    auto& survival = eng().CreateObject("Survival").AddComponent<SurvivalGamemanager>();
    eng().Step();
    EXPECT_EQ(survival.survivalCount, 6);
    MainMenuStart::instance->ResetGameProgress();

    // The fallback of -1 tells a deleted key from a stored one: a key that was lost would read as
    // -1.
    for (auto& [k, v] : kept) EXPECT_EQ(prefs().GetInt(k, -1), v) << k;
    EXPECT_EQ(prefs().GetInt("UnlockedLevel"), 1);
    EXPECT_EQ(prefs().GetInt("ReachedIndex"), 1);
    EXPECT_EQ(prefs().GetInt("NextLevelJustUnlocked", -1), 0);
    EXPECT_EQ(prefs().GetInt("SelectedHero"), 1);
    EXPECT_EQ(prefs().GetInt("SurvivalCount", -1), 0);
    EXPECT_EQ(survival.survivalCount, 0);
    // Level results are written as 0 and stay in the store, while the tickets are deleted, so a
    // level's ticket can be collected again.
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(prefs().GetInt("Level" + std::to_string(n), -1), 0) << n;
        EXPECT_FALSE(prefs().HasKey("SurvivalTicket_Level" + std::to_string(n))) << n;
    }
    EXPECT_FALSE(prefs().HasKey("Level61"));
    // Nothing is left unsaved, so the reset flushes its own writes, unlike the full wipe in the
    // next test.
    EXPECT_FALSE(prefs().dirty());
}

// Save comes before the wipe so that the dirty state seen at the end can come from the wipe alone.
TEST_F(PrefKeys, TheFullWipeDeletesEveryKeyWithoutFlushing) {
    prefs().SetInt("CCount", 5);
    prefs().SetInt("gameVersion", 7);
    prefs().Save();
    eng().CreateObject("Reset").AddComponent<ResetPlayerPrfffs>().ResetPrefs();
    EXPECT_TRUE(prefs().entries().empty());
    EXPECT_TRUE(prefs().dirty());
    EXPECT_EQ(prefs().GetInt("gameVersion"), 0);
    EXPECT_TRUE(eng().log().Contains("Preferences reset"));
}

// Neither a different case nor a neighbouring number may match. The lower-case key leaves Level1
// at 0, and the bonus for level 45 reaches index 44 but not index 43, which keeps the table's
// value.
TEST_F(PrefKeys, KeysAreExactAndCaseSensitive) {
    prefs().SetInt("level1", 3);
    prefs().SetInt("BonusLevel_45_CoinsBonus", 10);
    // BuildTable reads the stored bonuses when it is called, so a separate manager is built here,
    // after the key has been written.
    LevelManagerScript fresh;
    fresh.BuildTable();
    EXPECT_EQ(fresh.Find(44)->CoinsBonus, 10);
    EXPECT_EQ(fresh.Find(43)->CoinsBonus, LevelManagerScript::TableRow(44).coinsBonus);
    EXPECT_EQ(prefs().GetInt("Level1"), 0);
}

}  // namespace
}  // namespace game::test
