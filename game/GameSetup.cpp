// The game scene set-up: registration of every game type, building the scene from content, and
// direct starts of a level for `zstreet sim` and tests.
#include "game/GameSetup.h"

#include <set>

#include "game/GameTypes.h"
#include "game/audio/GameMusic.h"
#include "game/audio/SoundManager.h"
#include "game/camera/CameraFollowHero.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/HitStop.h"
#include "game/economy/Coins.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/GameManager.h"
#include "game/flow/IntroScript.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/frontend/LevelButton.h"
#include "game/frontend/MainMenuStart.h"
#include "game/frontend/UnlockLevelsScript.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/UnlockManager.h"
#include "game/player/PlayerManager.h"
#include "game/survival/StopWatcher.h"
#include "game/survival/StopwatchOnPlay.h"
#include "game/survival/SurvivalGamemanager.h"
#include "game/world/DelayForElements.h"
#include "game/world/DriveByCar.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace game {

void RegisterSupportTypes(zs::Registry& r) {
    r.Add<SoundManager>("SoundManager")
        .Field("SoundSource", &SoundManager::SoundSource)
        .Field("zSoundSources", &SoundManager::zSoundSources)
        .Field("impactAudioSources", &SoundManager::impactAudioSources)
        .Field("menuBeat", &SoundManager::menuBeat)
        .Field("burbs", &SoundManager::burbs)
        .Field("kerb", &SoundManager::kerb)
        .Field("projects", &SoundManager::projects)
        .Field("gasStation", &SoundManager::gasStation)
        .Field("graveyard", &SoundManager::graveyard)
        .Field("glass", &SoundManager::glass)
        .Field("cashInSound", &SoundManager::cashInSound)
        .Field("coinHit", &SoundManager::coinHit)
        .Field("groundHit", &SoundManager::groundHit)
        .Field("obstacleTrashHit", &SoundManager::obstacleTrashHit)
        .Field("obstacleCarHit", &SoundManager::obstacleCarHit)
        .Field("zLaugh", &SoundManager::zLaugh)
        .Field("byeBye", &SoundManager::byeBye)
        .Field("dramaticSound", &SoundManager::dramaticSound)
        .Field("cheer", &SoundManager::cheer)
        .Field("crowd", &SoundManager::crowd)
        .Field("crowdLaugh", &SoundManager::crowdLaugh)
        .Field("gangsta", &SoundManager::gangsta)
        .Field("shineGrill1", &SoundManager::shineGrill1)
        .Field("weakZom", &SoundManager::weakZom)
        .Field("hornBlows", &SoundManager::hornBlows)
        .Field("gunCock", &SoundManager::gunCock)
        .Field("headStopStar", &SoundManager::headStopStar)
        .Field("headStarCollectLC", &SoundManager::headStarCollectLC)
        .Field("unlockSound", &SoundManager::unlockSound)
        .Field("lUnlock2", &SoundManager::lUnlock2)
        .Field("contSound1", &SoundManager::contSound1)
        .Field("doubleJJmp", &SoundManager::doubleJJmp)
        .Field("coinCollect", &SoundManager::coinCollect)
        .Field("zComming", &SoundManager::zComming)
        .Field("zWinss", &SoundManager::zWinss)
        .Field("bigZWins", &SoundManager::bigZWins)
        .Field("zDiesNow", &SoundManager::zDiesNow)
        .Field("bigZDiesNow", &SoundManager::bigZDiesNow)
        .Field("landShake", &SoundManager::landShake)
        .Op("PlayUnlockLevelSound", &SoundManager::PlayUnlockLevelSound)
        .Op("ContinueSounds", &SoundManager::ContinueSounds)
        .Op("PlayCheer", &SoundManager::PlayCheer)
        .Op("PlayCrowd", &SoundManager::PlayCrowd)
        .Op("PlayCrowdLaugh", &SoundManager::PlayCrowdLaugh)
        .Op("PlayGrillShineSound", &SoundManager::PlayGrillShineSound)
        .Op("PlayGangsta", &SoundManager::PlayGangsta)
        .Op("PlayGlassBreak", &SoundManager::PlayGlassBreak)
        .Op("PlayDoubleJSound", &SoundManager::PlayDoubleJSound)
        .Op("PlayCarHit", &SoundManager::PlayCarHit)
        .Op("PlayCoinCollect", &SoundManager::PlayCoinCollect)
        .Op("PlayCashIn", &SoundManager::PlayCashIn)
        .Op("PlayCoinGroundHit", &SoundManager::PlayCoinGroundHit)
        .Op("PlayZombieLaugh", &SoundManager::PlayZombieLaugh)
        .Op("PlaySayBye", &SoundManager::PlaySayBye)
        .Op("PlayDramaSound", &SoundManager::PlayDramaSound)
        .Op("PlayWeakZombie", &SoundManager::PlayWeakZombie)
        .Op("PlayHornBlows", &SoundManager::PlayHornBlows)
        .Op("ZombiesSpawning", &SoundManager::ZombiesSpawning)
        .Op("PlayHeadStar", &SoundManager::PlayHeadStar)
        .Op("PlaykLaugh", &SoundManager::PlaykLaugh)
        .Op("PlayGunCockPowerUp", &SoundManager::PlayGunCockPowerUp)
        .Op("PlayUnlockPlayerSound", &SoundManager::PlayUnlockPlayerSound)
        .Op("ShakeLand", &SoundManager::ShakeLand)
        .Op("PlayGroundHit", &SoundManager::PlayGroundHit)
        .Op("PlayTrashHit", &SoundManager::PlayTrashHit)
        .Op("TrashCooler", &SoundManager::TrashCooler)
        .Op("PlayZombieWinsFromZombies", &SoundManager::PlayZombieWinsFromZombies)
        .Op("PlayZombieDiesFromZombies", &SoundManager::PlayZombieDiesFromZombies)
        .Op("PlayBigZombieDies", &SoundManager::PlayBigZombieDies)
        .Op("PlayBigZombiesWin", &SoundManager::PlayBigZombiesWin)
        .Op("PlayMenuBeat", &SoundManager::PlayMenuBeat)
        .Op("StopMenuBeat", &SoundManager::StopMenuBeat)
        .Op("PlayBurbsMusic", &SoundManager::PlayBurbsMusic)
        .Op("PlayKerbMusic", &SoundManager::PlayKerbMusic)
        .Op("PlayProjectsMusic", &SoundManager::PlayProjectsMusic)
        .Op("PlayGasStationMusic", &SoundManager::PlayGasStationMusic)
        .Op("PlayGraveyardMusic", &SoundManager::PlayGraveyardMusic)
        .Op("StopKerbMusic", &SoundManager::StopKerbMusic)
        .Op("StopGasStationMusic", &SoundManager::StopGasStationMusic)
        .Op("StopGraveyardMusic", &SoundManager::StopGraveyardMusic)
        .Op("StopProjectsMusic", &SoundManager::StopProjectsMusic)
        .Op("StopBurbsMusic", &SoundManager::StopBurbsMusic)
        .Op("StopAllKerbMusic", &SoundManager::StopAllKerbMusic);
    r.Add<GameMusic>("GameMusic")
        .Field("gameBeats", &GameMusic::gameBeats)
        .Field("gSource", &GameMusic::gSource)
        .Op("PlayRandomGameBeat", &GameMusic::PlayRandomGameBeat)
        .Op("DropSound", &GameMusic::DropSound)
        .Op("UpSound", &GameMusic::UpSound)
        .Op("DropSoundZero", &GameMusic::DropSoundZero);
    r.Add<CameraShakeManager>("CameraShakeManager")
        .Field("screenShake1", &CameraShakeManager::screenShake1)
        .Field("screenShake2", &CameraShakeManager::screenShake2)
        .Field("screenShake3", &CameraShakeManager::screenShake3)
        .Field("screenShake4", &CameraShakeManager::screenShake4)
        .Field("screenShake5", &CameraShakeManager::screenShake5)
        .Op("Shake1", &CameraShakeManager::Shake1)
        .Op("Shake2", &CameraShakeManager::Shake2)
        .Op("Shake3", &CameraShakeManager::Shake3)
        .Op("ShootShake", &CameraShakeManager::ShootShake)
        .Op("ZombieHeadJumpShake", &CameraShakeManager::ZombieHeadJumpShake);
    r.Add<CameraFollowHero>("CameraFollowHero");
    r.Add<HitStop>("HitStop").Op("Stop", &HitStop::Stop);
    r.Add<UnlockManager>("UnlockManager").Op("RelockAfterUse", &UnlockManager::RelockAfterUse);
    r.Add<CharacterManager>("CharacterManager");
    r.Add<MainMenuStart>("MainMenuStart")
        .Field("speaker", &MainMenuStart::speaker)
        .Field("menuBeat", &MainMenuStart::menuBeat)
        .Field("startButton", &MainMenuStart::startButton)
        .Field("privacyP", &MainMenuStart::privacyP)
        .Field("exitB", &MainMenuStart::exitB)
        .Field("menuExpl", &MainMenuStart::menuExpl)
        .Op("PlayMenuAnimation", &MainMenuStart::PlayMenuAnimation)
        .Op("ResetMainMenuDelay", &MainMenuStart::ResetMainMenuDelay)
        .Op("ResetGameProgress", &MainMenuStart::ResetGameProgress);
    r.Add<UnlockLevelsScript>("UnlockLevelsScript")
        .Field("lvButtons", &UnlockLevelsScript::lvButtons)
        .Op("CheckLevelUnlocks", &UnlockLevelsScript::CheckLevelUnlocks)
        .Op("CompleteLevel", &UnlockLevelsScript::CompleteLevel);
    r.Add<LevelButton>("LevelButton")
        .Field("levelIndex", &LevelButton::levelIndex)
        .Field("level", &LevelButton::level)
        .Field("oneStar", &LevelButton::oneStar)
        .Field("twoStars", &LevelButton::twoStars)
        .Field("threeStars", &LevelButton::threeStars)
        .Field("confirmationPanel", &LevelButton::confirmationPanel)
        .Op("OnButtonClick", &LevelButton::OnButtonClick)
        .Op("UpdateStarDisplay", &LevelButton::UpdateStarDisplay)
        .Op("SetCutToPlayTrue", &LevelButton::SetCutToPlayTrue)
        .Op("SetCutToPlayFalse", &LevelButton::SetCutToPlayFalse);
    r.Add<StopWatcher>("StopWatcher")
        .Field("stopwatchText", &StopWatcher::stopwatchText)
        .Op("StartStopWatchTime", &StopWatcher::StartStopWatchTime)
        .Op("StopStopwatch", &StopWatcher::StopStopwatch)
        .Op("ResetStopwatch", &StopWatcher::ResetStopwatch);
    r.Add<StopwatchOnPlay>("StopwatchOnPlay");
    r.Add<SurvivalGamemanager>("SurvivalGamemanager")
        .Field("survivalCountDisplays", &SurvivalGamemanager::survivalCountDisplays)
        .Op("ResetSurvivalCount", &SurvivalGamemanager::ResetSurvivalCount);
    r.Add<DriveByCar>("DriveByCar").Op("DestroyDriveByCar", &DriveByCar::DestroyDriveByCar);
    r.Add<DelayForElements>("DelayForElements").Op("ContinueToAds", &DelayForElements::ContinueToAds);
    r.Add<ObjectPoolZombie>("ObjectPoolZombie").Field("zombieTemplates", &ObjectPoolZombie::zombieTemplates);
    r.Add<ZombieControl>("ZombieControl");
}

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    zs::Registry::RegisterPlatform();
    zs::Registry& r = zs::Registry::Instance();
    RegisterFlowTypes(r);
    RegisterPlayerTypes(r);
    RegisterPoolTypes(r);
    RegisterSupportTypes(r);
}

namespace {

/// Starts the chosen level on the first frame, once every scene component has started, the way
/// the level button and the start control would.
class LevelStarter : public zs::ComponentT<LevelStarter> {
  public:
    int level = 1;
    bool cutscene = false;
    int hero = -1;

    void Start() override {
        GameManager::cutsceneToPlay = cutscene;
        if (LevelManagerScript::Instance) LevelManagerScript::Instance->SetLevel(level - 1);
        if (hero >= 0 && PlayerManager::playerManager) PlayerManager::playerManager->PickThisPlayer(hero);
        if (IntroScript::instance) IntroScript::instance->LoadAndStartUpGame();
        zs::Destroy(gameObject());
    }
};

bool HasHeroTemplate(zs::Engine& engine, int hero) {
    if (PlayerManager* pm = engine.FindObjectOfType<PlayerManager>(true))
        if (hero < static_cast<int>(pm->player.size()) && pm->player[hero]) return true;
    return engine.assets().FindTemplate("Hero " + std::to_string(hero)) != nullptr;
}

/// The level content a file added: the template carrying DestroyLevel, else the first one.
const zs::GameObject* PickLevelTemplate(zs::Engine& engine, const std::set<std::string>& before) {
    const zs::GameObject* first = nullptr;
    for (const auto& [name, t] : engine.assets().templates()) {
        if (before.count(name)) continue;
        if (t->GetComponentInChildren<DestroyLevel>(true)) return t.get();
        if (!first) first = t.get();
    }
    return first;
}

}  // namespace

std::string StartGame(zs::Engine& engine, const StartOptions& o) {
    if (o.survival) return "--survival is not available yet";
    const bool direct = o.level != 0 || !o.levelFile.empty();
    const int level = o.level != 0 ? o.level : 1;
    if (direct && (level < 1 || level > LevelManagerScript::kLevelCount)) return "--level must be 1 to 100";
    if (o.cutscene && o.level == 0) return "--cutscene needs --level";

    const zs::GameObject* fileLevel = nullptr;
    if (!o.levelFile.empty()) {
        std::set<std::string> before;
        for (const auto& [name, t] : engine.assets().templates()) before.insert(name);
        try {
            zs::ContentLoader::LoadFile(engine, o.levelFile);
        } catch (const zs::LoadError& e) {
            return e.what();
        }
        fileLevel = PickLevelTemplate(engine, before);
        if (!fileLevel) return o.levelFile + ": no level content template in the file";
    }

    ResetFlowStatics();
    zs::ContentLoader::InstantiateScenes(engine);
    if (!direct) return {};

    LevelManager* loader = engine.FindObjectOfType<LevelManager>(true);
    if (!loader) return "the game scene has no level loader";
    if (o.cutscene) {
        const int cut = LevelManagerScript::TableRow(level).cutscene;
        if (cut >= static_cast<int>(loader->Cutscenes.size()) || !loader->Cutscenes[cut])
            return "level " + std::to_string(level) + " has no cutscene";
    }
    if (fileLevel) {
        if (static_cast<int>(loader->Levels.size()) <= level) loader->Levels.resize(level + 1);
        loader->Levels[level] = const_cast<zs::GameObject*>(fileLevel);
    }
    if (o.hero >= 0 && !HasHeroTemplate(engine, o.hero))
        return "no hero template for hero " + std::to_string(o.hero);

    auto& starter = engine.CreateObject("LevelStarter").AddComponent<LevelStarter>();
    starter.level = level;
    starter.cutscene = o.cutscene;
    starter.hero = o.hero;
    return {};
}

void AddEndFields(zs::Engine& engine, nlohmann::ordered_json& end) {
    end["coins"] = SaturatingAdd(Coins::coinCount, Coins::levelCoinCount);
    end["kills"] = Coins::zombieKillCount;
    end["stomps"] = Coins::headStompCount;
    end["completed"] = EndTrigger::completions > 0;
    AddHeroEndFields(engine, end);
}

}  // namespace game
