/*
 * Steps an Animator through engine frames and checks the state, state time, blend weight, events
 * and log text it reports. The tests fill in the public states and transitions, or load them from
 * JSON, then set parameters and step: a parameter takes effect on the next step, while Play and
 * CrossFade change the state at once. Calls made by event bindings land in the CallProbe list,
 * which the tests share and SetUp empties.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimTestSupport.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

using test::CallProbe;

class AnimatorTest : public test::EngineTest {
  protected:
    // Calls() and Action() are function-local statics, so they outlive a test. Without the reset a
    // test would see the calls of the one before, and an old action could still hold references to
    // that test's locals.
    void SetUp() override {
        CallProbe::Register();
        CallProbe::Calls().clear();
        CallProbe::Action() = nullptr;
    }
    Animator& Make(GameObject& g) { return g.AddComponent<Animator>(); }

    /// Idle <-> Run on a flag, Any -> Hit on a trigger, Hit -> Idle when it ends.
    Animator& Machine(GameObject& g) {
        Animator& a = Make(g);
        // With no default state set, the machine starts in the first one listed. The numbers are
        // lengths in seconds.
        a.states = {{"Idle", 1, true, {}}, {"Run", 0.5f, true, {}}, {"Hit", 0.25f, false, {}}};
        AnimatorTransition toRun{"Idle", "Run", {{"Run", AnimatorCondition::Mode::True, 0}}};
        AnimatorTransition toIdle{"Run", "Idle", {{"Run", AnimatorCondition::Mode::False, 0}}};
        AnimatorTransition hit{"Any", "Hit", {{"Hit", AnimatorCondition::Mode::Trigger, 0}}};
        AnimatorTransition back{"Hit", "Idle", {}};
        // Counted in lengths of the state, not in seconds: Hit lasts 0.25 s, so 1 means it leaves
        // after 0.25 s. With no conditions, nothing else holds the transition back.
        back.exitTime = 1;
        // The list takes copies, so exitTime has to be set before this line. Index 3 is Hit ->
        // Idle, which a test below changes.
        a.transitions = {toRun, toIdle, hit, back};
        return a;
    }
};

TEST_F(AnimatorTest, ParametersReadBackAndDefaultToZero) {
    GameObject& g = eng().CreateObject("Fig");
    Animator& a = Make(g);
    EXPECT_FALSE(a.GetBool("Ready"));
    EXPECT_EQ(a.GetInteger("Dead"), 0);
    EXPECT_EQ(a.GetFloat("Speed"), 0);
    a.SetBool("Ready", true);
    a.SetInteger("Dead", 2);
    a.SetFloat("Speed", 1.5f);
    a.SetTrigger("Slash");
    EXPECT_TRUE(a.GetBool("Ready"));
    EXPECT_EQ(a.GetInteger("Dead"), 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(a.GetTrigger("Slash"));
    a.ResetTrigger("Slash");
    EXPECT_FALSE(a.GetTrigger("Slash"));
    // A trigger nothing listens to stays set.
    a.SetTrigger("Jab");
    eng().StepFrames(5);
    EXPECT_TRUE(a.GetTrigger("Jab"));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndConsumeTriggers) {
    GameObject& g = eng().CreateObject("Fig");
    Animator& a = Machine(g);
    eng().Step();
    EXPECT_EQ(a.currentState(), "Idle");
    a.SetBool("Run", true);
    eng().Step();
    EXPECT_EQ(a.currentState(), "Run");
    a.SetTrigger("Hit");
    eng().Step();
    EXPECT_EQ(a.currentState(), "Hit");
    EXPECT_FALSE(a.GetTrigger("Hit"));
    // Hit leaves for Idle at its end; with Run still set, Idle then moves on to Run.
    eng().StepSeconds(0.2);
    EXPECT_EQ(a.currentState(), "Hit");
    // Together with the 0.2 s above this is 0.25 s, Hit's full length. One transition is taken per
    // frame, so Idle can be seen for a frame although Run is still true.
    eng().StepSeconds(0.05);
    EXPECT_EQ(a.currentState(), "Idle");
    eng().Step();
    EXPECT_EQ(a.currentState(), "Run");
    a.SetBool("Run", false);
    eng().Step();
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimatorTest, AnyTransitionDoesNotReenterItsOwnState) {
    GameObject& g = eng().CreateObject("Fig");
    Animator& a = Machine(g);
    a.transitions[3].exitTime = 100;  // stay in Hit
    a.SetTrigger("Hit");
    eng().StepSeconds(0.1);
    EXPECT_EQ(a.currentState(), "Hit");
    // Taken before the second trigger: entering Hit again would start the state time from zero,
    // and the comparison below would fail.
    const float t = a.stateTime();
    a.SetTrigger("Hit");
    eng().Step();
    EXPECT_EQ(a.currentState(), "Hit");
    EXPECT_GT(a.stateTime(), t);       // not restarted
    EXPECT_TRUE(a.GetTrigger("Hit"));  // and not consumed
}

TEST_F(AnimatorTest, NumericConditions) {
    // value is the condition's threshold, param the parameter set on the animator. Greater and
    // Less are strict: 1 is not greater than 1.
    struct Case {
        AnimatorCondition::Mode mode;
        float value;
        int param;
        bool taken;
    } cases[] = {
        {AnimatorCondition::Mode::Equals, 2, 2, true},  {AnimatorCondition::Mode::Equals, 2, 3, false},
        {AnimatorCondition::Mode::Greater, 0, 1, true}, {AnimatorCondition::Mode::Greater, 1, 1, false},
        {AnimatorCondition::Mode::Less, 1, 0, true},    {AnimatorCondition::Mode::Less, 0, 0, false},
    };
    for (auto& c : cases) {
        GameObject& g = eng().CreateObject("Fig");
        Animator& a = Make(g);
        a.states = {{"A", 1, true, {}}, {"B", 1, true, {}}};
        a.transitions = {{"A", "B", {{"Dead", c.mode, c.value}}}};
        a.SetInteger("Dead", c.param);
        eng().Step();
        EXPECT_EQ(a.currentState(), c.taken ? "B" : "A")
            << static_cast<int>(c.mode) << " " << c.value << " " << c.param;
    }
}

TEST_F(AnimatorTest, EventsFireWhenTimeCrossesThemOnEveryLoop) {
    GameObject& g = eng().CreateObject("Fig");
    Animator& a = Make(g);
    a.states = {{"Walk",
                 0.5f,
                 true,
                 {{0, "", CallProbe::Bind(g, "step0")}, {0.25f, "foot", CallProbe::Bind(g, "step1")}}}};
    g.AddComponent<CallProbe>();
    std::vector<std::string> names;
    a.AddListener([&](const std::string& e) { names.push_back(e); });
    eng().StepSeconds(1.2);  // 2.4 cycles
    // step0 falls at 0, 0.5 and 1.0 s, step1 at 0.25 and 0.75 s; the next step1 would come at 1.25
    // s. The event at 0 also fires in the first cycle, not just after a wrap.
    EXPECT_EQ(CallProbe::Calls(),
              (std::vector<std::string>{"Fig:step0", "Fig:step1", "Fig:step0", "Fig:step1", "Fig:step0"}));
    EXPECT_EQ(names, (std::vector<std::string>{"foot", "foot"}));
}

TEST_F(AnimatorTest, EventAtTheEndOfAOneShotStateFiresOnce) {
    GameObject& g = eng().CreateObject("Fig");
    g.AddComponent<CallProbe>();
    Animator& a = Make(g);
    a.states = {{"Die", 0.5f, false, {{0.5f, "", CallProbe::Bind(g, "end")}}}};
    // A one-shot state stays current after its end and its time runs on, here to about 2 s,
    // without firing the event at 0.5 s again.
    eng().StepSeconds(2);
    EXPECT_EQ(CallProbe::Calls(), (std::vector<std::string>{"Fig:end"}));
    EXPECT_GT(a.stateTime(), 1.9f);
}

TEST_F(AnimatorTest, EventThatChangesStateStopsTheOldStatesEvents) {
    GameObject& g = eng().CreateObject("Fig");
    g.AddComponent<CallProbe>();
    Animator& a = Make(g);
    // Both events are at 0.1 s, so they fall due in the same frame. The first switches to B, and
    // the second must then be dropped because A is no longer current.
    a.states = {{"A", 1, true, {{0.1f, "", CallProbe::BindRun(g)}, {0.1f, "", CallProbe::Bind(g, "late")}}},
                {"B", 1, true, {}}};
    CallProbe::Action() = [&](CallProbe&) { a.Play("B"); };
    eng().StepSeconds(0.5);
    EXPECT_EQ(CallProbe::Calls(), (std::vector<std::string>{"Fig:run"}));
    EXPECT_EQ(a.currentState(), "B");
}

TEST_F(AnimatorTest, PlayAndCrossFade) {
    GameObject& g = eng().CreateObject("Fig");
    Animator& a = Machine(g);
    eng().Step();
    a.Play("Nope");
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_TRUE(eng().log().Contains("no state 'Nope'"));
    // Keeps the machine in Run during the fade; with the flag false, Run -> Idle would be taken on
    // the next step.
    a.SetBool("Run", true);
    a.CrossFade("Run", 0.5f);  // half of Idle's 1 s
    // The target becomes current at once, while Idle stays the previous state until the weight
    // reaches 1. After 0.25 s the weight is 0.25 / 0.5 = 0.5; after 0.55 s the fade is over.
    EXPECT_EQ(a.currentState(), "Run");
    EXPECT_EQ(a.previousState(), "Idle");
    EXPECT_FLOAT_EQ(a.blendWeight(), 0);
    eng().StepSeconds(0.25);
    EXPECT_NEAR(a.blendWeight(), 0.5f, 0.02f);
    eng().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(a.blendWeight(), 1);
    EXPECT_EQ(a.previousState(), "");
    EXPECT_FLOAT_EQ(a.StateLength("Run"), 0.5f);

    // Without authored states any name is a state.
    GameObject& h = eng().CreateObject("Free");
    Animator& free = Make(h);
    free.Play("UseSupply");
    EXPECT_EQ(free.currentState(), "UseSupply");
}

TEST_F(AnimatorTest, DisablingForgetsStateUnlessAskedToKeepIt) {
    for (bool keep : {false, true}) {
        GameObject& g = eng().CreateObject("Fig");
        Animator& a = Machine(g);
        a.keepStateOnDisable = keep;
        a.SetBool("Run", true);
        eng().Step();
        ASSERT_EQ(a.currentState(), "Run");
        g.SetActive(false);
        g.SetActive(true);
        // Checked before the next step: the parameters are already gone when keepStateOnDisable is
        // false. The machine then starts over in Idle, while the kept one is still in Run.
        EXPECT_EQ(a.GetBool("Run"), keep);
        eng().Step();
        EXPECT_EQ(a.currentState(), keep ? "Run" : "Idle");
    }
}

TEST_F(AnimatorTest, SpeedScalesStateTime) {
    GameObject& g = eng().CreateObject("Fig");
    Animator& a = Machine(g);
    a.speed = 2;
    eng().StepSeconds(0.5);
    EXPECT_NEAR(a.stateTime(), 1.0f, 0.02f);
    EXPECT_NEAR(a.normalizedTime(), 1.0f, 0.02f);
}

TEST_F(AnimatorTest, LoadsFromContentAndRejectsBadRecords) {
    auto tmpl = std::make_unique<GameObject>("Zombie");
    Animator& a = static_cast<Animator&>(tmpl->Attach(std::make_unique<Animator>()));
    test::TestLoadContext ctx(eng(), *tmpl);
    ctx.Load(a, nlohmann::json::parse(R"({
        "defaultState": "Stand",
        "states": [{"name": "Stand", "length": 1}, {"name": "Slash", "length": 0.3, "loop": false,
                    "events": [{"time": 0.1, "name": "hit"}]}],
        "transitions": [{"from": "Any", "to": "Slash", "conditions": [{"param": "Slash", "mode": "trigger"}]},
                        {"from": "Slash", "to": "Stand", "exitTime": 1, "duration": 0.1}]
    })"));
    ASSERT_EQ(a.states.size(), 2u);
    EXPECT_FALSE(a.states[1].loop);
    EXPECT_EQ(a.states[1].events[0].name, "hit");
    EXPECT_EQ(a.transitions[0].conditions[0].mode, AnimatorCondition::Mode::Trigger);
    EXPECT_FLOAT_EQ(a.transitions[1].exitTime, 1);

    GameObject& z = eng().Instantiate(*tmpl);
    Animator& live = *z.GetComponent<Animator>();
    int hits = 0;
    live.AddListener([&](const std::string& e) { hits += e == "hit"; });
    eng().Step();
    EXPECT_EQ(live.currentState(), "Stand");
    live.SetTrigger("Slash");
    // Slash begins on the first of these frames and passes its event at 0.1 s. Its end at 0.3 s
    // falls within the next 0.3 s, where exitTime 1 takes it back to Stand.
    eng().StepSeconds(0.2);
    EXPECT_EQ(live.currentState(), "Slash");
    EXPECT_EQ(hits, 1);
    eng().StepSeconds(0.3);
    EXPECT_EQ(live.currentState(), "Stand");

    // message is just a part of the expected error text, because the load context puts the file
    // and field name in front of it.
    struct Bad {
        const char* json;
        const char* message;
    } bad[] = {
        {R"({"states": [{"name": "A", "lenght": 1}]})", "unknown key 'lenght' in a state"},
        {R"({"states": [{"length": 1}]})", "a state needs 'name'"},
        {R"({"states": [{"name": "A", "loop": 1}]})", "expected true or false"},
        {R"({"transitions": [{"from": "A", "to": "B", "conditions": [{"param": "x", "mode": "maybe"}]}]})",
         "unknown condition mode 'maybe'"},
        {R"({"states": [{"name": "A", "events": [{"name": "e"}]}]})", "an animation event needs 'time'"},
        {R"({"transitions": [{"from": "A"}]})", "a transition needs 'to'"},
    };
    for (auto& b : bad) {
        // A failed load throws midway and can leave the component half filled and deferred work
        // unrun, so each record gets its own object and context.
        auto t = std::make_unique<GameObject>("T");
        Animator& an = static_cast<Animator&>(t->Attach(std::make_unique<Animator>()));
        test::TestLoadContext c(eng(), *t);
        try {
            c.Load(an, nlohmann::json::parse(b.json));
            ADD_FAILURE() << "loaded " << b.json;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zs
