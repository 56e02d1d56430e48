// Content names of the sound manager, the hero voices and the music components.
#include <string>
#include <utility>

#include "game/GameTypes.h"
#include "game/audio/GameMusic.h"
#include "game/audio/MusicComponents.h"
#include "game/audio/PlayPlayerVoices.h"
#include "game/audio/SoundManager.h"
#include "platform/core/Registry.h"

namespace game {

// Each Field string names authored data and each Op string names a call that content can make. The
// strings are matched against content, so a C++ member can be renamed freely while its string has
// to stay as authored.
void RegisterAudioTypes(zs::Registry& r) {
    // currentImpactIndex and trashHitTime are runtime state and therefore not fields.
    // PlayImpactSound is not an operation, since it needs a clip from its caller, while every
    // operation listed here takes no argument. An impactAudioSources list left empty in content is
    // filled by Awake. TrashCooler is reachable from content too, and calling it there ends the
    // trash-hit pause early.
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
    // The three volume operations set fixed levels and do not stack: DropSound twice still leaves
    // 0.25, and a single UpSound returns to 1 whatever came before. PlayRandomGameBeat also runs
    // on every enable, so content needs to call it only to draw again while the object stays
    // active.
    r.Add<GameMusic>("GameMusic")
        .Field("gameBeats", &GameMusic::gameBeats)
        .Field("gSource", &GameMusic::gSource)
        .Op("PlayRandomGameBeat", &GameMusic::PlayRandomGameBeat)
        .Op("DropSound", &GameMusic::DropSound)
        .Op("UpSound", &GameMusic::UpSound)
        .Op("DropSoundZero", &GameMusic::DropSoundZero);

    {
        // The registration is kept in a variable because the members below are added in loops,
        // from the same tables that the component itself plays from. The block keeps its helper
        // names out of the registrations that follow.
        auto t = r.Add<PlayPlayerVoices>("PlayPlayerVoices");
        t.Field("VoiceSource", &PlayPlayerVoices::VoiceSource);
        const auto& lines = PlayPlayerVoices::Lines();
        // The name is 1-based and the table 0-based: n = 1 registers "p1" with lines[0], and n =
        // 28 registers "p28" with lines[27]. This holds only while Lines() lists the clips in
        // number order; a swapped pair would load each clip into the other's member.
        for (int n = 1; n <= PlayPlayerVoices::kLines; ++n) t.Field("p" + std::to_string(n), lines[n - 1]);
        // Name and member come from the same table row, so "cop1s" is bound to the cop1s list
        // whatever the order of the rows.
        for (const auto& g : PlayPlayerVoices::Groups()) t.Field(g.field, g.clips);
        // One method serves all 28 operations, each registered with its own number: "VoiceP5"
        // calls VoiceP(5), which plays p5. The number is passed 1-based, because VoiceP does the
        // subtraction itself.
        for (int n = 1; n <= PlayPlayerVoices::kLines; ++n)
            t.Op("VoiceP" + std::to_string(n), &PlayPlayerVoices::VoiceP, n);
        // Each group's operation plays its own list: a captureless function per group, picked
        // by index at compile time.
        [&]<size_t... I>(std::index_sequence<I...>) {
            (t.Op(PlayPlayerVoices::Groups()[I].op,
                  [](PlayPlayerVoices& v) { v.PlayGroup(v.*PlayPlayerVoices::Groups()[I].clips); }),
             ...);
        }
        (std::make_index_sequence<17>{});
    }
    r.Add<LevelMusic>("LevelMusic")
        .Field("beatNumber", &LevelMusic::beatNumber)
        .Field("LvBeatSource", &LevelMusic::LvBeatSource)
        .Field("levelBeats", &LevelMusic::levelBeats)
        .Op("PlayLevelBeat", &LevelMusic::PlayLevelBeat);
    // Enabling and disabling the component already play and stop the beat. The operations let
    // content do the same while the screen stays up; a new draw may land on the beat that was
    // already chosen.
    r.Add<SelectBeatRandom>("SelectBeatRandom")
        .Field("selectSource", &SelectBeatRandom::selectSource)
        .Field("beat1", &SelectBeatRandom::beat1)
        .Field("beat2", &SelectBeatRandom::beat2)
        .Op("PlayRandomBeat", &SelectBeatRandom::PlayRandomBeat)
        .Op("StopBeat", &SelectBeatRandom::StopBeat);
    // Nothing to author: the component works from its trigger callback alone, and thisTrigEntered
    // is runtime state that starts false.
    r.Add<TriggerAudioSound>("TriggerAudioSound");
    // rb is not a field because Start looks it up on the component's own object. speed starts at
    // 0, so the vehicle gets no push until content sets a value; its sign gives the direction
    // along x.
    r.Add<AmbScript>("AmbScript")
        .Field("timelineAmb", &AmbScript::timelineAmb)
        .Field("newCol", &AmbScript::newCol)
        .Field("speed", &AmbScript::speed)
        .Field("AmbSource", &AmbScript::AmbSource)
        .Field("truck", &AmbScript::truck);
    // The place is authored by name, so reordering the enumerators does not change what content
    // means. Without a value the place is Kerb. A new place needs an enumerator, a pair here, a
    // case in PlaceMusic::Start and a music group that StopAllKerbMusic also stops, or its music
    // would play on under the next place's.
    r.Add<PlaceMusic>("PlaceMusic")
        .Enum("place", &PlaceMusic::place,
              {{"Burbs", PlaceMusic::Place::Burbs},
               {"Kerb", PlaceMusic::Place::Kerb},
               {"Projects", PlaceMusic::Place::Projects},
               {"GasStation", PlaceMusic::Place::GasStation},
               {"Graveyard", PlaceMusic::Place::Graveyard}});
}

}  // namespace game
