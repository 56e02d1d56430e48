/*
 * Feeds JSON text to ContentLoader and reads the results back through the engine: templates,
 * scenes, clips, layers, collision rules and buttons. The two component types defined here give
 * the loader fields, references and operations to fill in, and they must be in the Registry before
 * content that names them is loaded. Loading only fills the asset tables; live objects appear once
 * a test calls Instantiate or InstantiateScenes. Refused content surfaces as a LoadError whose
 * text has the form "file: path: problem", which the tests compare through ErrorOf or their own
 * catch blocks. Tests that need a clean engine replace engine_, which ends the life of whatever
 * the old engine owned.
 */
#include "platform/content/Loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/Binding.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/VirtualButtons.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

// Calm is the probe's default, so the robot template uses Angry: a load that skipped the field
// would leave Calm and be noticed.
enum class Mood { Calm, Angry };

// A second component type, needed so that a reference can ask for a component other than the probe
// that holds it. The value field tells one instance from another.
class LoaderOther : public ComponentT<LoaderOther> {
  public:
    int value = 0;
};

// Carries one field for each kind of value the tests load: numbers, flag, text, vector, colour,
// enum, object and component references, a list of references and a binding. The counters further
// down are not registered as fields, so only running code changes them, never JSON.
class LoaderProbe : public ComponentT<LoaderProbe> {
  public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string label;
    Vec2 offset;
    Color tint;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    // Written in JSON exactly like target, but typed to a component: the loader has to look up a
    // LoaderOther on the named object, and refuses the content if that object has none.
    Ref<LoaderOther> other;
    std::vector<Ref<GameObject>> targets;
    // Filled from a component name, an operation name, an optional target and an argument. Invoke
    // then runs the operation with the stored argument.
    Binding onHit;

    // Tells live objects from templates: it stays 0 on a loaded template and is 1 after a scene is
    // instantiated.
    int awakes = 0;
    int pokes = 0;
    void Awake() override { ++awakes; }
    // Adds the argument rather than counting calls, so one check covers both the call and the
    // value passed: a single call with 3 leaves pokes at 3.
    void Poke(int n) { pokes += n; }
    float pushed = 0;
    // Mixes an int and a float parameter so that each element of an argument pair has its own
    // type. Multiplying them shows that both arrived: 3 and 1.5 give 4.5.
    void Push(int times, float by) { pushed += static_cast<float>(times) * by; }
};

// The Registry is reached through a single Instance, while the fixture's constructor runs anew for
// every test. The static flag therefore lets the registration happen once per process.
void RegisterLoaderTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::Instance();
    r.Add<LoaderOther>("LoaderOther").Field("value", &LoaderOther::value);
    // The strings given here are the keys and names that JSON content uses, and they also appear
    // in error messages. Renaming one means changing the JSON and the expected errors below. The
    // order of the enum pairs matters too, since the message for a bad mood lists "Calm, Angry".
    r.Add<LoaderProbe>("LoaderProbe")
        .Field("count", &LoaderProbe::count)
        .Field("speed", &LoaderProbe::speed)
        .Field("on", &LoaderProbe::on)
        .Field("label", &LoaderProbe::label)
        .Field("offset", &LoaderProbe::offset)
        .Field("tint", &LoaderProbe::tint)
        .Enum("mood", &LoaderProbe::mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
        .Field("target", &LoaderProbe::target)
        .Field("other", &LoaderProbe::other)
        .Field("targets", &LoaderProbe::targets)
        .Field("onHit", &LoaderProbe::onHit)
        .Op("Poke", &LoaderProbe::Poke)
        .Op("Push", &LoaderProbe::Push);
}

// A template with a two-level child chain; every reference kind points somewhere in it.
const char* kRobot = R"({
  // comments are allowed
  "layers": {"add": ["LoaderLayer"]},
  "templates": [
    {"name": "Robot", "tag": "Enemy", "layer": "LoaderLayer", "active": false,
     "position": [1, 2], "rotation": 30, "scale": [-1, 2],
     "components": [
       {"type": "LoaderProbe", "count": 7, "speed": 2.5, "on": true, "label": "hi",
        "offset": [3, -4], "tint": "#ff000080", "mood": "Angry",
        "target": {"ref": "Arm/Hand"}, "other": {"ref": "Arm/Hand"},
        "targets": [{"ref": ""}, {"ref": "Arm"}, {"template": "Bolt"}, null],
        "onHit": {"component": "LoaderProbe", "op": "Poke", "arg": 3}},
       {"type": "LoaderOther", "enabled": false}
     ],
     "children": [
       {"name": "Arm", "position": [0.5, 0],
        "children": [
          {"name": "Hand", "components": [{"type": "LoaderOther", "value": 42}]}
        ]}
     ]},
    {"name": "Bolt"}
  ]
})";

// Adds the component types and some shorthands to the engine fixture. Helpers call eng() each time
// instead of keeping a reference, so they follow along when a test replaces engine_.
class LoaderTest : public test::EngineTest {
  protected:
    // Runs after the EngineTest base is constructed and before the test body, so the types are
    // known by the time the first load names them.
    LoaderTest() { RegisterLoaderTestTypes(); }

    /// The error message of loading `sources` as one load, or "" if it loads.
    std::string ErrorOf(const std::vector<ContentLoader::Source>& sources) {
        // Only LoadError is turned into text. An exception of another type passes through and
        // fails the test, so a fault of a different kind cannot pass for a refused load.
        try {
            ContentLoader::LoadSources(eng(), sources);
        } catch (const zs::LoadError& e) {
            return e.what();
        }
        return "";
    }
    // Gives null for a name that is not loaded. Tests that chain a call straight onto the result
    // rely on the load before it having succeeded.
    GameObject* Template(const char* name) { return eng().assets().FindTemplate(name); }
    // Leaves the text open inside the component object, just after a comma. The caller appends at
    // least one field and then "}]}]}", which closes the component, its list, the template, the
    // template list and the root.
    static std::string probeT() {
        return R"({"templates": [{"name": "T", "components": [{"type": "LoaderProbe", )";
    }
};

TEST_F(LoaderTest, TemplateLoadsObjectsComponentsAndEveryFieldKind) {
    // The second argument is only a label for the text, used as the file name in error messages.
    // Nothing is read from disk.
    ContentLoader::LoadString(eng(), "robot.json", kRobot);
    GameObject* robot = Template("Robot");
    ASSERT_NE(robot, nullptr);
    EXPECT_TRUE(robot->isTemplate());
    EXPECT_EQ(robot->tag(), "Enemy");
    // Layer numbers are handed out during the load, so the expected number is looked up by name.
    // The next check rules out both sides agreeing on zero.
    EXPECT_EQ(robot->layer(), eng().physics().NameToLayer("LoaderLayer"));
    EXPECT_GT(robot->layer(), 0);
    EXPECT_FALSE(robot->activeSelf());
    EXPECT_EQ(robot->transform().localPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(robot->transform().localRotation(), 30);
    EXPECT_EQ(robot->transform().localScale(), Vec2(-1, 2));

    // Find takes a path of child names separated by slashes, the same form that "ref" uses in the
    // JSON.
    Transform* hand = robot->transform().Find("Arm/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent()->gameObject().name(), "Arm");
    EXPECT_EQ(hand->parent()->localPosition(), Vec2(0.5f, 0));
    ASSERT_NE(hand->gameObject().GetComponent<LoaderOther>(), nullptr);
    EXPECT_EQ(hand->gameObject().GetComponent<LoaderOther>()->value, 42);

    auto* p = robot->GetComponent<LoaderProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->on);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, Vec2(3, -4));
    // Each pair of hex digits is divided by 255: ff gives 1, 00 gives 0 and 80 is 128, hence
    // 128/255 for alpha. The extra parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(p->tint, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->target.get(), &hand->gameObject());
    // The JSON for other and target is identical. The type of the field decides whether the loader
    // stores the object or the LoaderOther on it.
    EXPECT_EQ(p->other.get(), hand->gameObject().GetComponent<LoaderOther>());
    // Fatal on a mismatch because the lines below index the list. The count of 4 includes the null
    // entry, which keeps its slot instead of being dropped.
    ASSERT_EQ(p->targets.size(), 4u);
    EXPECT_EQ(p->targets[0].get(), robot);
    EXPECT_EQ(p->targets[1].get(), &hand->parent()->gameObject());
    // Bolt stands after Robot in the same file, so a template can be referenced before its own
    // entry is reached.
    EXPECT_EQ(p->targets[2].get(), Template("Bolt"));
    EXPECT_EQ(p->targets[3].get(), nullptr);
    EXPECT_EQ(p->onHit.target.get(), robot);  // no "target": the carrier
    EXPECT_EQ(p->onHit.Describe(), "LoaderProbe.Poke on 'Robot'");
    EXPECT_EQ(p->awakes, 0);  // templates run no callbacks

    // Robot and Hand both carry a LoaderOther. This one is Robot's own, the one authored with
    // "enabled": false.
    auto* own = robot->GetComponent<LoaderOther>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->enabled());
}

TEST_F(LoaderTest, CopyPointsTreeReferencesIntoItselfAndKeepsTemplateReferences) {
    ContentLoader::LoadString(eng(), "robot.json", kRobot);
    GameObject& copy = eng().Instantiate(*Template("Robot"));
    auto* p = copy.GetComponent<LoaderProbe>();
    ASSERT_NE(p, nullptr);
    GameObject& hand = copy.transform().Find("Arm/Hand")->gameObject();
    // References that point inside the template's tree must move to the matching object of the
    // copy. If they still pointed at the template, acting on a copy would change the template and
    // so every later copy.
    EXPECT_EQ(p->target.get(), &hand);
    EXPECT_EQ(p->other.get(), hand.GetComponent<LoaderOther>());
    EXPECT_EQ(p->targets[0].get(), &copy);
    EXPECT_EQ(p->targets[1].get(), hand.parent());
    // Bolt lies outside the copied tree, so there is no counterpart in the copy and the reference
    // stays as it was.
    EXPECT_EQ(p->targets[2].get(), Template("Bolt"));
    // The JSON names no target for this binding. The loader filled in the carrier, and copying
    // redirects that filled-in target like a written one.
    EXPECT_EQ(p->onHit.target.get(), &copy);
    p->onHit.Invoke();
    EXPECT_EQ(p->pokes, 3);
    // The template's counter staying at 0 proves that the call reached the copy and not the object
    // it was made from.
    EXPECT_EQ(Template("Robot")->GetComponent<LoaderProbe>()->pokes, 0);
}

TEST_F(LoaderTest, TwoArgumentOperationsTakeAPair) {
    ContentLoader::LoadString(eng(), "p.json",
                              R"({"templates": [{"name": "P", "components": [{"type": "LoaderProbe",
        "onHit": {"component": "LoaderProbe", "op": "Push", "arg": [3, 1.5]}}]}]})");
    GameObject& copy = eng().Instantiate(*Template("P"));
    auto* p = copy.GetComponent<LoaderProbe>();
    p->onHit.Invoke();
    EXPECT_FLOAT_EQ(p->pushed, 4.5f);
    // Three ways to miss the (int, float) signature: a bare number instead of a pair, a pair that
    // is too short, and a first element of the wrong type. Each must be refused during the load,
    // before anything could invoke the binding.
    for (const char* bad : {R"("arg": 3)", R"("arg": [3])", R"("arg": ["x", 1.5])"}) {
        // Each input gets its own engine, so the template name Q is never a duplicate. Checks on
        // the fixture's engine are finished before this loop starts.
        Engine e;
        EXPECT_THROW(ContentLoader::LoadString(
                         e, "q.json",
                         std::string(R"({"templates": [{"name": "Q", "components": [{"type": "LoaderProbe",
            "onHit": {"component": "LoaderProbe", "op": "Push", )") +
                             bad + "}}]}]}"),
                     LoadError)
            << bad;
    }
}

TEST_F(LoaderTest, FilesOfOneLoadReferToEachOthersTemplates) {
    // a.json comes first yet names templates that only b.json defines.
    ContentLoader::LoadSources(
        eng(),
        {
            {"a.json", R"({"templates": [{"name": "Gun", "components": [
                        {"type": "LoaderProbe", "target": {"template": "Bullet"},
                         "onHit": {"component": "LoaderProbe", "op": "Poke", "target": {"template": "Bullet"}, "arg": 1}}]}]})"},
            {"b.json", R"({"templates": [{"name": "Bullet", "components": [{"type": "LoaderProbe"}]}]})"},
        });
    // Both the plain reference and the binding's target resolve forwards. This depends on the two
    // sources being passed in one call: loaded separately in this order, a.json would fail with an
    // unknown template.
    auto* gun = Template("Gun")->GetComponent<LoaderProbe>();
    EXPECT_EQ(gun->target.get(), Template("Bullet"));
    EXPECT_EQ(gun->onHit.target.get(), Template("Bullet"));

    // A later load sees what earlier loads added.
    ContentLoader::LoadString(
        eng(), "c.json",
        R"({"templates": [{"name": "Turret", "components": [{"type": "LoaderProbe", "target": {"template": "Gun"}}]}]})");
    EXPECT_EQ(Template("Turret")->GetComponent<LoaderProbe>()->target.get(), Template("Gun"));
}

TEST_F(LoaderTest, AComponentOfATemplateInALaterFileIsFound) {
    // a.json's scene names a component of a template that only b.json, read later, builds.
    ContentLoader::LoadSources(eng(), {
                                          {"a.json", R"({"scenes": [{"name": "Uses", "components": [
                        {"type": "LoaderProbe", "other": {"template": "Asset"}}]}]})"},
                                          {"b.json", R"({"templates": [{"name": "Asset", "components": [
                        {"type": "LoaderOther", "value": 4}]}]})"},
                                      });
    const GameObject* uses = eng().assets().FindScene("Uses");
    ASSERT_NE(uses, nullptr);
    const LoaderOther* other = uses->GetComponent<LoaderProbe>()->other.get();
    ASSERT_NE(other, nullptr);
    // Compares addresses, not values: the scene must point at the component that belongs to the
    // template Asset itself, not at a copy with equal contents.
    EXPECT_EQ(other, Template("Asset")->GetComponent<LoaderOther>());
    EXPECT_EQ(other->value, 4);
    // A reference back into a template being built stays a plain reference.
    ContentLoader::LoadString(eng(), "c.json", R"({"templates": [{"name": "Loop", "components": [
        {"type": "LoaderProbe", "target": {"template": "Loop"}}]}]})");
    EXPECT_EQ(Template("Loop")->GetComponent<LoaderProbe>()->target.get(), Template("Loop"));
}

TEST_F(LoaderTest, ClipsAndLayersAreAdded) {
    // LoaderA is listed twice under "add". Repeating a layer name is accepted, unlike a repeated
    // template, clip or button name, which is an error.
    ContentLoader::LoadString(eng(), "sounds.json", R"({
      "clips": [{"name": "Jump", "length": 0.3, "voice": "blip", "frequency": 660, "volume": 0.5},
                {"name": "Thud"}],
      "layers": {"add": ["LoaderA", "LoaderB", "LoaderA"], "ignore": [["LoaderA", "LoaderB"]]}
    })");
    ClipRef jump = eng().assets().FindClip("Jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->voice, "blip");
    EXPECT_FLOAT_EQ(jump->length, 0.3f);
    EXPECT_FLOAT_EQ(jump->frequency, 660);
    EXPECT_FLOAT_EQ(jump->volume, 0.5f);
    ClipRef thud = eng().assets().FindClip("Thud");
    ASSERT_NE(thud, nullptr);
    // Thud gives only a name. Comparing with a freshly made AudioClip ties the check to the type's
    // default, so it holds even if that default changes.
    EXPECT_EQ(thud->voice, AudioClip{}.voice);
    const int a = eng().physics().NameToLayer("LoaderA");
    const int b = eng().physics().NameToLayer("LoaderB");
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(eng().physics().GetIgnoreLayerCollision(a, b));
    // The ignore entry names the pair A and B only, so LoaderA must still collide with itself.
    EXPECT_FALSE(eng().physics().GetIgnoreLayerCollision(a, a));
}

// One row of an error table. The files of a row go in as a single load, in the order given, and
// what labels the row in the test output.
struct BadCase {
    const char* what;
    std::vector<ContentLoader::Source> files;
    std::string expected;  // the whole line; a trailing '*' matches any rest
};

TEST_F(LoaderTest, ErrorsNameFilePathAndProblem) {
    // Hides the fixture's function of the same name and differs from it: this template also has a
    // child Arm. References to "Arm" therefore resolve, while "Arm/Leg" and "Leg" fail for the
    // reason the case is about.
    const char* probeT =
        R"({"templates": [{"name": "T", "children": [{"name": "Arm"}], "components": [{"type": "LoaderProbe", )";
    // Puts the given fields into the open component and closes everything up to the root, so a
    // case needs to spell out only the faulty field.
    auto probe = [&](const std::string& fields) { return std::string(probeT) + fields + "}]}]}"; };
    // Paths count array elements from 0 and join keys with dots, so the second component of the
    // first template is templates[0].components[1]. Parser positions count from 1: in the
    // malformed case the third line has four spaces, then a brace at column 5, and the unexpected
    // closing brace at column 14. Cases with several files also check that the message names the
    // file at fault, even when the problem shows only after other files were read.
    const std::vector<BadCase> cases = {
        {"malformed json",
         {{"x.json", "{\n  \"templates\": [\n    {\"name\": }\n  ]\n}"}},
         "x.json: (root): parse error at line 3, column 14: *"},
        {"not an object", {{"x.json", "[1]"}}, "x.json: (root): expected an object*"},
        {"unknown top-level key",
         {{"x.json", R"({"templatez": []})"}},
         "x.json: templatez: unknown key 'templatez'"},
        {"unknown object key",
         {{"x.json", R"({"templates": [{"name": "T", "colour": 1}]})"}},
         "x.json: templates[0].colour: unknown key 'colour'"},
        {"missing name",
         {{"x.json", R"({"templates": [{"name": "T"}, {"tag": "A"}]})"}},
         "x.json: templates[1]: missing \"name\""},
        {"unknown component",
         {{"x.json",
           R"({"templates": [{"name": "T", "components": [{"type": "LoaderProbe"}, {"type": "Nope"}]}]})"}},
         "x.json: templates[0].components[1]: unknown component type 'Nope'"},
        {"unknown field",
         {{"x.json", probe(R"("spede": 1)")}},
         "x.json: templates[0].components[0].spede: component 'LoaderProbe' has no field 'spede'"},
        {"wrong value type",
         {{"x.json", probe(R"("speed": "fast")")}},
         "x.json: templates[0].components[0].speed: expected a number"},
        {"wrong type deep in a child",
         {{"x.json",
           R"({"templates": [{"name": "T", "children": [{"name": "A"}, {"name": "B", "components": [{"type": "LoaderProbe", "count": 1.5}]}]}]})"}},
         "x.json: templates[0].children[1].components[0].count: expected an integer"},
        {"wrong pose type",
         {{"x.json", R"({"scenes": [{"name": "S", "position": [1]}]})"}},
         "x.json: scenes[0].position: expected [x, y]"},
        {"bad enum name",
         {{"x.json", probe(R"("mood": "Sad")")}},
         "x.json: templates[0].components[0].mood: expected one of: Calm, Angry"},
        {"unknown layer",
         {{"x.json", R"({"templates": [{"name": "T", "children": [{"name": "C", "layer": "Nowhere"}]}]})"}},
         "x.json: templates[0].children[0].layer: unknown layer 'Nowhere'"},
        {"unknown layer in ignore",
         {{"x.json", R"({"layers": {"ignore": [["Default", "Nowhere"]]}})"}},
         "x.json: layers.ignore[0][1]: unknown layer 'Nowhere'"},
        {"unknown template ref",
         {{"x.json", probe(R"("target": {"template": "Ghost"})")}},
         "x.json: templates[0].components[0].target: unknown template 'Ghost'"},
        {"missing ref path",
         {{"x.json", probe(R"("targets": [{"ref": "Arm"}, {"ref": "Arm/Leg"}])")}},
         "x.json: templates[0].components[0].targets[1]: no object 'Arm/Leg' in template 'T'"},
        {"missing ref in a scene",
         {{"x.json",
           R"({"scenes": [{"name": "S", "components": [{"type": "LoaderProbe", "target": {"ref": "Gone"}}]}]})"}},
         "x.json: scenes[0].components[0].target: no object 'Gone' in scene 'S'"},
        {"referenced component missing",
         {{"x.json", probe(R"("other": {"ref": "Arm"})")}},
         "x.json: templates[0].components[0].other: object 'Arm' has no component of the referenced type"},
        {"malformed reference",
         {{"x.json", probe(R"("target": "Arm")")}},
         "x.json: templates[0].components[0].target: expected a reference*"},
        {"binding to unknown op",
         {{"x.json", probe(R"("onHit": {"component": "LoaderProbe", "op": "Kick"})")}},
         "x.json: templates[0].components[0].onHit: component 'LoaderProbe' has no operation 'Kick'"},
        {"binding target missing",
         {{"x.json",
           probe(
               R"("onHit": {"component": "LoaderProbe", "op": "Poke", "arg": 1, "target": {"ref": "Leg"}})")}},
         "x.json: templates[0].components[0].onHit.target: no object 'Leg' in template 'T'"},
        {"binding arg of wrong type",
         {{"x.json", probe(R"("onHit": {"component": "LoaderProbe", "op": "Poke", "arg": "x"})")}},
         "x.json: templates[0].components[0].onHit.arg: this operation takes an integer argument"},
        {"duplicate template in one file",
         {{"x.json", R"({"templates": [{"name": "T"}, {"name": "T"}]})"}},
         "x.json: templates[1].name: duplicate template 'T'"},
        {"duplicate template across files",
         {{"a.json", R"({"templates": [{"name": "T"}]})"}, {"b.json", R"({"scenes": [{"name": "T"}]})"}},
         "b.json: scenes[0].name: duplicate template 'T'"},
        {"duplicate clip",
         {{"a.json", R"({"clips": [{"name": "Boom"}]})"}, {"b.json", R"({"clips": [{"name": "Boom"}]})"}},
         "b.json: clips[0].name: duplicate clip 'Boom'"},
        {"unknown clip field",
         {{"a.json", R"({"clips": [{"name": "Boom", "pitch": 2}]})"}},
         "a.json: clips[0].pitch: clip has no field 'pitch'"},
        {"deferred error names its own file",
         {{"a.json", R"({"templates": [{"name": "A"}]})"},
          {"b.json", probe(R"("target": {"template": "Nope"})")}},
         "b.json: templates[0].components[0].target: unknown template 'Nope'"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine per case keeps the cases independent. Reset first: the old engine's
        // teardown would otherwise clear the current-engine slot that the new one took.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        const std::string got = ErrorOf(c.files);
        // With a trailing star, the star is cut off and the rest must match the start of the
        // message, which leaves the parser's own wording free. Without one the whole line must
        // match.
        if (!c.expected.empty() && c.expected.back() == '*') {
            EXPECT_THAT(got, ::testing::StartsWith(c.expected.substr(0, c.expected.size() - 1)));
        } else {
            EXPECT_EQ(got, c.expected);
        }
        // Matters most for the starred cases, where the comparison above looks only at the start
        // and would miss a line break further on.
        EXPECT_EQ(got.find('\n'), std::string::npos) << "one line: " << got;
    }
}

TEST_F(LoaderTest, NumbersAndNestingThatWouldBreakTheEngineAreRefusedInOneLine) {
    // Builds n openings followed by n closings: deep(2, "[", "]") gives "[[]]". The opening and
    // closing strings may be longer, as in the case that nests whole objects.
    auto deep = [](int n, const std::string& open, const std::string& close) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        for (int i = 0; i < n; ++i) s += close;
        return s;
    };
    // Covers several kinds of too large. 1e999 does not fit a double, so parsing itself fails and
    // the path is the root. 1e39 is a valid double but infinite as a float, and 3e38 still fits a
    // float yet lies beyond the collider limit. Positions and rotations stop at 1000000, collider
    // sizes at 10000 and integers at 1000000000. In the last case a lone quote inside a comment
    // must not be taken for the start of a string, or the brackets after it would go uncounted.
    const std::vector<BadCase> cases = {
        {"too large for a double",
         {{"x.json", R"({"templates": [{"name": "X", "rotation": 1e999}]})"}},
         "x.json: (root): number overflow parsing '1e999'"},
        {"position beyond the world",
         {{"x.json", R"({"templates": [{"name": "X", "position": [1e308, 0]}]})"}},
         "x.json: templates[0].position: out of range: expected a number from -1000000 to 1000000"},
        {"rotation that is infinite as a float",
         {{"x.json", R"({"templates": [{"name": "X", "rotation": 1e39}]})"}},
         "x.json: templates[0].rotation: out of range: expected a number from -1000000 to 1000000"},
        {"collider too large",
         {{"x.json",
           R"({"templates": [{"name": "X", "components": [{"type": "BoxCollider2D", "size": [1e20, 1]}]}]})"}},
         "x.json: templates[0].components[0].size: out of range: expected a number from -10000 to 10000"},
        {"radius too large",
         {{"x.json",
           R"({"templates": [{"name": "X", "components": [{"type": "CircleCollider2D", "radius": 3e38}]}]})"}},
         "x.json: templates[0].components[0].radius: out of range: expected a number from -10000 to 10000"},
        {"integer beyond int",
         {{"x.json", probeT() + R"("count": 99999999999}]}]})"}},
         "x.json: templates[0].components[0].count: out of range: expected an integer from -1000000000 to "
         "1000000000"},
        {"objects nested 100,000 deep",
         {{"x.json", R"({"templates": [)" + deep(100000, R"({"name": "a", "children": [)", "]}") + "]}"}},
         "x.json: (root): nested deeper than 256 levels"},
        {"arrays nested behind a comment",
         {{"x.json", "{\"templates\": [ // a stray \" in a comment\n" + deep(100000, "[", "]") + "]}"}},
         "x.json: (root): nested deeper than 256 levels"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        // No star is honoured in this table, so each expected text has to be the complete message.
        EXPECT_EQ(ErrorOf(c.files), c.expected);
    }
}

TEST_F(LoaderTest, ControlsAreDeclaredOnceWithTheirKeys) {
    ContentLoader::LoadString(eng(), "controls.json", R"({"controls": [
        {"name": "L1", "label": "LEFT", "keys": ["Left", "A"], "gamepad": ["dpleft"]}, {"name": "Jump"}]})");
    // Jump gives only a name and still counts, so label, keys and gamepad are optional.
    ASSERT_EQ(eng().input().declared().size(), 2u);
    const ButtonInfo* l1 = eng().input().FindDeclared("L1");
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->label, "LEFT");
    EXPECT_EQ(l1->keys, (std::vector<std::string>{"Left", "A"}));
    EXPECT_EQ(l1->gamepad, (std::vector<std::string>{"dpleft"}));
    // Runs on the same engine as the load above, so the clash is with a button from an earlier
    // load rather than one in the same file.
    EXPECT_EQ(ErrorOf({{"more.json", R"({"controls": [{"name": "Jump"}]})"}}),
              "more.json: controls[0].name: duplicate button 'Jump'");
    EXPECT_EQ(ErrorOf({{"bad.json", R"({"controls": [{"label": "?"}]})"}}),
              "bad.json: controls[0]: a button needs 'name'");
    EXPECT_EQ(
        ErrorOf({{"bad.json", R"({"controls": [{"name": "X", "key": ["A"]}]})"}}),
        "bad.json: controls[0].key: unknown key 'key' in a button (expected name, label, keys, gamepad)");
}

TEST_F(LoaderTest, FailedLoadLeavesNoTemplatesScenesOrClips) {
    ContentLoader::LoadString(eng(), "old.json",
                              R"({"templates": [{"name": "Old"}], "clips": [{"name": "OldClip"}]})");
    // Kept so that the later check can tell whether the object itself survived, not merely whether
    // some template named Old exists.
    GameObject* old = Template("Old");
    // Everything in a.json is valid; the fault sits in b.json. The load counts as one unit, so the
    // contents of the good file have to go as well.
    const std::string err = ErrorOf({
        {"a.json",
         R"({"templates": [{"name": "A"}, {"name": "B"}], "scenes": [{"name": "S"}], "clips": [{"name": "NewClip"}]})"},
        {"b.json",
         R"({"templates": [{"name": "C", "components": [{"type": "LoaderProbe", "target": {"ref": "Missing"}}]}]})"},
    });
    EXPECT_EQ(err, "b.json: templates[0].components[0].target: no object 'Missing' in template 'C'");
    // S is a scene but is checked alongside the templates, because scenes and templates share one
    // set of names: a scene may not reuse a template's name.
    for (const char* n : {"A", "B", "C", "S"}) EXPECT_EQ(Template(n), nullptr) << n;
    EXPECT_TRUE(eng().assets().scenes().empty());
    EXPECT_EQ(eng().assets().FindClip("NewClip"), nullptr);
    // What was there before stays, even when the failure was a clash with it.
    EXPECT_EQ(ErrorOf({{"dup.json", R"({"templates": [{"name": "New"}, {"name": "Old"}]})"}}),
              "dup.json: templates[1].name: duplicate template 'Old'");
    // The same pointer as before means the clash neither removed nor rebuilt the older template.
    // New stood before the clash in that file and still had to be taken back.
    EXPECT_EQ(Template("Old"), old);
    EXPECT_EQ(Template("New"), nullptr);
    EXPECT_NE(eng().assets().FindClip("OldClip"), nullptr);
    // The same names load cleanly afterwards.
    ContentLoader::LoadString(eng(), "a.json",
                              R"({"templates": [{"name": "A"}], "clips": [{"name": "NewClip"}]})");
    // Loading A and NewClip again would report duplicates if the failed load had left either name
    // behind.
    EXPECT_NE(Template("A"), nullptr);
}

TEST_F(LoaderTest, ScenesInstantiateOnceInLoadOrderUnderTheirOwnNames) {
    ContentLoader::LoadSources(
        eng(), {
                   {"1.json", R"({"scenes": [{"name": "World", "children": [{"name": "Spot"}],
                       "components": [{"type": "LoaderProbe", "target": {"ref": "Spot"}}]}]})"},
                   {"2.json", R"({"scenes": [{"name": "Hud", "active": false}, {"name": "Music"}]})"},
               });
    // The order is that of the sources, and within a source that of its "scenes" list.
    EXPECT_EQ(eng().assets().scenes(), (std::vector<std::string>{"World", "Hud", "Music"}));
    EXPECT_TRUE(eng().objects().empty());

    ContentLoader::InstantiateScenes(eng());
    std::vector<std::string> roots;
    // Children such as Spot are in the object list too, so only objects without a parent count as
    // scene roots.
    for (auto& o : eng().objects())
        if (!o->parent()) roots.push_back(o->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"World", "Hud", "Music"}));

    GameObject* world = eng().Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->isTemplate());
    auto* p = world->GetComponent<LoaderProbe>();
    EXPECT_EQ(p->awakes, 1);
    EXPECT_EQ(p->target.get(), &world->transform().Find("Spot")->gameObject());
    // Hud does exist, as the list of roots above shows, but Find passes over inactive objects.
    EXPECT_EQ(eng().Find("Hud"), nullptr);  // inactive, as authored
    // An unknown scene name gives null here instead of throwing LoadError, so callers have to
    // check the result.
    EXPECT_EQ(ContentLoader::InstantiateScene(eng(), "Nope"), nullptr);
    // The first World is still alive. The second one keeps the plain name, with nothing added to
    // tell them apart.
    EXPECT_EQ(ContentLoader::InstantiateScene(eng(), "World")->name(), "World");
}

// Templates of on-use files are named by the load and built the first time they are needed:
// copied, made an instance of, or asked for a component.
TEST_F(LoaderTest, OnUseTemplatesAreBuiltWhenFirstNeeded) {
    // The text holds things that could mislead a scan for names: both comment styles, brackets and
    // a comment marker inside a string, a name written with an escape, and an "instance" key ahead
    // of "name".
    ContentLoader::Source level{"level.json", R"({
      // a comment, and names the quick read must find
      "templates": [
        {"name": "Level", "components": [{"type": "LoaderProbe", "count": 3, "target": {"ref": "Exit"},
                                          "other": {"template": "Asset"}}],
         "children": [{"name": "Exit", "tag": "]} // not a comment"}, /* ]] } */ {"instance": "Asset", "name": "Crate"}]},
        {"name": "Esc\u0061ped"},
        {"instance": "Asset", "position": [1, 2], "name": "Spare"},
        {"name": "Owned", "components": [{"type": "LoaderOther", "value": 9}]}
      ]})"};
    // Has to be set before the load. Only this source is put off; the table and the assets are
    // built at once.
    level.onUse = true;
    // The sources are out of dependency order: the table refers to templates of level.json, which
    // in turn needs Asset from the last file.
    ContentLoader::LoadSources(
        eng(),
        {{"table.json", R"({"scenes": [{"name": "Table", "components": [{"type": "LoaderProbe",
                    "targets": [{"template": "Level"}], "other": {"template": "Owned"}}]}]})"},
         level,
         {"assets.json",
          R"({"templates": [{"name": "Asset", "components": [{"type": "LoaderOther", "value": 4}]}]})"}});
    GameObject* t = Template("Level");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->pendingBuild());
    // The object exists and can be pointed at, but it holds no components until it is built. Code
    // that inspects a template directly has to allow for this state.
    EXPECT_TRUE(t->components().empty());
    // A reference to the object leaves it unbuilt; one to a component builds it.
    const LoaderProbe* table = eng().assets().FindScene("Table")->GetComponent<LoaderProbe>();
    EXPECT_EQ(table->targets.at(0).get(), t);
    // The field other is typed to a component, and that component exists only after its template
    // is built. Resolving the reference therefore built Owned during the load, while Level and
    // Spare stayed pending.
    ASSERT_NE(table->other.get(), nullptr);
    EXPECT_EQ(table->other->value, 9);
    EXPECT_FALSE(Template("Owned")->pendingBuild());
    EXPECT_TRUE(Template("Spare")->pendingBuild());
    EXPECT_NE(Template("Escaped"), nullptr);  // names the quick read cannot take: the file is parsed

    // Builds the template in place before copying it, so t stays valid and later copies find it
    // ready.
    GameObject& copy = eng().Instantiate(*t);
    EXPECT_FALSE(t->pendingBuild());
    const LoaderProbe* probe = copy.GetComponent<LoaderProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->target.get(),
              copy.transform().Find("Exit") ? &copy.transform().Find("Exit")->gameObject() : nullptr);
    // The copy holds its own instance of Asset under the name Crate, yet this reference names the
    // template and so stays on Asset's component.
    EXPECT_EQ(probe->other.get(), Template("Asset")->GetComponent<LoaderOther>());
    ASSERT_NE(copy.transform().Find("Crate"), nullptr);
    EXPECT_EQ(copy.transform().Find("Crate")->gameObject().GetComponent<LoaderOther>()->value, 4);
    // An instance in a later load builds it too.
    ContentLoader::LoadString(eng(), "later.json",
                              R"({"templates": [{"name": "Box", "children": [{"instance": "Spare"}]}]})");
    EXPECT_FALSE(Template("Spare")->pendingBuild());
    // The value comes through two levels: Box holds an instance of Spare, which is itself an
    // instance of Asset, where the 4 is written. The child gives no name of its own and is found
    // under Spare.
    EXPECT_EQ(Template("Box")->transform().Find("Spare")->gameObject().GetComponent<LoaderOther>()->value, 4);
}

// The load still refuses what it reads of on-use files at once (malformed text, duplicate names);
// a template that fails to build fails on every use with the load's one line, and the others of
// its file still build.
TEST_F(LoaderTest, OnUseFaultsAreOneLineAtTheLoadOrAtFirstUse) {
    // The flag is a member set after construction, so this wraps name, text and flag into one
    // expression that fits in a source list.
    auto onUse = [](const char* name, const char* text) {
        ContentLoader::Source s{name, text};
        s.onUse = true;
        return s;
    };
    EXPECT_THAT(ErrorOf({onUse("bad.json", R"({"templates": [{"name": "A",)")}),
                ::testing::StartsWith("bad.json: (root): parse error at line 1"));
    EXPECT_EQ(ErrorOf({onUse("a.json", R"({"templates": [{"name": "Twin"}]})"),
                       onUse("b.json", R"({"templates": [{"name": "Twin"}]})")}),
              "b.json: templates[0].name: duplicate template 'Twin'");
    // The first Twin was acceptable by itself, but the failed load must take back names it had
    // only reserved for later building.
    EXPECT_EQ(Template("Twin"), nullptr);

    // This load succeeds although Broken names an unknown type, since component types are not
    // looked up until the template is built.
    ContentLoader::LoadSources(eng(), {onUse("levels.json", R"({"templates": [
            {"name": "Broken", "children": [{"name": "Inner", "components": [{"type": "NoSuchType"}]}]},
            {"name": "Fine", "components": [{"type": "LoaderOther", "value": 1}]}]})")});
    const std::string line =
        "levels.json: templates[0].children[0].components[0]: unknown component type 'NoSuchType'";
    // The second round shows that a failed build leaves the template unbuilt: it must fail again
    // with the same line and not hand out a half-made object.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            eng().Instantiate(*Template("Broken"));
            // Reached only if Instantiate did not throw. Without it, a build that wrongly succeeds
            // would go unnoticed.
            ADD_FAILURE() << "expected a load error";
        } catch (const zs::LoadError& e) {
            EXPECT_EQ(e.what(), line);
        }
    }
    EXPECT_EQ(eng().Instantiate(*Template("Fine")).GetComponent<LoaderOther>()->value, 1);
}

TEST_F(LoaderTest, DirectoryLoadsJsonFilesRecursivelyInSortedOrder) {
    namespace fs = std::filesystem;
    // The folder name is fixed, so files left by a run that stopped early could still be there.
    // Removing the tree first keeps them out of the load.
    const fs::path dir = fs::path(::testing::TempDir()) / "zs_loader_dir";
    fs::remove_all(dir);
    fs::create_directories(dir / "b");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a load reads it. It does not create folders, so the parent has to exist already.
    auto write = [&](const fs::path& rel, const std::string& text) { std::ofstream(dir / rel) << text; };
    write("b/2.json", R"({"scenes": [{"name": "Second"}]})");
    write(
        "a.json",
        R"({"scenes": [{"name": "First"}], "templates": [{"name": "Uses", "components": [{"type": "LoaderProbe", "target": {"template": "Later"}}]}]})");
    write("c.json", R"({"scenes": [{"name": "Third"}], "templates": [{"name": "Later"}]})");
    // Not valid JSON: the load would fail if it read files with other extensions.
    write("notes.txt", "not content");
    ContentLoader::LoadDirectory(eng(), dir.string());
    // Sorted by relative path the files are a.json, b/2.json and c.json, although b/2.json was
    // written first.
    EXPECT_EQ(eng().assets().scenes(), (std::vector<std::string>{"First", "Second", "Third"}));
    // Uses stands in a.json and Later in c.json, so the whole directory must be going in as one
    // load.
    EXPECT_EQ(Template("Uses")->GetComponent<LoaderProbe>()->target.get(), Template("Later"));

    // Messages name the file as the directory joined with its relative path.
    write("b/3.json", "{,}");
    // The templates and scenes of the first directory load are still in the old engine and would
    // be reported as duplicates. The next load is meant to fail on the comma at column 2 of
    // b/3.json instead.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    try {
        ContentLoader::LoadDirectory(eng(), dir.string());
        ADD_FAILURE() << "expected a load error";
    } catch (const zs::LoadError& e) {
        // generic_string writes forward slashes on every platform, so the expected text matches on
        // Windows too.
        EXPECT_THAT(e.what(), ::testing::StartsWith((dir / "b/3.json").generic_string() +
                                                    ": (root): parse error at line 1, column 2"));
    }
    EXPECT_THROW(ContentLoader::LoadDirectory(eng(), (dir / "missing").string()), zs::LoadError);
    // On-use folders name whole folders of the directory, not names that start alike.
    fs::remove(dir / "b/3.json");
    // The folder bb starts with the same letter as the on-use folder b, so matching by plain text
    // prefix would wrongly put off Eager.
    fs::create_directories(dir / "bb");
    write("bb/4.json", R"({"templates": [{"name": "Eager"}]})");
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    ContentLoader::LoadDirectory(eng(), dir.string(), {.onUseFolders = {"b"}});
    EXPECT_FALSE(Template("Eager")->pendingBuild());
    EXPECT_FALSE(Template("Later")->pendingBuild());
    write("b/5.json", R"({"templates": [{"name": "Lazy"}]})");
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    ContentLoader::LoadDirectory(eng(), dir.string(), {.onUseFolders = {"b"}});
    // The counterpart to the checks above: a file that really lies in folder b is put off, so the
    // option does take effect.
    EXPECT_TRUE(Template("Lazy")->pendingBuild());
    EXPECT_THROW(ContentLoader::LoadFile(eng(), (dir / "missing.json").string()), zs::LoadError);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zs
