/*
 * Runs the long sequences of a play as timed routines: building a level, resetting after a death,
 * playing and ending cutscenes, and starting survival rounds. StartGame chooses between the
 * opening cutscene and the play itself; a cutscene's end comes back through EndGrabberScene, which
 * tears the content down and calls StartGame or chains into another cutscene. What gets loaded is
 * not passed along but read from the static level and cutscene indices and the stage manager's
 * thisStage, so these must be set before the matching wait runs out. Other managers are reached
 * through singleton slots that are tested before use, so an absent one skips its step.
 */
#include "game/flow/GameManager.h"

#include <array>

#include "game/UiCategory.h"
#include "game/economy/Coins.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/StageManager.h"
#include "game/flow/TextManager.h"
#include "game/frontend/MainMenuStart.h"
#include "game/heroes/UnlockManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/VQCharacterController.h"
#include "game/world/DriveByCar.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<GameManager> GameManager::gameManager;
bool GameManager::cutsceneToPlay = false;
bool GameManager::playForCar = false;
bool GameManager::playerIsBig = false;

namespace {

// Every view shown or hidden here belongs to this one UI category.
constexpr const char* kCategory = kUiCategory;

/// How a cutscene end hands over once the cutscene and its stage are gone.
struct CutEnd {
    // N of EndGrabber<N>Scene. The numbers have gaps, so rows are found by search and not by
    // position.
    int number;
    // Seconds before the teardown, then seconds between the teardown and the next step.
    double wait1, wait2;
    bool start;         // start a play of the (re)chosen level
    int setLevel;       // table key chosen after the start, or -1
    int stage;          // stage set after the start (or for the chain), or 0
    int chainCutscene;  // >= 0: no start, chain into this cutscene (loader 4)
};

// One row per end operation EndGrabber<N>Scene.
constexpr std::array<CutEnd, 28> kCutEnds{{
    {1, 1, 1.5, true, 1, 0, -1},    {2, 0.5, 1.5, true, 0, 0, -1}, {3, 0.5, 1.5, false, -1, 1, 2},
    {4, 0.5, 1, true, 2, 0, -1},    {5, 1, 1.5, true, -1, 7, -1},  {6, 1, 1.5, true, -1, 2, -1},
    {7, 1, 1.5, true, 6, 0, -1},    {8, 1, 1.5, true, -1, 0, -1},  {9, 1, 1.5, true, 8, 0, -1},
    {10, 1, 1.5, true, 9, 0, -1},   {14, 1, 1.5, true, -1, 7, -1}, {16, 1, 1.5, true, -1, 0, -1},
    {19, 1, 1.5, true, -1, 2, -1},  {20, 1, 1.5, true, -1, 0, -1}, {22, 1, 1.5, true, -1, 0, -1},
    {24, 1, 1.5, true, -1, 2, -1},  {26, 1, 1.5, true, -1, 0, -1}, {29, 1, 1.5, true, -1, 0, -1},
    {30, 1, 1.5, true, -1, 7, -1},  {32, 1, 1.5, true, -1, 0, -1}, {35, 1, 1.5, true, -1, 0, -1},
    {39, 1, 1.5, true, -1, 0, -1},  {43, 1, 1.5, true, -1, 0, -1}, {46, 1, 1.5, true, -1, 0, -1},
    {47, 1, 1.5, true, -1, 0, -1},  {48, 1, 1.5, true, -1, 1, -1}, {49, 1, 1.5, true, -1, 0, -1},
    {50, 1, 1.5, true, -1, 10, -1},
}};

// Null means that the number has no end operation; EndGrabberScene relies on this to refuse it.
const CutEnd* FindCutEnd(int number) {
    for (const CutEnd& e : kCutEnds)
        if (e.number == number) return &e;
    return nullptr;
}

void TerminateCurrentLevel() {
    if (DestroyLevel::destroyLevel) DestroyLevel::destroyLevel->TerminateLevel();
}

void UnloadStage() {
    if (StageManager::stageManager) StageManager::stageManager->UnloadCurrentStage();
}

void SelectStage() {
    if (StageManager::stageManager) StageManager::stageManager->SelectThisStage();
}

void Fire(const zs::Ref<zs::ImpulseSource>& s) {
    if (s) s->GenerateImpulse();
}

}  // namespace

// With dropOne, ("StartEndOfCut", 1) gives "StartEndOfCut" and 2 gives "StartEndOfCut2"; without
// it the 1 is kept.
std::string FamilyName(const std::string& prefix, int number, const std::string& suffix, bool dropOne) {
    return prefix + (dropOne && number == 1 ? std::string() : std::to_string(number)) + suffix;
}

const std::vector<int>& GameManager::EndNumbers() {
    // Built from the table on the first call and kept, so the returned reference stays valid and
    // follows the row order.
    static const std::vector<int> numbers = [] {
        std::vector<int> v;
        for (const CutEnd& e : kCutEnds) v.push_back(e.number);
        return v;
    }();
    return numbers;
}

void GameManager::Awake() {
    // The first instance keeps the slot. A later one destroys its own object and returns before it
    // can overwrite the slot.
    if (gameManager && gameManager.get() != this) {
        zs::Destroy(gameObject());
        return;
    }
    gameManager = this;
}

void GameManager::FindThePlayer() {
    // With no controller, or no object tagged Player, playerTgt keeps its former value.
    if (!VQCharacterController::instance) return;
    if (zs::GameObject* hero = engine().FindWithTag("Player")) playerTgt = hero;
}

void GameManager::Shake1() { Fire(screenShake1); }
void GameManager::Shake2() { Fire(screenShake2); }
void GameManager::Shake3() { Fire(screenShake3); }
void GameManager::ShootShake() { Fire(screenShake4); }

// The counters are reset before either branch, so a play that begins with a cutscene also starts
// from fresh counts.
void GameManager::StartGame() {
    if (UnlockManager::Instance) UnlockManager::Instance->RelockAfterUse();
    if (Coins::coinsScript) Coins::coinsScript->ResetCounts();
    playerDead = false;
    if (cutsceneToPlay)
        LoadCutSceneNumber(1);
    else
        LoadPlayStageNow();
}

void GameManager::LoadPlayStageNow() { StartRoutine(LoadPlayStage(), "LoadPlayStage"); }

// Builds a play in dependent steps, counted from the start: stage at 3 s, hero at 3.75 s, hero
// lookup and level content at 4.05 s, game UI at 4.45 s. The "Intro" view stays up until the last
// step and covers the building.
zs::Routine GameManager::LoadPlayStage() {
    playerDead = false;
    playerIsBig = false;
    engine().ui().Show("Intro", kCategory);
    if (TextManager::instance) TextManager::instance->ShowLevelText();
    co_await zs::Wait(3);
    SelectStage();
    co_await zs::Wait(0.75);
    if (PlayerManager::playerManager) PlayerManager::playerManager->LoadSelectedPlayer();
    co_await zs::Wait(0.3);
    // The lookup comes after the hero has been loaded and 0.3 s have passed; earlier it could miss
    // the new hero and leave playerTgt on the old one.
    FindThePlayer();
    if (LevelManager::levelManager) LevelManager::levelManager->LoadSelectedLevel();
    co_await zs::Wait(0.4);
    engine().ui().Hide("Intro", kCategory);
    engine().ui().Show("InGame", kCategory);
    engine().ui().Show("GetReady", kCategory);
}

void GameManager::PlayerHasDied() {
    if (playerDead) return;  // one reset per death
    playerDead = true;
    if (DriveByCar::instance) DriveByCar::instance->DestroyDriveByCar();
    Coins::levelCoinCount = 0;
    StartRoutine(ResetGameSceneNowRoutine(), "ResetGameSceneNow");
}

// Clears a lost play behind the load screen. After 1.2 s the level, the hero and the stage are
// removed, and at 3.2 s the restart menu appears.
zs::Routine GameManager::ResetGameSceneNowRoutine() {
    engine().ui().Hide("InGame", kCategory);
    co_await zs::Wait(0.2);
    engine().ui().Show("LoadScreen", kCategory);
    engine().ui().Hide("DriveByBlackout", kCategory);
    co_await zs::Wait(1);
    if (Coins::coinsScript) Coins::coinsScript->ResetCounts();
    TerminateCurrentLevel();
    engine().ui().Hide("DieSplat", kCategory);
    if (VQCharacterController::instance) VQCharacterController::instance->TerminatePlayer();
    UnloadStage();
    // Cleared only after the hero has been terminated, so further death reports during the first
    // 1.2 s are still ignored by PlayerHasDied.
    playerDead = false;
    co_await zs::Wait(2);
    engine().ui().Show("RestartMenu", kCategory);
    playerIsBig = false;
}

void GameManager::ShowALevelComplete() { StartRoutine(ShowLevelCompletes(), "ShowLevelCompletes"); }

zs::Routine GameManager::ShowLevelCompletes() {
    co_await zs::Wait(1.5);
    engine().ui().Show("LevelComplete", kCategory);
}

void GameManager::LoadCutSceneNumber(int number) {
    // Numbers outside 1 to 10 are ignored without a message.
    if (number < 1 || number > 10) return;
    StartRoutine(LoadCutsceneStageRoutine(number), FamilyName("LoadCutsceneStage", number, "", true));
}

zs::Routine GameManager::LoadCutsceneStageRoutine(int number) {
    co_await zs::Wait(1);
    SelectStage();
    // Loader 1 creates its cutscene right after the stage. The others wait another 0.25 s, so
    // their content arrives 1.25 s after the call.
    if (number == 1) {
        if (LevelManager::levelManager) LevelManager::levelManager->LoadSelectedCutscene();
        co_return;
    }
    co_await zs::Wait(0.25);
    if (!LevelManager::levelManager) co_return;
    // Loader 4 plays a further cutscene; the others go straight to the level content.
    if (number == 4)
        LevelManager::levelManager->LoadSelectedCutscene();
    else
        LevelManager::levelManager->LoadSelectedLevel();
}

bool GameManager::EndGrabberScene(int number) {
    if (!FindCutEnd(number)) return false;
    // Must be cleared before the routine reaches StartGame, which would otherwise play the opening
    // cutscene again. It also makes a later SetLevel pick the normal stage.
    cutsceneToPlay = false;
    engine().ui().Show("LoadScreen", kCategory);
    StartRoutine(StartEndOfCutRoutine(number), FamilyName("StartEndOfCut", number, "", true));
    return true;
}

zs::Routine GameManager::StartEndOfCutRoutine(int number) {
    // Not null, because EndGrabberScene has already checked the number. The row lives in a static
    // table, so the reference survives the waits.
    const CutEnd& end = *FindCutEnd(number);
    co_await zs::Wait(end.wait1);
    TerminateCurrentLevel();
    UnloadStage();
    co_await zs::Wait(end.wait2);
    // Row 3 takes this path: 2 s after the signal it sets cutscene index 2 and stage 1, and loader
    // 4 then creates that cutscene instead of starting a play.
    if (end.chainCutscene >= 0) {
        LevelManager::thisCutscene = end.chainCutscene;
        if (StageManager::stageManager) StageManager::stageManager->thisStage = end.stage;
        LoadCutScene4();
        co_return;
    }
    // The play's first step runs inside StartGame; the level and stage are chosen right after,
    // well before the play creates the stage (3 s) and the level content (4.05 s).
    StartGame();
    // The key is 0-based: row 7 has key 6, which selects level 7 and, through its table row, stage
    // 12.
    if (end.setLevel >= 0 && LevelManagerScript::Instance)
        LevelManagerScript::Instance->SetLevel(end.setLevel);
    // Comes after SetLevel because that call writes thisStage too; a stage named in the row has to
    // win.
    if (end.stage > 0 && StageManager::stageManager) StageManager::stageManager->thisStage = end.stage;
}

void GameManager::LoadSurvivalRound(int round) {
    static const char* const kNames[] = {"LoadSurvivalRoundOne", "LoadSurvivalRoundTwo",
                                         "LoadSurvivalRoundThree"};
    // The range check also protects the index into kNames below.
    if (round < 1 || round > 3) return;
    StartRoutine(LoadSurvivalRoundRoutine(round), kNames[round - 1]);
}

zs::Routine GameManager::LoadSurvivalRoundRoutine(int round) {
    playerDead = false;
    playerIsBig = false;
    // Round one builds at once, while rounds two and three first leave 3 s. The steps after that
    // keep the same spacing, so the game UI appears after 1.45 s or 4.45 s.
    co_await zs::Wait(round == 1 ? 0 : 3);
    if (StageManager* stages = StageManager::stageManager.get()) {
        if (round == 1)
            stages->SelectSurvivalStageOne();
        else if (round == 2)
            stages->SelectSurvivalStageTwo();
        else
            stages->SelectSurvivalStageThree();
    }
    co_await zs::Wait(0.75);
    if (PlayerManager::playerManager) PlayerManager::playerManager->LoadSurvPlayer();
    co_await zs::Wait(0.3);
    // As in LoadPlayStage, the hero must exist before this lookup, and the lookup precedes the
    // level content.
    FindThePlayer();
    if (LevelManager* levels = LevelManager::levelManager.get()) {
        if (round == 1)
            levels->LoadSurvLevelOne();
        else if (round == 2)
            levels->LoadSurvLevelTwo();
        else
            levels->LoadSurvLevelThree();
    }
    co_await zs::Wait(0.4);
    engine().ui().Show("InGame", kCategory);
}

void GameManager::ResetCutSceneNow() { StartRoutine(ResetCutSceneNowRoutine(), "ResetCutSceneNow"); }

// Leaves a cutscene for the main menu: content and stage go after 0.75 s behind the load screen,
// and the menu animation starts 3 s later.
zs::Routine GameManager::ResetCutSceneNowRoutine() {
    co_await zs::Wait(0);
    engine().ui().Hide("InGame", kCategory);
    engine().ui().Show("LoadScreen", kCategory);
    co_await zs::Wait(0.75);
    TerminateCurrentLevel();
    UnloadStage();
    co_await zs::Wait(3);
    if (MainMenuStart::instance) MainMenuStart::instance->PlayMenuAnimation();
}

}  // namespace game
