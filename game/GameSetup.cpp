// The game scene set-up: building the scene from content, and direct starts of a level for
// `zstreet sim` and tests.
#include "game/GameSetup.h"

#include <set>

#include "game/GameTypes.h"
#include "game/economy/Coins.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/GameManager.h"
#include "game/flow/IntroScript.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/frontend/MainMenuStart.h"
#include "game/heroes/SelectACharacter.h"
#include "game/player/PlayerManager.h"
#include "game/survival/SurvivalGamemanager.h"
#include "platform/base/Trace.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {

/// Starts the chosen level on the first frame, once every scene component has started, the way
/// the level button and the start control would.
class LevelStarter : public zs::ComponentT<LevelStarter> {
  public:
    int level = 1;
    bool cutscene = false;
    int hero = -1;

    // The level, cutscene and hero choices are set before LoadAndStartUpGame, so that they are in
    // place when the game starts. SetLevel counts from 0, so level 1 is passed as 0. A missing
    // manager skips its own step only, and the object then destroys itself, as its work is done.
    void Start() override {
        GameManager::cutsceneToPlay = cutscene;
        if (LevelManagerScript::Instance) LevelManagerScript::Instance->SetLevel(level - 1);
        if (hero >= 0 && PlayerManager::playerManager) PlayerManager::playerManager->PickThisPlayer(hero);
        if (IntroScript::instance) IntroScript::instance->LoadAndStartUpGame();
        zs::Destroy(gameObject());
    }
};

/// Starts survival mode on the first frame the way the survival screen's play control does: the
/// intro, the first round's panel, and round one.
class SurvivalStarter : public zs::ComponentT<SurvivalStarter> {
  public:
    // Without a survival manager in the scene the start goes through GameManager instead; with
    // neither, nothing is started. Either way the starter removes itself.
    void Start() override {
        if (SurvivalGamemanager* survival = SurvivalGamemanager::instance.get()) {
            survival->StartSurvivalIntro();
            survival->StartRoutine(survival->SurvivalOne(), "SurvivalOne");
            survival->SurvivalGamePlayGo();
        } else if (GameManager::gameManager) {
            GameManager::gameManager->StartUpSurvivalTime();
        }
        zs::Destroy(gameObject());
    }
};

// Looks in the player manager's list first, then for a template by name, such as "Hero 3" for hero
// 3. There is no lower bound check: the caller must pass a number of 0 or more.
bool HasHeroTemplate(zs::Engine& engine, int hero) {
    if (PlayerManager* pm = engine.FindObjectOfType<PlayerManager>(true))
        if (hero < static_cast<int>(pm->player.size()) && pm->player[hero]) return true;
    return engine.assets().FindTemplate("Hero " + std::to_string(hero)) != nullptr;
}

/// The level content a file added: the template carrying DestroyLevel, else the first one.
const zs::GameObject* PickLevelTemplate(zs::Engine& engine, const std::set<std::string>& before) {
    const zs::GameObject* first = nullptr;
    for (const auto& [name, t] : engine.assets().templates()) {
        // Only names are compared, so a template whose name existed before the load is not taken
        // as added by the file.
        if (before.count(name)) continue;
        if (t->GetComponentInChildren<DestroyLevel>(true)) return t.get();
        if (!first) first = t.get();
    }
    return first;
}

}  // namespace

zs::ContentLoader::Options ContentLoadOptions() {
    return {.onUseFolders = {"levels", "cutscenes", "survival"}};
}

// Refusals come in two stages. Bad options and a bad level file are refused before the statics are
// reset and the scene is built; the later ones need the built scene to look into, so they leave it
// standing in the engine.
StartError StartGame(zs::Engine& engine, const StartOptions& o) {
    using K = StartError::Kind;
    const bool direct = o.level != 0 || !o.levelFile.empty();
    // A level file without a level number is played as level 1. A negative level also counts as
    // direct, so the range check refuses it instead of opening the menus.
    const int level = o.level != 0 ? o.level : 1;
    if (direct && (level < 1 || level > LevelManagerScript::kLevelCount))
        return {K::LevelOutOfRange, LevelManagerScript::kLevelCount};
    // Tests the option and not the derived level: a level file alone does not allow a cutscene.
    if (o.cutscene && o.level == 0) return {K::CutsceneNeedsLevel};

    const zs::GameObject* fileLevel = nullptr;
    if (!o.levelFile.empty()) {
        // The names must be noted before the load, as the difference afterwards is what tells the
        // file's templates from those already there.
        std::set<std::string> before;
        for (const auto& [name, t] : engine.assets().templates()) before.insert(name);
        try {
            zs::ContentLoader::LoadFile(engine, o.levelFile);
        } catch (const zs::LoadError& e) {
            return {K::LevelFileFailed, 0, e.what()};
        }
        fileLevel = PickLevelTemplate(engine, before);
        if (!fileLevel) return {K::LevelFileEmpty, 0, o.levelFile};
    }

    // Statics outlive an engine, so a second start in the same process would otherwise inherit
    // values from the first. This and the two settings below come before the scene is built, so
    // that its components find them in place.
    ResetFlowStatics();
    SelectACharacter::ResetStatics();
    Links::current = o.links;
    // A direct start goes straight into play; the menus boot only when no level is asked for.
    MainMenuStart::bootAtStart = !direct;
    zs::ContentLoader::InstantiateScenes(engine);
    // Survival is handled before the story level, so a level or hero given with it has no effect
    // past the checks above.
    if (o.survival) {
        const LevelManager* loader = engine.FindObjectOfType<LevelManager>(true);
        if (!loader || !loader->surv1 || !engine.FindObjectOfType<GameManager>(true))
            return {K::SurvivalUnavailable};
        engine.CreateObject("SurvivalStarter").AddComponent<SurvivalStarter>();
        return {};
    }
    if (!direct) return {};

    LevelManager* loader = engine.FindObjectOfType<LevelManager>(true);
    if (!loader) return {K::NoLevelLoader};
    if (o.cutscene) {
        const int cut = LevelManagerScript::TableRow(level).cutscene;
        if (cut >= static_cast<int>(loader->Cutscenes.size()) || !loader->Cutscenes[cut])
            return {K::NoCutscene, level};
    }
    if (fileLevel) {
        // Levels is indexed by the level number itself, not by number minus one as in SetLevel:
        // level 5 needs at least 6 entries. Growing the table lets a file stand in for a level the
        // content does not have.
        if (static_cast<int>(loader->Levels.size()) <= level) loader->Levels.resize(level + 1);
        loader->Levels[level] = const_cast<zs::GameObject*>(fileLevel);
    }
    // Checked here and not with the other options because the player manager exists only once the
    // scene is built.
    if (o.hero >= 0 && !HasHeroTemplate(engine, o.hero)) return {K::NoHeroTemplate, o.hero};

    // The fields are filled in after AddComponent, which relies on Start running on the first
    // frame and not during the call.
    auto& starter = engine.CreateObject("LevelStarter").AddComponent<LevelStarter>();
    starter.level = level;
    starter.cutscene = o.cutscene;
    starter.hero = o.hero;
    return {};
}

void AddEndFields(zs::Engine& engine, zs::TraceFields& end) {
    end.Set("coins", SaturatingAdd(Coins::coinCount, Coins::levelCoinCount));
    end.Set("kills", Coins::zombieKillCount);
    end.Set("stomps", Coins::headStompCount);
    // A flag and not a count: one completion or three give the same true.
    end.Set("completed", EndTrigger::completions > 0);
    AddHeroEndFields(engine, end);
}

}  // namespace game
