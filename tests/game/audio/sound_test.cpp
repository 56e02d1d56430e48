// The sound manager's rotation, cool-down and zombie voices, the background beat's volume steps,
// hero voice groups and the one-time voice trigger, as the audio backend hears them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/GameMusic.h"
#include "game/audio/MusicComponents.h"
#include "game/audio/PlayPlayerVoices.h"
#include "game/world/WorldTestSupport.h"
#include "platform/core/Registry.h"

namespace game::test {
namespace {

/// Remembers which source started which clip and the source volumes it was told.
class HeardBackend : public zs::AudioBackend {
  public:
    // A play without a clip is still recorded, under an empty name, so the number of plays stays
    // true. The play's own volume counts as the source's volume until SetSourceVolume changes it.
    void Play(const zs::ClipRef& clip, const zs::PlayParams& p) override {
        plays.emplace_back(p.source, clip ? clip->name : "");
        volume[p.source] = p.volume;
    }
    void Stop(const void* source) override { stopped.push_back(source); }
    void SetSourceVolume(const void* source, float v) override { volume[source] = v; }
    void SetMasterVolume(float) override {}
    void SetGroupVolume(zs::AudioGroup, float) override {}
    std::vector<std::pair<const void*, std::string>> plays;
    std::vector<const void*> stopped;
    // The last volume told for each source. Reading a source that was never heard of through []
    // gives 0, so a test for 0 means something only after another value was seen.
    std::map<const void*, float> volume;
};

// The recorder is a member of the fixture and is destroyed before the WorldTest base. The
// destructor therefore takes it out of the audio system first, or the engine would be left holding
// a dangling pointer during the base's teardown.
class SoundTest : public WorldTest {
  protected:
    SoundTest() { eng().audio().SetBackend(&heard); }
    ~SoundTest() override { eng().audio().SetBackend(nullptr); }
    HeardBackend heard;
};

TEST_F(SoundTest, ImpactsRotateOverTheSourcesAndWrap) {
    zs::GameObject& obj = eng().CreateObject("Impacts");
    std::vector<zs::Ref<zs::AudioSource>> three;
    for (int i = 0; i < 3; ++i) three.emplace_back(&obj.AddComponent<zs::AudioSource>());
    // Replaces the manager's own list with three known sources, so that the wrap comes on the
    // fourth hit: sources 0, 1, 2, then 0 again, which leaves the index at 1.
    sound->impactAudioSources = three;
    const auto hit = Clip("Impact");
    for (int i = 0; i < 4; ++i) sound->PlayImpactSound(hit);
    ASSERT_EQ(heard.plays.size(), 4u);
    EXPECT_EQ(heard.plays[0].first, three[0].get());
    EXPECT_EQ(heard.plays[2].first, three[2].get());
    EXPECT_EQ(heard.plays[3].first, three[0].get()) << "the fourth impact goes to the first again";
    EXPECT_EQ(sound->currentImpactIndex, 1);
}

// The fixture's manager was given no sources here, so the ten are its own. A second manager gives
// way as soon as it is added: the static reference stays with the first, and the newcomer's object
// is marked for destruction without a frame being run.
TEST_F(SoundTest, AManagerWithoutImpactSourcesMakesTen) {
    EXPECT_EQ(sound->impactAudioSources.size(), 10u);
    zs::GameObject& second = eng().CreateObject("SoundManager2");
    second.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::soundManager.get(), sound);
    EXPECT_TRUE(second.destroyPending());
}

// The calls come at about 0, 1 and 1.55 s. The second falls inside the cool-down and gives neither
// sound nor shake. The third plays, which also shows that a refused call does not start the wait
// again: only 0.55 s have passed since that one.
TEST_F(SoundTest, ObstacleLandingsCoolDownForOneAndAHalfSeconds) {
    sound->obstacleTrashHit = Clip("TrashHit");
    sound->landShake = &sound->gameObject().AddComponent<zs::ImpulseSource>();
    const int before = Impulses();
    sound->PlayTrashHit();
    Run(1);
    sound->PlayTrashHit();
    EXPECT_EQ(Count(sounds, "TrashHit"), 1);
    EXPECT_EQ(Impulses(), before + 1);
    Run(0.55);
    sound->PlayTrashHit();
    EXPECT_EQ(Count(sounds, "TrashHit"), 2);
    EXPECT_EQ(Impulses(), before + 2);
}

TEST_F(SoundTest, ZombieVoicesNeedBothClipsAndSources) {
    // Clips are set but no source yet, so the first call has nothing to play through. The same
    // call is heard once a source exists.
    sound->zDiesNow = {Clip("ZDie")};
    sound->PlayZombieDiesFromZombies();
    EXPECT_TRUE(sounds.empty()) << "no zombie sources: silent";
    sound->zSoundSources = {&sound->gameObject().AddComponent<zs::AudioSource>()};
    sound->PlayZombieDiesFromZombies();
    sound->PlayBigZombieDies();  // empty array: silent
    EXPECT_EQ(sounds, (std::vector<std::string>{"ZDie"}));
}

TEST_F(SoundTest, PlaceMusicSwitchesOneObjectOnAndStopsTheWholeGroup) {
    std::vector<zs::Ref<zs::GameObject>> group;
    for (const char* n : {"Kerb1", "Kerb2"}) {
        zs::GameObject& g = eng().CreateObject(n);
        g.SetActive(false);
        group.emplace_back(&g);
    }
    sound->kerb = group;
    sound->PlayKerbMusic();
    // Adding the two flags counts the active objects. Either one may be chosen, so the test asks
    // only that exactly one is on.
    EXPECT_EQ(group[0]->activeSelf() + group[1]->activeSelf(), 1);
    // A second call may leave a different object on, so stopping has to switch off the whole group
    // and not just the latest choice.
    sound->PlayKerbMusic();
    sound->StopAllKerbMusic();
    EXPECT_FALSE(group[0]->activeSelf());
    EXPECT_FALSE(group[1]->activeSelf());
}

TEST_F(SoundTest, TheBeatDucksAndComesBackWithoutStopping) {
    zs::GameObject& obj = eng().CreateObject("Beat");
    // The object stays inactive while its fields are filled in. Switching it on is what starts the
    // beat, and by then the source and the clip must be in place.
    obj.SetActive(false);
    auto& src = obj.AddComponent<zs::AudioSource>();
    auto& music = obj.AddComponent<GameMusic>();
    music.gSource = &src;
    music.gameBeats = {Clip("Beat")};
    obj.SetActive(true);
    ASSERT_EQ(heard.plays.size(), 1u);
    EXPECT_TRUE(src.loop);
    music.DropSound();
    EXPECT_FLOAT_EQ(heard.volume[&src], 0.25f);
    music.UpSound();
    EXPECT_FLOAT_EQ(heard.volume[&src], 1);
    // The volume was 1 just before, so the 0 read next was really sent and is not the map's
    // default.
    music.DropSoundZero();
    EXPECT_FLOAT_EQ(heard.volume[&src], 0);
    EXPECT_TRUE(heard.stopped.empty()) << "silenced, not stopped";
    EXPECT_TRUE(src.isPlaying());
}

// Each group used here has one clip or none, so the outcome is fixed however a clip is picked from
// a group. The voices are called by name through the type registry, not as C++ methods.
TEST_F(SoundTest, VoiceGroupsPlayTheirOnlyClipOrNothing) {
    zs::GameObject& obj = eng().CreateObject("Voices");
    auto& voices = obj.AddComponent<PlayPlayerVoices>();
    voices.VoiceSource = &obj.AddComponent<zs::AudioSource>();
    voices.cop1s = {Clip("Cop1")};
    voices.p28 = Clip("P28");
    const zs::TypeInfo* t = zs::Registry::Instance().Find("PlayPlayerVoices");
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 3; ++i) t->FindOp("Cop1Voices")->Call(voices);
    t->FindOp("Mummy2Voices")->Call(voices);  // empty group
    t->FindOp("VoiceP28")->Call(voices);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Cop1", "Cop1", "Cop1", "P28"}));
}

TEST_F(SoundTest, TheWeakZombieVoicePlaysOnceForTheHeroOnly) {
    sound->weakZom = Clip("WeakZom");
    zs::GameObject& t = eng().CreateObject("Voice");
    auto& trig = t.AddComponent<TriggerAudioSound>();
    // Same name as the hero but another tag: the name alone does not set off the voice. This entry
    // must not use up the single play either, since the hero's first entry below still has to
    // sound.
    Enter(trig, Other("Player", "Untagged"));
    EXPECT_TRUE(sounds.empty());
    zs::GameObject& hero = Other("Player", "Player");
    Enter(trig, hero);
    Enter(trig, hero);
    EXPECT_EQ(sounds, (std::vector<std::string>{"WeakZom"}));
}

TEST_F(SoundTest, TheAmbulanceDrivesUntilItsFirstObstacleThenStandsAndSounds) {
    zs::GameObject& wall = Other("Obstacle", "Obstacle", "Wall");
    wall.transform().SetPosition({6, 0});
    zs::GameObject& sequence = eng().CreateObject("AmbTimeline");
    zs::GameObject& newCol = eng().CreateObject("NewCol");
    // Starts switched off, so finding it active later proves that the crash turned it on.
    newCol.SetActive(false);
    zs::GameObject& truck = eng().CreateObject("Amb");
    auto& rb = truck.AddComponent<zs::Rigidbody2D>();
    // Without gravity the truck keeps its height and meets the wall, which stands at y = 0.
    rb.gravityScale = 0;
    truck.AddComponent<zs::BoxCollider2D>();
    auto& siren = truck.AddComponent<zs::AudioSource>();
    siren.clip = Clip("Siren");
    auto& amb = truck.AddComponent<AmbScript>();
    amb.speed = 20;
    amb.AmbSource = &siren;
    amb.newCol = &newCol;
    amb.timelineAmb = &sequence;
    // Far more than the drive needs: 6 units at speed 20 take about 0.3 s.
    Run(3);
    EXPECT_EQ(amb.speed, 0);
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_TRUE(newCol.activeSelf());
    EXPECT_EQ(Count(sounds, "Siren"), 1);
    EXPECT_LT(truck.transform().position().x, 6);
    // Even a crash at the very end of the first 3 s would leave 4.1 s here, enough for the 4 s
    // delay.
    Run(4.1);
    EXPECT_EQ(eng().Find("AmbTimeline"), nullptr) << "the sequence goes 4 s after the crash";
}

}  // namespace
}  // namespace game::test
