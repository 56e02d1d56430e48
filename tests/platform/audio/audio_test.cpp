/*
 * Checks the audio front end without producing sound: what sources and the engine's audio object
 * send to a backend, what they trace, and how long a source counts as playing. A recording backend
 * turns calls into strings and a trace listener collects the "sound" events, so a test can compare
 * whole sequences in order. Playing state depends on engine time, which the tests advance with
 * Run. The last case uses a small load context to check how a clip field finds its clip by name.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Registry.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

// Writes each call as one line of text, so a single vector comparison checks the order, the values
// and the absence of extra calls.
struct FakeBackend : AudioBackend {
    std::vector<std::string> calls;
    void Play(const ClipRef& clip, const PlayParams& p) override {
        char buf[128];
        // Records source volume times one-shot scale. The clip's own volume is left out, so a clip
        // with volume 0.5 on a source at 0.8 reads 0.800.
        std::snprintf(buf, sizeof buf, "play %s %.3f%s %s", clip->name.c_str(), p.volume * p.scale,
                      p.loop ? " loop" : "", AudioGroupName(p.group));
        calls.push_back(buf);
    }
    void Stop(const void*) override { calls.push_back("stop"); }
    void SetSourceVolume(const void*, float v) override {
        char buf[32];
        std::snprintf(buf, sizeof buf, "source %.2f", v);
        calls.push_back(buf);
    }
    void SetMasterVolume(float v) override {
        char buf[32];
        std::snprintf(buf, sizeof buf, "master %.2f", v);
        calls.push_back(buf);
    }
    void SetGroupVolume(AudioGroup g, float v) override {
        char buf[48];
        std::snprintf(buf, sizeof buf, "group %s %.2f", AudioGroupName(g), v);
        calls.push_back(buf);
    }
};

// Returns a shared clip that is const from then on; volume and length must therefore be chosen
// here.
ClipRef Clip(std::string name, float length, float volume = 1) {
    AudioClip c;
    c.name = std::move(name);
    c.length = length;
    c.volume = volume;
    return std::make_shared<const AudioClip>(std::move(c));
}

class AudioTest : public test::EngineTest {
  protected:
    AudioTest() {
        // Attaching a backend sends it the current master and group volumes, so the record is
        // cleared to let tests start from no calls.
        eng().audio().SetBackend(&backend);
        backend.calls.clear();
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            if (ev == "sound") sounds.push_back(fields);
        });
    }
    // The scene's teardown stops sources, so the engine goes before the backend it talks to.
    ~AudioTest() override { engine_.reset(); }
    /// A source configured while its object is inactive, so OnEnable sees the settings.
    AudioSource& Source(ClipRef clip, bool active = true) {
        // Adding the component to an active object would enable it before the clip is set. The
        // returned reference belongs to the engine's object, and with active false it is left
        // disabled for the caller to enable.
        GameObject& g = eng().CreateObject("Speaker");
        g.SetActive(false);
        auto& s = g.AddComponent<AudioSource>();
        s.clip = std::move(clip);
        if (active) g.SetActive(true);
        return s;
    }
    FakeBackend backend;
    std::vector<std::string> sounds;
};

// Assigning volume, mute or group directly sends nothing; the next play picks the values up. A
// second Play on a sounding source stops it first, while a one-shot does not and scales the
// volume: 0.8 * 0.5 = 0.400.
TEST_F(AudioTest, PlayTracesAndForwardsSourceVolumeAndGroup) {
    AudioSource& s = Source(Clip("GunShot", 0.2f, 0.5f));
    s.volume = 0.8f;
    s.Play();
    s.mute = true;
    s.Play();  // muted: still traced, forwarded silent
    s.mute = false;
    s.group = AudioGroup::Voices;
    s.PlayOneShot(Clip("Shell", 0.1f), 0.5f);
    EXPECT_EQ(sounds, (std::vector<std::string>{R"({"clip":"GunShot"})", R"({"clip":"GunShot"})",
                                                R"({"clip":"Shell"})"}));
    EXPECT_EQ(backend.calls,
              (std::vector<std::string>{"play GunShot 0.800 Effects", "stop", "play GunShot 0.000 Effects",
                                        "play Shell 0.400 Voices"}));
    EXPECT_EQ(s.clip->name, "GunShot") << "a one-shot leaves the clip alone";
}

// The setters, unlike plain field writes, reach a running sound. Muting sends 0 but keeps the
// stored volume, so unmuting sends 0.25 again.
TEST_F(AudioTest, VolumeChangesReachSoundsAlreadyPlaying) {
    AudioSource& music = Source(Clip("Beat", 4));
    music.loop = true;
    music.group = AudioGroup::Music;
    music.Play();
    music.SetVolume(0.25f);
    music.SetMute(true);
    music.SetMute(false);
    eng().audio().SetGroupVolume(AudioGroup::Music, 0.5f);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"play Beat 1.000 loop Music", "source 0.25",
                                                       "source 0.00", "source 0.25", "group Music 0.50"}));
    EXPECT_FLOAT_EQ(eng().audio().groupVolume(AudioGroup::Music), 0.5f);

    // A backend attached later starts from the volumes already set.
    FakeBackend late;
    eng().audio().SetBackend(&late);
    EXPECT_EQ(late.calls, (std::vector<std::string>{"master 1.00", "group Effects 1.00", "group Music 0.50",
                                                    "group Voices 1.00"}));
    // The late backend is a local that dies before the engine does, so the fixture's one has to be
    // put back or teardown would call through a dangling pointer.
    eng().audio().SetBackend(&backend);
}

TEST_F(AudioTest, ListenerVolumeIsClamped) {
    for (auto [in, out] : std::vector<std::pair<float, float>>{{1.5f, 1}, {-0.5f, 0}, {0.25f, 0.25f}}) {
        eng().audio().SetListenerVolume(in);
        EXPECT_FLOAT_EQ(eng().audio().listenerVolume(), out);
        eng().audio().SetGroupVolume(AudioGroup::Effects, in);
        EXPECT_FLOAT_EQ(eng().audio().groupVolume(AudioGroup::Effects), out);
    }
    // NaN compares false with everything and can slip through a simple clamp; it must end up as 0,
    // in the getter and at the backend alike.
    eng().audio().SetGroupVolume(AudioGroup::Voices, std::nanf(""));
    EXPECT_FLOAT_EQ(eng().audio().groupVolume(AudioGroup::Voices), 0);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"master 1.00", "group Effects 1.00", "master 0.00",
                                                       "group Effects 0.00", "master 0.25",
                                                       "group Effects 0.25", "group Voices 0.00"}));
}

// A refused play must leave no trace event and no backend call, not just report that it isn't
// playing.
TEST_F(AudioTest, NothingPlaysWithoutAClipOrOnAnInactiveSource) {
    AudioSource& none = Source(nullptr);
    none.Play();
    none.PlayOneShot(nullptr);
    EXPECT_FALSE(none.isPlaying());
    AudioSource& off = Source(Clip("Rev", 1), false);
    off.Play();
    EXPECT_FALSE(off.isPlaying());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(backend.calls.empty());
}

// Playing time is clip length divided by pitch, counted in scaled game time. Each part checks
// shortly before and shortly after the expected end, such as 0.45 s and 0.55 s for a half-second
// clip.
TEST_F(AudioTest, IsPlayingFollowsLengthPitchAndScaledTime) {
    AudioSource& s = Source(Clip("Crowd", 0.5f));
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    Run(0.45);
    EXPECT_TRUE(s.isPlaying());
    Run(0.1);
    EXPECT_FALSE(s.isPlaying());

    s.pitch = 2;  // twice as fast: a quarter second
    s.Play();
    Run(0.2);
    EXPECT_TRUE(s.isPlaying());
    Run(0.1);
    EXPECT_FALSE(s.isPlaying());

    s.pitch = 1;
    s.Play();
    eng().time().SetTimeScale(0);  // paused game time: the clip does not run out
    Run(2);
    EXPECT_TRUE(s.isPlaying());
    eng().time().SetTimeScale(1);
    Run(0.6);
    EXPECT_FALSE(s.isPlaying());

    // A one-shot counts as playing too, for the length of its own clip rather than that of the
    // source's.
    s.PlayOneShot(Clip("Blip", 0.3f));
    EXPECT_TRUE(s.isPlaying());
    Run(0.35);
    EXPECT_FALSE(s.isPlaying());
}

// Ten seconds is twenty times the clip length, so a loop does not expire by length. Stop and
// deactivating the object each send one stop to the backend.
TEST_F(AudioTest, LoopPlaysUntilStoppedAndDisableStops) {
    AudioSource& s = Source(Clip("Music", 0.5f));
    s.loop = true;
    s.Play();
    Run(10);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"play Music 1.000 loop Effects", "stop",
                                                       "play Music 1.000 loop Effects", "stop"}));
}

// Starts inactive so that the flag is set before the first enable. Two activations give two
// events, and the enabled copy adds a third.
TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    AudioSource& s = Source(Clip("Rev", 1), false);
    s.playOnAwake = true;
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().SetActive(false);
    s.gameObject().SetActive(true);
    EXPECT_EQ(sounds.size(), 2u);

    GameObject& copy = eng().Instantiate(s.gameObject());  // a copy of an active source wakes and plays
    EXPECT_TRUE(copy.GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(sounds.size(), 3u);
}

// Calls the operations by name through the registry, the way code without the C++ type at hand
// would. Stop adds no sound event, so the count stays at 1.
TEST_F(AudioTest, RegisteredOperationsPlayAndStop) {
    AudioSource& s = Source(Clip("Horn", 1));
    const TypeInfo* t = Registry::Instance().Find("AudioSource");
    ASSERT_NE(t, nullptr);
    t->FindOp("Play")->Call(s);
    EXPECT_TRUE(s.isPlaying());
    t->FindOp("Stop")->Call(s);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(sounds.size(), 1u);
}

/// Just enough of the content loader to read one field.
class FakeLoad : public LoadContext {
  public:
    explicit FakeLoad(Assets& a) : assets_(a) {}
    [[noreturn]] void Fail(const std::string& message) override { throw LoadError(message); }
    void Defer(std::function<void()> fn) override { deferred.push_back(std::move(fn)); }
    GameObject* ResolveObject(const nlohmann::json&) override { return nullptr; }
    Assets& assets() override { return assets_; }
    GameObject* currentObject() override { return nullptr; }
    // Stands for the moment when all content has been read. An exception from a queued function
    // passes straight through, and the queue is then not cleared.
    void RunDeferred() {
        for (auto& f : deferred) f();
        deferred.clear();
    }
    std::vector<std::function<void()>> deferred;

  private:
    // Borrowed, not owned: the Assets object must outlive this context.
    Assets& assets_;
};

TEST_F(AudioTest, ClipFieldResolvesByNameAfterEveryFileIsRead) {
    FakeLoad ctx(eng().assets());
    ClipRef c;
    // The name is looked up later, so the clip may be declared after the field that uses it. The
    // variable has to stay alive until RunDeferred, which fills it in.
    ReadValue(ctx, c, "Jump1");
    AudioClip declaredLater;
    declaredLater.name = "Jump1";
    eng().assets().AddClip(declaredLater);
    ctx.RunDeferred();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "Jump1");

    // Null needs no lookup and clears the field at once, before any deferred work runs.
    ReadValue(ctx, c, nullptr);
    EXPECT_FALSE(c);

    ReadValue(ctx, c, "Nope");
    try {
        ctx.RunDeferred();
        ADD_FAILURE() << "an unknown clip must fail";
    } catch (const LoadError& e) {
        EXPECT_STREQ(e.what(), "unknown clip 'Nope'");
    }
    // A value of the wrong type fails during the read itself, whereas an unknown name can fail
    // only once the deferred lookups run.
    EXPECT_THROW(ReadValue(ctx, c, 3), LoadError);
}

}  // namespace
}  // namespace zs
