/*
 * Plays named animations on the numbered tracks of a SkeletonAnimation and checks time, looping,
 * events and content loading. SetUp builds a car with three animations and a listener that notes
 * event names, while CallProbe notes the calls made through bindings. A test starts an animation,
 * steps the engine past known event times and compares these records, or reads the TrackEntry that
 * SetAnimation returned.
 */
#include "platform/anim/Skeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimTestSupport.h"
#include "platform/time/Clock.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

using test::CallProbe;
using Names = std::vector<std::string>;

class SkeletonTest : public test::EngineTest {
  protected:
    void SetUp() override {
        CallProbe::Register();
        CallProbe::Calls().clear();
        CallProbe::Action() = nullptr;
        car = &eng().CreateObject("LowRider");
        car->AddComponent<CallProbe>();
        skel = &car->AddComponent<SkeletonAnimation>();
        // The first event has both a name and a binding, the others just a name, so the two ways
        // an event is delivered can be told apart.
        skel->animations = {
            {"WheelieBounce",
             1.0f,
             {{0.4f, "carBounce", CallProbe::Bind(*car, "bounce")}, {0.9f, "rollFastTrigger", {}}}},
            {"RollFast", 0.5f, {{0.25f, "tick", {}}}},
            {"Idle", 2.0f, {}},
        };
        skel->AddListener([this](const std::string& e) { events.push_back(e); });
    }
    GameObject* car = nullptr;
    SkeletonAnimation* skel = nullptr;
    Names events;
};

TEST_F(SkeletonTest, TrackEntryAdvancesWithItsTimeScale) {
    TrackEntry& e = skel->SetAnimation(1, "Idle", true);
    EXPECT_EQ(e.name, "Idle");
    EXPECT_TRUE(e.loop);
    EXPECT_FLOAT_EQ(e.timeScale, 1);
    e.timeScale = 0.2f;
    eng().StepSeconds(1);
    EXPECT_NEAR(e.time, 0.2f, 1e-4f);
    EXPECT_EQ(skel->GetCurrent(1), &e);
    EXPECT_EQ(skel->GetCurrent(0)->name, "");  // lower tracks exist but are empty
    EXPECT_EQ(skel->GetCurrent(2), nullptr);

    skel->timeScale = 2;
    // This second adds 0.2 to the 0.2 already there. StepSeconds counts unscaled time, so the
    // clock's scale still takes effect.
    eng().time().SetTimeScale(0.5);
    eng().StepSeconds(1);
    EXPECT_NEAR(e.time, 0.4f, 1e-4f);  // 1 s × 0.5 × 2 × 0.2
}

TEST_F(SkeletonTest, EventsReachListenersAndBindings) {
    TrackEntry& e = skel->SetAnimation(0, "WheelieBounce", false);
    eng().StepSeconds(0.5);
    EXPECT_EQ(events, (Names{"carBounce"}));
    EXPECT_EQ(CallProbe::Calls(), (Names{"LowRider:bounce"}));
    // Reaches 1.5 s, past the event at 0.9 s and the 1 s duration; the finished entry can still be
    // read.
    eng().StepSeconds(1);
    EXPECT_EQ(events, (Names{"carBounce", "rollFastTrigger"}));
    EXPECT_TRUE(e.IsComplete());
    eng().StepSeconds(1);
    EXPECT_EQ(events.size(), 2u);  // a one-shot fires each event once
}

TEST_F(SkeletonTest, LoopingAnimationFiresItsEventsEveryCycle) {
    skel->SetAnimation(0, "RollFast", true);
    // The loop is 0.5 s long, so tick falls at 0.25, 0.75 and 1.25 s.
    eng().StepSeconds(1.3);
    EXPECT_EQ(events, (Names{"tick", "tick", "tick"}));
}

TEST_F(SkeletonTest, ListenerCanSwitchTheTrackFromAnEvent) {
    // As a car does: the trigger event switches track 0 to the looping roll.
    skel->AddListener([this](const std::string& e) {
        if (e == "rollFastTrigger") skel->SetAnimation(0, "RollFast", true);
    });
    skel->SetAnimation(0, "WheelieBounce", false);
    // The switch comes at 0.9 s, from inside the event delivery of the entry being replaced, so
    // RollFast has run about 0.1 s here. Another 0.25 s takes it past its tick at 0.25 s, while
    // the next one at 0.75 s is not yet due.
    eng().StepSeconds(1.0);
    TrackEntry* e = skel->GetCurrent(0);
    EXPECT_EQ(e->name, "RollFast");
    EXPECT_TRUE(e->loop);
    eng().StepSeconds(0.25);
    EXPECT_EQ(events, (Names{"carBounce", "rollFastTrigger", "tick"}));
}

TEST_F(SkeletonTest, UnknownAnimationLogsAndChangesNothing) {
    TrackEntry& e = skel->SetAnimation(0, "RollFast", true);
    eng().StepSeconds(0.1);
    // For an unknown name the call hands back the track's current entry, and its loop argument is
    // ignored too: e goes on looping from 0.1 s.
    TrackEntry& same = skel->SetAnimation(0, "Rolling", false);
    EXPECT_EQ(&same, &e);
    EXPECT_EQ(e.name, "RollFast");
    EXPECT_TRUE(e.loop);
    EXPECT_NEAR(e.time, 0.1f, 1e-4f);
    EXPECT_TRUE(eng().log().Contains("no animation 'Rolling'"));
}

TEST_F(SkeletonTest, StartingAnimationAndContent) {
    auto tmpl = std::make_unique<GameObject>("BoomBox");
    auto& s = static_cast<SkeletonAnimation&>(tmpl->Attach(std::make_unique<SkeletonAnimation>()));
    test::TestLoadContext ctx(eng(), *tmpl);
    ctx.Load(s, nlohmann::json::parse(R"({
        "animations": [{"name": "menuDrop", "duration": 0.5, "events": [{"time": 0.1, "name": "land"}]},
                       {"name": "CassettePlay", "duration": 1}],
        "startingAnimation": "CassettePlay"
    })"));
    GameObject& box = eng().Instantiate(*tmpl);
    auto& live = *box.GetComponent<SkeletonAnimation>();
    // After the first step the starting animation is on track 0 and looping, without a
    // SetAnimation call.
    eng().Step();
    ASSERT_NE(live.GetCurrent(0), nullptr);
    EXPECT_EQ(live.GetCurrent(0)->name, "CassettePlay");
    EXPECT_TRUE(live.GetCurrent(0)->loop);

    // One record each for a missing key, an unknown key and a value out of range. length is a key
    // of animator states; animations here use duration.
    struct Bad {
        const char* json;
        const char* message;
    } bad[] = {
        {R"({"animations": [{"name": "a", "events": [{"time": 0}]}]})", "a skeleton event needs 'name'"},
        {R"({"animations": [{"name": "a", "length": 1}]})", "unknown key 'length' in an animation"},
        {R"({"animations": [{"name": "a", "duration": -1}]})", "must not be negative"},
    };
    for (auto& b : bad) {
        auto t = std::make_unique<GameObject>("T");
        auto& sk = static_cast<SkeletonAnimation&>(t->Attach(std::make_unique<SkeletonAnimation>()));
        test::TestLoadContext c(eng(), *t);
        try {
            c.Load(sk, nlohmann::json::parse(b.json));
            ADD_FAILURE() << "loaded " << b.json;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zs
