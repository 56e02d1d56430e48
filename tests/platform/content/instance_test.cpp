// Template instances in content: {"instance": "Template", ...overrides} becomes a full copy of the
// template with its changes applied (fields through "set", objects inside it through "at"),
// wherever an object may appear.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/core/Record.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

// A record with a reference inside, so that the tests can follow references that sit in list
// entries as well as those held directly by a component.
struct Phase {
    std::string name;
    float length = 1;
    Ref<GameObject> focus;
};

// Stands for a component with a plain value, a reference and a list of records. awakes counts the
// callbacks: it stays 0 on a template and becomes 1 on a copy placed in the scene. It is not
// registered, so content cannot set it.
class InstProbe : public ComponentT<InstProbe> {
  public:
    float speed = 1;
    Ref<GameObject> eye;
    std::vector<Phase> phases;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

}  // namespace

// Specialized outside the unnamed namespace, as the language requires, and ahead of the
// registration that uses it. The names given here are the ones that override keys such as
// "InstProbe.phases[1].length" use after the index.
template <>
struct RecordTraits<Phase> {
    static void Describe(RecordBuilder<Phase>& r) {
        r.What("a phase")
            .Required("name", &Phase::name)
            .Field("length", &Phase::length)
            .Field("focus", &Phase::focus);
    }
};

namespace {

void RegisterInstanceTypes() {
    // Each test builds a new fixture, but the registry lasts for the whole process, so a second
    // call must add nothing.
    static bool done = false;
    if (done) return;
    done = true;
    Registry::Instance()
        .Add<InstProbe>("InstProbe")
        .Field("speed", &InstProbe::speed)
        .Field("eye", &InstProbe::eye)
        .Field("phases", &InstProbe::phases);
}

// A zombie whose references all point into its own tree.
const char* kZombie = R"({"templates": [
  {"name": "Zombie", "tag": "Enemy",
   "components": [{"type": "InstProbe", "eye": {"ref": "Body/Head"},
                   "phases": [{"name": "walk", "focus": {"ref": "Body"}}, {"name": "bite", "length": 0.3}]}],
   "children": [{"name": "Body", "children": [{"name": "Head", "components": [{"type": "BoxCollider2D"}]}]}]}
]})";

class InstanceTest : public test::EngineTest {
  protected:
    InstanceTest() { RegisterInstanceTypes(); }
    // Returns null for a name that is not loaded; the tests of failed loads depend on that.
    GameObject* T(const char* name) { return eng().assets().FindTemplate(name); }
    // The path is taken from root, with slashes between child names. It must exist, because the
    // result of Find is dereferenced at once.
    GameObject& At(GameObject* root, const char* path) { return root->transform().Find(path)->gameObject(); }
    // Loads all files in one call, so that they may refer to each other, and returns the error
    // text, or "" if the load went through. Only LoadError is caught; anything else fails the
    // test.
    std::string ErrorOf(const std::vector<ContentLoader::Source>& files) {
        try {
            ContentLoader::LoadSources(eng(), files);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(InstanceTest, AnInstanceIsAFullCopyWithItsOverridesAndItsOwnReferences) {
    // Walker 3 uses each way to change a copy: its own keys for name, position and tag, "set" for
    // fields, and lists of added components and children. A key in "set" reads as child path,
    // component, field: "Body/Head/BoxCollider2D.size" is the size of the collider on Head. The
    // second instance has no overrides and shows what a bare one looks like.
    ContentLoader::LoadSources(
        eng(), {{"zombie.json", kZombie}, {"street.json", R"({"templates": [{"name": "Street", "children": [
        {"instance": "Zombie", "name": "Walker 3", "position": [40, 0], "tag": "Boss",
         "set": {"InstProbe.speed": 3, "Body/Head/BoxCollider2D.size": [2, 4], "InstProbe.phases[1].length": 0.5,
                 "InstProbe.phases[0].focus": {"ref": "Body/Head"}},
         "components": [{"type": "InstProbe", "eye": {"ref": "Hat"}}],
         "children": [{"name": "Hat"}]},
        {"instance": "Zombie"}]}]})"}});
    GameObject* street = T("Street");
    ASSERT_NE(street, nullptr);
    ASSERT_EQ(street->transform().childCount(), 2);
    GameObject& walker = street->transform().GetChild(0)->gameObject();
    EXPECT_EQ(walker.name(), "Walker 3");
    EXPECT_EQ(walker.tag(), "Boss");
    EXPECT_EQ(walker.transform().localPosition(), Vec2(40, 0));
    EXPECT_EQ(street->transform().GetChild(1)->gameObject().name(), "Zombie") << "named after its template";

    const auto probes = walker.GetComponents<InstProbe>();
    ASSERT_EQ(probes.size(), 2u) << "added components come after the template's";
    // Both probes have the same type, and "set" went to the first, the one from the template. The
    // added one is known by its eye on Hat.
    const InstProbe& p = *probes[0];
    EXPECT_FLOAT_EQ(p.speed, 3);
    EXPECT_FLOAT_EQ(p.phases[1].length, 0.5f);
    // The eye was not overridden. It must have moved from the template's Head to the Head of this
    // copy, which only a comparison by address can show.
    EXPECT_EQ(p.eye.get(), &At(&walker, "Body/Head")) << "the copy's own head, not the template's";
    EXPECT_EQ(p.phases[0].focus.get(), &At(&walker, "Body/Head")) << "a reference in an override";
    EXPECT_EQ(probes[1]->eye.get(), &At(&walker, "Hat")) << "added parts resolve in the instance";
    EXPECT_EQ(At(&walker, "Body/Head").GetComponent<BoxCollider2D>()->size, Vec2(2, 4));

    // The template itself is untouched.
    const InstProbe& original = *T("Zombie")->GetComponent<InstProbe>();
    // The default values, 1 for the speed and (1, 1) for the size, show that the overrides were
    // written to the copy only.
    EXPECT_FLOAT_EQ(original.speed, 1);
    EXPECT_EQ(original.eye.get(), &At(T("Zombie"), "Body/Head"));
    EXPECT_EQ(At(T("Zombie"), "Body/Head").GetComponent<BoxCollider2D>()->size, Vec2(1, 1));

    // A scene copy of the street points into itself all the way down.
    GameObject& live = eng().Instantiate(*street);
    GameObject& liveWalker = live.transform().GetChild(0)->gameObject();
    const InstProbe& lp = *liveWalker.GetComponent<InstProbe>();
    EXPECT_EQ(lp.eye.get(), &At(&liveWalker, "Body/Head"));
    EXPECT_EQ(lp.phases[0].focus.get(), &At(&liveWalker, "Body/Head"));
    EXPECT_EQ(lp.awakes, 1);
    EXPECT_EQ(original.awakes, 0) << "templates run no callbacks";
}

TEST_F(InstanceTest, ChangesInsideAnInstanceMoveItsPartsAndAddToThem) {
    // "at" changes objects inside the copy: poses and flags, and parts added under them, which
    // the instance's overrides may then point at.
    ContentLoader::LoadSources(eng(), {{"zombie.json", kZombie}, {"big.json", R"({"templates": [
        {"instance": "Zombie", "name": "Big",
         "at": {"Body/Head": {"position": [0, 2], "scale": [2, 2], "tag": "Head", "active": false,
                              "components": [{"type": "InstProbe", "eye": {"ref": "Body/Head/Horn"}}],
                              "children": [{"name": "Horn", "position": [0, 1]}]}},
         "set": {"InstProbe.eye": {"ref": "Body/Head/Horn"}, "InstProbe.phases[1].focus": {"ref": "Body/Head/Horn"}}}
        ]})"}});
    GameObject* big = T("Big");
    ASSERT_NE(big, nullptr);
    GameObject& head = At(big, "Body/Head");
    GameObject& horn = At(big, "Body/Head/Horn");
    EXPECT_EQ(head.transform().localPosition(), Vec2(0, 2));
    EXPECT_EQ(head.transform().localScale(), Vec2(2, 2));
    EXPECT_EQ(head.tag(), "Head");
    EXPECT_FALSE(head.activeSelf());
    EXPECT_EQ(horn.transform().localPosition(), Vec2(0, 1));
    // The collider from the template must survive: components listed under "at" are added to the
    // object and do not replace what it has.
    ASSERT_NE(head.GetComponent<BoxCollider2D>(), nullptr) << "added components come after the template's";
    ASSERT_NE(head.GetComponent<InstProbe>(), nullptr);
    EXPECT_EQ(head.GetComponent<InstProbe>()->eye.get(), &horn);
    EXPECT_EQ(big->GetComponent<InstProbe>()->eye.get(), &horn);
    EXPECT_EQ(big->GetComponent<InstProbe>()->phases[1].focus.get(), &horn);

    GameObject& zombieHead = At(T("Zombie"), "Body/Head");
    EXPECT_EQ(zombieHead.transform().localPosition(), Vec2(0, 0)) << "the template is untouched";
    // Horn was added to the copy's Head only; a child here would mean that the template's own tree
    // had been changed.
    EXPECT_EQ(zombieHead.transform().childCount(), 0);
    EXPECT_TRUE(zombieHead.activeSelf());
}

TEST_F(InstanceTest, InstancesNestAndNameTemplatesOfAnyFileInAnyOrder) {
    // level.json comes first and uses templates that only later files define, one of them an
    // instance itself: a template-level instance.
    ContentLoader::LoadSources(eng(),
                               {{"a-level.json", R"({"templates": [{"name": "Level", "children": [
                    {"instance": "Runner", "name": "R1", "set": {"InstProbe.speed": 9}},
                    {"instance": "Runner", "name": "R2"}]}]})"},
                                {"b-runner.json", R"({"templates": [{"instance": "Zombie", "name": "Runner",
                    "set": {"InstProbe.speed": 5, "InstProbe.phases[0].name": "run"}}]})"},
                                {"c-zombie.json", kZombie}});
    GameObject* runner = T("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->name(), "Runner");
    // Runner names no tag, so it takes the one that Zombie has.
    EXPECT_EQ(runner->tag(), "Enemy");
    EXPECT_FLOAT_EQ(runner->GetComponent<InstProbe>()->speed, 5);
    EXPECT_EQ(runner->GetComponent<InstProbe>()->eye.get(), &At(runner, "Body/Head"));

    GameObject* level = T("Level");
    GameObject& r1 = At(level, "R1");
    GameObject& r2 = At(level, "R2");
    // The outermost change wins: Zombie has the default 1, Runner sets 5, and R1 sets 9. R2
    // changes nothing and keeps Runner's 5.
    EXPECT_FLOAT_EQ(r1.GetComponent<InstProbe>()->speed, 9);
    EXPECT_FLOAT_EQ(r2.GetComponent<InstProbe>()->speed, 5);
    EXPECT_EQ(r2.GetComponent<InstProbe>()->phases[0].name, "run");
    EXPECT_EQ(r2.GetComponent<InstProbe>()->eye.get(), &At(&r2, "Body/Head"));
    // Runner overrode only the name of phases[0]. The rest of that entry is kept, and its focus
    // leads to the Body of R1, two instances away from where it was written.
    EXPECT_EQ(r1.GetComponent<InstProbe>()->phases[0].focus.get(), &At(&r1, "Body"));

    // A later load may place instances of what earlier loads defined.
    ContentLoader::LoadString(
        eng(), "later.json",
        R"({"scenes": [{"name": "Yard", "children": [{"instance": "Level", "name": "L"}]}]})");
    // Yard holds a Level, which holds Runners, which are Zombies. The reference written in Zombie
    // must still end at the Head under this one R1.
    EXPECT_EQ(At(T("Yard"), "L/R1").GetComponent<InstProbe>()->eye.get(), &At(T("Yard"), "L/R1/Body/Head"));
}

TEST_F(InstanceTest, BadInstancesAreRefusedWithTheirPath) {
    // Puts one child into a template named Level, so the errors of these cases start with
    // "templates[0].children[0]".
    auto level = [](const std::string& child) {
        return std::string(R"({"templates": [{"name": "Level", "children": [)") + child + "]}]}";
    };
    // what only labels a failing case in the test output; error is compared in full, path and
    // wording.
    struct Case {
        const char* what;
        std::string file;
        std::string error;
    };
    // Where a key of "set" or "at" is at fault, the path quotes it in brackets, as in
    // set["Nope.x"], because such keys hold dots and slashes themselves. The cycle cases expect
    // the error at the instance that closes the circle: A holds B and B holds A, so it is reported
    // in B, at templates[1], with the whole way round, A -> B -> A.
    const std::vector<Case> cases = {
        {"unknown template", level(R"({"instance": "Ghost"})"),
         "level.json: templates[0].children[0].instance: unknown template 'Ghost'"},
        {"template name not a string", level(R"({"instance": 3})"),
         "level.json: templates[0].children[0].instance: expected a template name"},
        {"missing child", level(R"({"instance": "Zombie", "set": {"Body/Hed/BoxCollider2D.size": [1, 1]}})"),
         R"(level.json: templates[0].children[0].set["Body/Hed/BoxCollider2D.size"]: no object 'Body/Hed' in instance 'Zombie')"},
        {"missing component", level(R"({"instance": "Zombie", "set": {"Body/CircleCollider2D.radius": 1}})"),
         R"(level.json: templates[0].children[0].set["Body/CircleCollider2D.radius"]: object 'Body' has no component 'CircleCollider2D')"},
        {"unknown component type", level(R"({"instance": "Zombie", "set": {"Nope.x": 1}})"),
         R"(level.json: templates[0].children[0].set["Nope.x"]: unknown component type 'Nope')"},
        {"missing field", level(R"({"instance": "Zombie", "set": {"InstProbe.speeed": 1}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.speeed"]: component 'InstProbe' has no field 'speeed')"},
        {"missing record field", level(R"({"instance": "Zombie", "set": {"InstProbe.phases[0].lenght": 1}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.phases[0].lenght"]: unknown key 'lenght' in a phase (expected name, length, focus))"},
        {"index out of range", level(R"({"instance": "Zombie", "set": {"InstProbe.phases[2].length": 1}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.phases[2].length"]: index 2 is out of range: 'phases' has 2 entries)"},
        {"index into a plain value", level(R"({"instance": "Zombie", "set": {"InstProbe.speed[0]": 1}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.speed[0]"]: 'speed' is not a list)"},
        {"field of a plain value", level(R"({"instance": "Zombie", "set": {"InstProbe.speed.x": 1}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.speed.x"]: 'speed' has no fields)"},
        {"malformed key", level(R"({"instance": "Zombie", "set": {"speed": 1}})"),
         R"(level.json: templates[0].children[0].set["speed"]: expected "[child/path/]Component.field")"},
        {"bad value", level(R"({"instance": "Zombie", "set": {"InstProbe.speed": "fast"}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.speed"]: expected a number)"},
        {"bad reference in an override",
         level(R"({"instance": "Zombie", "set": {"InstProbe.eye": {"ref": "Tail"}}})"),
         R"(level.json: templates[0].children[0].set["InstProbe.eye"]: no object 'Tail' in instance 'Zombie')"},
        {"set without an instance", level(R"({"name": "Z", "set": {"InstProbe.speed": 1}})"),
         "level.json: templates[0].children[0].set: \"set\" changes an instance: the object needs "
         "\"instance\": "
         "template name"},
        {"at without an instance", level(R"({"name": "Z", "at": {"Body": {"position": [1, 1]}}})"),
         "level.json: templates[0].children[0].at: \"at\" changes an instance: the object needs "
         "\"instance\": template name"},
        {"at a missing child", level(R"({"instance": "Zombie", "at": {"Body/Hed": {"position": [1, 1]}}})"),
         R"(level.json: templates[0].children[0].at["Body/Hed"]: no object 'Body/Hed' in instance 'Zombie')"},
        {"at the instance itself", level(R"({"instance": "Zombie", "at": {"": {"position": [1, 1]}}})"),
         R"(level.json: templates[0].children[0].at[""]: expected a child path (the instance's own keys change the instance itself))"},
        {"renaming inside an instance", level(R"({"instance": "Zombie", "at": {"Body": {"name": "Torso"}}})"),
         R"(level.json: templates[0].children[0].at["Body"].name: 'name' cannot be changed inside an instance)"},
        {"unknown key inside an instance",
         level(R"({"instance": "Zombie", "at": {"Body": {"pos": [1, 1]}}})"),
         R"(level.json: templates[0].children[0].at["Body"].pos: unknown key 'pos')"},
        {"bad value inside an instance", level(R"({"instance": "Zombie", "at": {"Body": {"position": 3}}})"),
         R"(level.json: templates[0].children[0].at["Body"].position: expected [x, y])"},
        {"at not an object", level(R"({"instance": "Zombie", "at": []})"),
         R"(level.json: templates[0].children[0].at: expected {"child/path": {changes of that object}, ...})"},
        {"unknown key", level(R"({"instance": "Zombie", "sett": {}})"),
         "level.json: templates[0].children[0].sett: unknown key 'sett'"},
        {"cycle", R"({"templates": [{"name": "A", "children": [{"instance": "B"}]},
                                    {"name": "B", "children": [{"instance": "A"}]}]})",
         "level.json: templates[1].children[0].instance: template cycle: A -> B -> A"},
        {"itself", R"({"templates": [{"instance": "Loop", "name": "Loop"}]})",
         "level.json: templates[0].instance: template cycle: Loop -> Loop"},
        {"inside itself", R"({"templates": [{"name": "Box", "children": [{"instance": "Box"}]}]})",
         "level.json: templates[0].children[0].instance: template cycle: Box -> Box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new engine, so that nothing loaded for one can help or disturb the
        // next. The old one is destroyed first; assigning straight away would build the new engine
        // while the old one still lives.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        // Loaded in a call of its own, so it succeeds before the faulty file is tried, and the
        // error can only come from level.json.
        ContentLoader::LoadString(eng(), "zombie.json", kZombie);
        EXPECT_EQ(ErrorOf({{"level.json", c.file}}), c.error);
        EXPECT_EQ(T("Level"), nullptr) << "a failed load leaves nothing";
    }
}

TEST_F(InstanceTest, InstancesCannotNestWithoutLimit) {
    // A chain of templates, each an instance of the next: refused once it gets too deep, as a
    // tree of objects nested too deep is.
    std::string chain = R"({"templates": [)";
    // Builds T0 as an instance of T1, T1 of T2 and so on, kMaxInstanceDepth + 2 links in all. The
    // comma goes before every entry but the first.
    for (int i = 0; i < kMaxInstanceDepth + 2; ++i)
        chain += (i ? "," : "") + std::string(R"({"instance": "T)") + std::to_string(i + 1) +
                 R"(", "name": "T)" + std::to_string(i) + "\"}";
    // The chain ends in a plain template, so every name can be found and there is no cycle; depth
    // is the only thing left to refuse.
    chain += R"(, {"name": "T)" + std::to_string(kMaxInstanceDepth + 2) + "\"}]}";
    EXPECT_THAT(ErrorOf({{"chain.json", chain}}), ::testing::HasSubstr("nested deeper than"));

    std::string tall = "{\"name\": \"Leaf\"}";
    // Wraps Leaf in 100 objects. With Tall on top that makes 102 levels, which is still allowed,
    // so this load has to pass.
    for (int i = 0; i < 100; ++i) tall = R"({"name": "N", "children": [)" + tall + "]}";
    ContentLoader::LoadString(eng(), "tall.json",
                              R"({"templates": [{"name": "Tall", "children": [)" + tall + "]}]}");
    // Neither tree is too deep alone. Taller and the objects A to Z make 27 levels, and the
    // instance brings the 102 of Tall: 27 + 102 = 129, one more than the 128 allowed. The limit
    // must therefore count the objects an instance brings along, and not just those written out in
    // the file.
    EXPECT_THAT(
        ErrorOf({{"taller.json", R"({"templates": [{"name": "Taller", "children": [{"name": "A", "children":
        [{"name": "B", "children": [{"name": "C", "children": [{"name": "D", "children": [{"name": "E", "children":
        [{"name": "F", "children": [{"name": "G", "children": [{"name": "H", "children": [{"name": "I", "children":
        [{"name": "J", "children": [{"name": "K", "children": [{"name": "L", "children": [{"name": "M", "children":
        [{"name": "N", "children": [{"name": "O", "children": [{"name": "P", "children": [{"name": "Q", "children":
        [{"name": "R", "children": [{"name": "S", "children": [{"name": "T", "children": [{"name": "U", "children":
        [{"name": "V", "children": [{"name": "W", "children": [{"name": "X", "children": [{"name": "Y", "children":
        [{"name": "Z", "children": [{"instance": "Tall"}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]}]})"}}),
        ::testing::HasSubstr("objects nested deeper than 128 levels"));
}

}  // namespace
}  // namespace zs
