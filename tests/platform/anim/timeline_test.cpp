/*
 * Runs a PlayableDirector over engine frames and checks when its signals fire and when its
 * activation tracks switch objects on and off. Signals are bindings to CallProbe operations, so
 * the firing order can be read from the shared call list as R:a, R:b and so on. Play, Pause, Stop,
 * SetTime and SetAsset steer playback between steps or from inside a signal. A frame is 1/120 s
 * long, so 60 of them make 0.5 s.
 */
#include "platform/anim/Timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimTestSupport.h"
#include "platform/time/Clock.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

using test::CallProbe;
using Calls = std::vector<std::string>;

class TimelineTest : public test::EngineTest {
  protected:
    void SetUp() override {
        CallProbe::Register();
        CallProbe::Calls().clear();
        CallProbe::Action() = nullptr;
        receiver = &eng().CreateObject("R");
        receiver->AddComponent<CallProbe>();
    }
    /// A 2 s director with signals at 0, 0.5 and 1.5 (authored out of order).
    PlayableDirector& Director() {
        GameObject& g = eng().CreateObject("TL");
        auto& d = g.AddComponent<PlayableDirector>();
        d.duration = 2;
        d.signals = {{1.5f, Bind("c")}, {0, Bind("a")}, {0.5f, Bind("b")}};
        return d;
    }
    Binding Bind(const char* arg) { return CallProbe::Bind(*receiver, arg); }
    const Calls& calls() { return CallProbe::Calls(); }

    GameObject* receiver = nullptr;
};

TEST_F(TimelineTest, SignalsFireOnceInTimeOrderOnTheFrameTheirTimeIsReached) {
    PlayableDirector& d = Director();
    eng().StepSeconds(1);
    EXPECT_TRUE(calls().empty());  // not playing
    d.Play();
    EXPECT_EQ(d.state(), PlayState::Playing);
    eng().Step();
    EXPECT_EQ(calls(), (Calls{"R:a"}));
    eng().StepFrames(58);  // 59 frames: just before 0.5 s
    EXPECT_EQ(calls(), (Calls{"R:a"}));
    eng().Step();
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b"}));
    EXPECT_NEAR(d.time(), 0.5f, 1e-5f);
    // Runs past the 2 s end. R:a does not come again, so a director whose wrap is left unset does
    // not loop.
    eng().StepSeconds(3);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "R:c"}));
}

TEST_F(TimelineTest, PauseFreezesAndResumeContinues) {
    PlayableDirector& d = Director();
    d.Play();
    eng().StepSeconds(0.25);
    d.Pause();
    EXPECT_EQ(d.state(), PlayState::Paused);
    const float t = d.time();
    eng().StepSeconds(2);
    EXPECT_FLOAT_EQ(d.time(), t);
    EXPECT_EQ(calls(), (Calls{"R:a"}));
    d.Play();  // from Paused: resumes, does not restart
    eng().StepSeconds(0.25);
    EXPECT_NEAR(d.time(), 0.5f, 1e-5f);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b"}));
}

TEST_F(TimelineTest, SetTimeSkipsTheSignalsInBetween) {
    PlayableDirector& d = Director();
    d.Play();
    eng().Step();
    d.SetTime(1.0f);
    // Starting from 1.0 s, this passes c at 1.5 s and then the 2 s end. b at 0.5 s was jumped over
    // and is not made up for.
    eng().StepSeconds(1.5);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:c"}));
    // Jumping back makes the later signals pending again.
    d.SetTime(0.25f);
    // No Play is needed, as the director is still playing at its end. Going from 0.25 to 0.75 s it
    // passes b, while a at 0 lies behind the new time.
    eng().StepSeconds(0.5);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:c", "R:b"}));
}

TEST_F(TimelineTest, StopRewindsAndPlayStartsOverWithTheSignalAtZero) {
    PlayableDirector& d = Director();
    d.Play();
    eng().StepSeconds(0.6);
    d.Stop();
    EXPECT_EQ(d.state(), PlayState::Stopped);
    EXPECT_EQ(d.time(), 0);
    eng().StepSeconds(1);
    d.Play();
    eng().Step();
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "R:a"}));
}

TEST_F(TimelineTest, ActivationTracksHoldObjectsActiveInsideTheirClips) {
    PlayableDirector& d = Director();
    GameObject& door = eng().CreateObject("Door");
    GameObject& lamp = eng().CreateObject("Lamp");
    lamp.SetActive(false);
    // The door is on in two clips of one track; the lamp in one.
    d.activationTracks = {{Ref<GameObject>(door), 0.5f, 1.0f},
                          {Ref<GameObject>(lamp), 0.25f, 1.5f},
                          {Ref<GameObject>(door), 1.25f, 1.5f}};
    d.Play();
    struct Probe {
        double at;
        bool door, lamp;
    } probes[] = {{0.1, false, false}, {0.3, false, true}, {0.6, true, true},
                  {1.1, false, true},  {1.3, true, true},  {1.6, false, false}};
    double now = 0;
    for (auto& p : probes) {
        // StepSeconds takes a length, not a point in time, so the loop steps by the difference.
        // The probe times lie between clip edges, where rounding cannot change the answer.
        eng().StepSeconds(p.at - now);
        now = p.at;
        // Clips on the same object count together: at 0.6 s the door is on through its first clip,
        // and its later clip, not yet begun, must not switch it off.
        EXPECT_EQ(door.activeSelf(), p.door) << p.at;
        EXPECT_EQ(lamp.activeSelf(), p.lamp) << p.at;
    }
    // Stopped: objects stay as the last evaluation left them.
    lamp.SetActive(true);
    d.Stop();
    eng().StepSeconds(0.5);
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(TimelineTest, AssetSwitchPlaysTheOtherTrackSet) {
    PlayableDirector& d = Director();
    GameObject& star = eng().CreateObject("Star");
    star.SetActive(false);
    d.assets = {{"TwoStars", 1.0f, {{Ref<GameObject>(star), 0.2f, 5}}, {{0.4f, Bind("two")}}},
                {"OneStar", 1.0f, {}, {{0.1f, Bind("one")}}}};
    d.Play();
    eng().StepSeconds(0.1);
    // Switching stops playback, so the new tracks wait for a Play, which starts them at 0. By 0.5
    // s the star's clip from 0.2 s and the signal at 0.4 s have both been reached.
    d.SetAsset("TwoStars");
    EXPECT_EQ(d.state(), PlayState::Stopped);
    EXPECT_EQ(d.assetName(), "TwoStars");
    EXPECT_FLOAT_EQ(d.currentDuration(), 1.0f);
    d.Play();
    eng().StepSeconds(0.5);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:two"}));
    EXPECT_TRUE(star.activeSelf());

    d.SetAsset("Nope");
    EXPECT_TRUE(eng().log().Contains("no timeline asset 'Nope'"));
    EXPECT_EQ(d.assetName(), "TwoStars");
    EXPECT_EQ(d.state(), PlayState::Playing);  // an unknown name changes nothing

    d.SetAsset("");  // back to the director's own tracks
    d.Play();
    eng().Step();
    EXPECT_EQ(calls().back(), "R:a");
}

TEST_F(TimelineTest, TimeScaleZeroFreezesPlayback) {
    PlayableDirector& d = Director();
    d.Play();
    eng().StepSeconds(0.25);
    eng().time().SetTimeScale(0);
    eng().StepSeconds(3);
    EXPECT_NEAR(d.time(), 0.25f, 1e-5f);
    EXPECT_EQ(calls(), (Calls{"R:a"}));
    eng().time().SetTimeScale(0.5);
    // At half scale 0.5 s adds 0.25 s of director time, which takes it from 0.25 s to b at 0.5 s.
    eng().StepSeconds(0.5);
    EXPECT_NEAR(d.time(), 0.5f, 1e-5f);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b"}));
}

TEST_F(TimelineTest, WrapModesAtTheEnd) {
    {
        PlayableDirector& d = Director();
        d.wrap = WrapMode::Hold;
        d.Play();
        eng().StepSeconds(3);
        EXPECT_EQ(d.state(), PlayState::Playing);
        EXPECT_FLOAT_EQ(d.time(), 2);
        EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "R:c"}));
    }
    // The call list is shared, and the director above is still Playing in the same engine. Held at
    // its end it adds no calls, so clearing the list is enough to separate the cases.
    CallProbe::Calls().clear();
    {
        PlayableDirector& d = Director();
        d.wrap = WrapMode::None;
        d.Play();
        eng().StepSeconds(3);
        EXPECT_EQ(d.state(), PlayState::Stopped);
        EXPECT_EQ(d.time(), 0);
        EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "R:c"}));
    }
    CallProbe::Calls().clear();
    {
        PlayableDirector& d = Director();
        d.wrap = WrapMode::Loop;
        d.Play();
        // 4.75 s is two rounds of 2 s plus 0.75 s: a, b and c twice, then a and b. The signal at 0
        // fires again after each wrap.
        eng().StepSeconds(4.75);
        EXPECT_EQ(d.state(), PlayState::Playing);
        EXPECT_NEAR(d.time(), 0.75f, 1e-4f);
        EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "R:c", "R:a", "R:b", "R:c", "R:a", "R:b"}));
    }
}

TEST_F(TimelineTest, UnsetDurationLastsUntilTheLastSignalOrClip) {
    PlayableDirector& d = Director();
    // Zero means unset: the length becomes the later of the last signal, 1.5 s, and the last clip
    // end, 1.75 s.
    d.duration = 0;
    d.wrap = WrapMode::None;
    GameObject& prop = eng().CreateObject("Prop");
    d.activationTracks = {{Ref<GameObject>(prop), 0, 1.75f}};
    EXPECT_FLOAT_EQ(d.currentDuration(), 1.75f);
    d.Play();
    eng().StepSeconds(1.7);
    EXPECT_EQ(d.state(), PlayState::Playing);
    eng().StepSeconds(0.1);
    EXPECT_EQ(d.state(), PlayState::Stopped);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "R:c"}));
    // The tracks are still evaluated at the end before the director stops, so the prop does not
    // stay on after its clip.
    EXPECT_FALSE(prop.activeSelf());
}

TEST_F(TimelineTest, SignalMayDestroyTheDirectorsOwnObject) {
    PlayableDirector& d = Director();
    d.gameObject().AddComponent<CallProbe>();
    // Signals with equal times fire in the order they were added: b, then this one, then after.
    d.signals.push_back({0.5f, CallProbe::BindRun(d.gameObject())});
    d.signals.push_back({0.5f, Bind("after")});  // same frame, after the destroy
    // The director has to get through the rest of this frame's signals although one of them
    // destroyed its object. c at 1.5 s then no longer fires.
    CallProbe::Action() = [](CallProbe& p) { zs::Destroy(p.gameObject()); };
    Ref<GameObject> handle(d.gameObject());
    d.Play();
    eng().StepSeconds(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls(), (Calls{"R:a", "R:b", "TL:run", "R:after"}));
    eng().StepSeconds(2);
    EXPECT_EQ(calls().size(), 4u);
}

TEST_F(TimelineTest, SignalThatStopsOrSwitchesTheDirectorEndsThatFrameSignals) {
    PlayableDirector& d = Director();
    d.assets = {{"Other", 1, {}, {{0, Bind("other")}}}};
    d.gameObject().AddComponent<CallProbe>();
    // Unlike the destroyed director above, one that is switched must drop the rest of its old
    // list: the second signal at 0.5 s belongs to tracks no longer playing.
    d.signals = {{0.5f, CallProbe::BindRun(d.gameObject())}, {0.5f, Bind("never")}};
    CallProbe::Action() = [&](CallProbe&) {
        d.SetAsset("Other");
        // Needed because SetAsset leaves the director stopped. The new asset's signal at 0 then
        // fires within the 0.1 s that remain.
        d.Play();
    };
    d.Play();
    eng().StepSeconds(0.6);
    EXPECT_EQ(calls(), (Calls{"TL:run", "R:other"}));
}

TEST_F(TimelineTest, PlayOnAwakePlaysOnEnableAndDisablingStops) {
    GameObject& g = eng().CreateObject("TL");
    // Kept off while the fields are filled in, so that enabling the object finds playOnAwake
    // already set.
    g.SetActive(false);
    auto& d = g.AddComponent<PlayableDirector>();
    d.playOnAwake = true;
    d.duration = 1;
    d.signals = {{0, Bind("start")}};
    g.SetActive(true);
    EXPECT_EQ(d.state(), PlayState::Playing);
    eng().StepSeconds(0.5);
    g.SetActive(false);
    EXPECT_EQ(d.state(), PlayState::Stopped);
    g.SetActive(true);
    eng().Step();
    EXPECT_EQ(calls(), (Calls{"R:start", "R:start"}));
}

TEST_F(TimelineTest, TemplateCopiesPointTheirTracksIntoTheCopy) {
    auto tmpl = std::make_unique<GameObject>("Cutscene");
    GameObject& door = tmpl->CreateChild("Door");
    door.Attach(std::make_unique<CallProbe>());
    auto& d = static_cast<PlayableDirector&>(tmpl->Attach(std::make_unique<PlayableDirector>()));
    test::TestLoadContext ctx(eng(), *tmpl);
    ctx.Load(d, nlohmann::json::parse(R"({
        "playOnAwake": true, "duration": 1, "wrap": "Hold",
        "activationTracks": [{"target": {"ref": "Door"}, "start": 0.5, "end": 1}],
        "signals": [{"time": 0.25, "binding": {"component": "CallProbe", "op": "Hit", "arg": "x", "target": {"ref": "Door"}}}],
        "assets": [{"name": "Alt", "duration": 2, "signals": []}]
    })"));
    ASSERT_EQ(d.activationTracks.size(), 1u);
    EXPECT_EQ(d.activationTracks[0].target.get(), &door);

    // Instantiate maps references inside the template to the matching objects of the copy.
    // Otherwise the copy would switch and call the template's door.
    GameObject& copy = eng().Instantiate(*tmpl);
    auto& live = *copy.GetComponent<PlayableDirector>();
    GameObject* liveDoor = &copy.transform().Find("Door")->gameObject();
    EXPECT_EQ(live.activationTracks[0].target.get(), liveDoor);
    EXPECT_EQ(live.signals[0].binding.target.get(), liveDoor);
    // playOnAwake starts the copy without a Play call. At 0.3 s the signal at 0.25 s is past, but
    // the clip from 0.5 s has not begun; at 0.6 s it has.
    eng().StepSeconds(0.3);
    EXPECT_EQ(calls(), (Calls{"Door:x"}));
    EXPECT_FALSE(liveDoor->activeSelf());
    EXPECT_TRUE(door.activeSelf());  // the template is untouched
    eng().StepSeconds(0.3);
    EXPECT_TRUE(liveDoor->activeSelf());

    struct Bad {
        const char* json;
        const char* message;
    } bad[] = {
        {R"({"wrap": "Forever"})", "expected one of: Hold, Loop, None"},
        {R"({"signals": [{"time": 1}]})", "a signal needs 'binding'"},
        {R"({"signals": [{"time": 1, "binding": {"component": "CallProbe", "op": "Nope"}}]})",
         "has no operation 'Nope'"},
        {R"({"activationTracks": [{"target": {"ref": "Door"}, "start": 1, "end": 0.5}]})",
         "must not end before it starts"},
        {R"({"activationTracks": [{"target": {"ref": "Nowhere"}, "start": 0, "end": 1}]})",
         "no object 'Nowhere'"},
        {R"({"assets": [{"name": "A", "tracks": []}]})", "unknown key 'tracks' in a timeline asset"},
    };
    for (auto& b : bad) {
        auto t = std::make_unique<GameObject>("T");
        // Lets the Door reference resolve, so that the reversed clip is what fails in that record;
        // Nowhere fails in the lookup itself.
        t->CreateChild("Door");
        auto& dd = static_cast<PlayableDirector&>(t->Attach(std::make_unique<PlayableDirector>()));
        test::TestLoadContext c(eng(), *t);
        try {
            c.Load(dd, nlohmann::json::parse(b.json));
            ADD_FAILURE() << "loaded " << b.json;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zs
