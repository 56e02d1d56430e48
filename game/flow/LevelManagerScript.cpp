/*
 * Keeps one record per story level and publishes the chosen one to the rest of the game. Start
 * builds the records from the fixed table, with bonuses already lowered in the prefs taking
 * precedence. SetLevel must run before a completion: it copies the record into the static values
 * that the loaders and labels read and remembers it as currentLevel. CompleteLevel then pays that
 * record's bonus and, 2 s later, lowers it to 10 for later completions.
 */
#include "game/flow/LevelManagerScript.h"

#include <array>

#include "game/economy/Coins.h"
#include "game/economy/CoinsToEarn.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelNumTxtSc.h"
#include "game/flow/StageManager.h"
#include "game/flow/TextManager.h"
#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {
// Coin bonus, cutscene stage, normal stage, cutscene index; row i is level i + 1.
constexpr std::array<LevelManagerScript::Row, LevelManagerScript::kLevelCount> kTable{{
    {25, 1, 1, 1},    {25, 2, 2, 0},  {40, 5, 5, 2},    {40, 7, 6, 3},    {35, 8, 8, 7},    {40, 2, 2, 5},
    {40, 12, 12, 7},  {45, 1, 1, 8},  {25, 10, 7, 5},   {30, 1, 1, 6},    {30, 5, 10, 11},  {25, 4, 4, 12},
    {20, 5, 5, 13},   {25, 6, 7, 8},  {30, 3, 3, 15},   {25, 5, 5, 9},    {35, 5, 5, 17},   {40, 5, 5, 18},
    {25, 5, 2, 10},   {30, 5, 5, 11}, {25, 3, 3, 21},   {25, 1, 1, 12},   {30, 5, 5, 23},   {25, 6, 2, 13},
    {35, 3, 3, 25},   {25, 2, 2, 14}, {20, 7, 7, 27},   {30, 10, 10, 28}, {20, 1, 1, 15},   {35, 6, 7, 16},
    {30, 7, 7, 31},   {25, 9, 9, 32}, {20, 11, 11, 33}, {25, 8, 8, 34},   {25, 12, 12, 17}, {30, 4, 4, 36},
    {25, 2, 2, 37},   {20, 7, 7, 38}, {35, 3, 3, 18},   {40, 5, 5, 40},   {35, 1, 1, 41},   {30, 2, 2, 42},
    {30, 11, 11, 19}, {30, 5, 5, 44}, {30, 3, 3, 45},   {25, 5, 5, 20},   {25, 5, 5, 21},   {25, 2, 1, 22},
    {30, 7, 7, 23},   {30, 5, 3, 24}, {35, 2, 2, 51},   {35, 2, 2, 52},   {35, 1, 1, 53},   {30, 5, 5, 54},
    {40, 3, 3, 55},   {40, 4, 4, 56}, {30, 5, 5, 57},   {30, 7, 7, 58},   {30, 9, 9, 59},   {40, 5, 5, 60},
    {40, 7, 7, 61},   {35, 2, 2, 62}, {25, 4, 4, 63},   {30, 5, 5, 64},   {35, 3, 3, 65},   {40, 4, 4, 66},
    {35, 3, 3, 67},   {25, 7, 7, 68}, {35, 9, 9, 69},   {30, 5, 5, 70},   {25, 7, 7, 71},   {30, 2, 2, 72},
    {30, 5, 5, 73},   {35, 5, 5, 74}, {30, 3, 3, 75},   {40, 4, 4, 76},   {35, 2, 2, 77},   {30, 7, 7, 78},
    {30, 9, 9, 79},   {25, 5, 5, 80}, {25, 1, 1, 81},   {30, 2, 2, 82},   {25, 1, 1, 83},   {30, 5, 5, 84},
    {40, 3, 3, 85},   {35, 4, 4, 86}, {35, 2, 2, 87},   {35, 7, 7, 88},   {35, 9, 9, 89},   {40, 5, 5, 90},
    {40, 1, 1, 91},   {40, 2, 2, 92}, {40, 2, 2, 93},   {40, 5, 5, 94},   {40, 3, 3, 95},   {50, 4, 4, 96},
    {50, 1, 1, 97},   {75, 7, 7, 98}, {75, 9, 9, 99},   {200, 5, 5, 100},
}};
}  // namespace

zs::Ref<LevelManagerScript> LevelManagerScript::Instance;

const LevelManagerScript::Row& LevelManagerScript::TableRow(int levelNumber) {
    // Takes the 1-based level number, unlike Find and SetLevel. Values outside 1 to 100 make at()
    // throw std::out_of_range.
    return kTable.at(levelNumber - 1);
}

// Level is a plain class and not a component, so it reaches the prefs through the global engine
// accessor. The prefs key uses the 1-based level number.
LevelManagerScript::Level::Level(int coinsBonus, int levelNumber, int cutsceneStage, int normalStage,
                                 int thisCutscene, int thisLevel)
    : CoinsBonus(zs::engine().prefs().GetInt(prefkeys::BonusLevel(levelNumber), coinsBonus)),
      LevelNumber(levelNumber),
      CutsceneStage(cutsceneStage),
      NormalStage(normalStage),
      ThisCutscene(thisCutscene),
      ThisLevel(thisLevel) {}

void LevelManagerScript::Awake() {
    // A second instance removes its own object, so the records and currentLevel of the first stay
    // in use.
    if (Instance && Instance.get() != this) {
        zs::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void LevelManagerScript::Start() {
    // A table that was filled before the first frame is kept.
    if (levels.empty()) BuildTable();
}

void LevelManagerScript::BuildTable() {
    for (int n = 1; n <= kLevelCount; ++n) {
        const Row& row = TableRow(n);
        // Keys are 0-based while the rows and records count from 1: level 1 is stored under B1,
        // which has the value 0.
        auto key = static_cast<LevelState>(n - 1);
        if (levels.count(key)) continue;  // records are never replaced
        levels.emplace(key, std::make_unique<Level>(row.coinsBonus, n, row.cutsceneStage, row.normalStage,
                                                    row.cutscene, n));
    }
}

LevelManagerScript::Level* LevelManagerScript::Find(int lNumber) const {
    // The cast accepts any int; a value with no record, such as -1 or 100, is simply not found.
    auto it = levels.find(static_cast<LevelState>(lNumber));
    return it == levels.end() ? nullptr : it->second.get();
}

// Takes the 0-based key. SetLevel(3) selects level 4: content index 4, cutscene index 3, and stage
// 7 when a cutscene is due or stage 6 otherwise. An unknown key changes nothing, so the previous
// choice stays in force.
void LevelManagerScript::SetLevel(int lNumber) {
    Level* r = Find(lNumber);
    if (!r) return;
    CoinsToEarn::coinsBonus = r->CoinsBonus;
    LevelNumTxtSc::levelNumberShow = r->LevelNumber;
    LevelManager::thisLevel = r->ThisLevel;
    LevelManager::thisCutscene = r->ThisCutscene;
    if (TextManager::instance) TextManager::instance->currentLevel = r->LevelNumber;
    // Points into the map without owning the record. Records are held by unique_ptr, so adding
    // others does not move this one.
    currentLevel = r;
    // The flag is read now: whoever plays a cutscene sets it before choosing the level.
    if (StageManager::stageManager)
        StageManager::stageManager->thisStage =
            GameManager::cutsceneToPlay ? r->CutsceneStage : r->NormalStage;
}

void LevelManagerScript::CompleteLevel() {
    if (!currentLevel) return;
    // The stored bonus wins over the record. Level 1 pays 25 the first time; once 10 has been
    // saved, it pays 10.
    const int bonus =
        engine().prefs().GetInt(prefkeys::BonusLevel(currentLevel->LevelNumber), currentLevel->CoinsBonus);
    if (Coins::coinsScript) Coins::coinsScript->RewardCoins(bonus);
    Invoke(
        "ReduceCoinsBonus", [this] { ReduceCoinsBonus(); }, 2.0);
}

void LevelManagerScript::ReduceCoinsBonus() {
    if (!currentLevel) return;
    // The record and the prefs are changed together, so a later SetLevel in this session shows the
    // same bonus that a new session would load.
    currentLevel->CoinsBonus = 10;
    SaveLevelData(currentLevel->LevelNumber, 10);
}

void LevelManagerScript::SaveLevelData(int levelNumber, int coinsBonus) {
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt(prefkeys::BonusLevel(levelNumber), coinsBonus);
    // Saved at once instead of waiting for some later save, so the lowered bonus is not left
    // pending.
    prefs.Save();
}

}  // namespace game
