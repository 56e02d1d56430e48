// Reading and writing described fields: records, limits, layer masks, and the writer as the
// reader's inverse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/content/FieldReader.h"
#include "platform/content/FieldWriter.h"
#include "platform/content/Loader.h"
#include "platform/core/Binding.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

// Element of a keyed list: {"x": "1"} stands for a Tag with key "x" and value "1", as well as the
// long form with both fields named.
struct Tag {
    std::string key;
    std::string value;
};

// The defaults count: a field that the content leaves out keeps the value given here, and repeat
// must start at 1 because the record's check refuses anything lower.
struct Step {
    std::string name;
    float at = 0;
    int repeat = 1;
    Ref<GameObject> target;
    std::vector<Tag> tags;
};

// One field for each kind of value under test: a list of records, a single record, a layer mask, a
// vector, a number, a binding and a clip reference. Done does nothing; it exists so that onDone
// has an operation to name.
class IoProbe : public ComponentT<IoProbe> {
  public:
    std::vector<Step> steps;
    Step first;
    LayerMask hits;
    Vec2 where;
    float speed = 0;
    Binding onDone;
    ClipRef clip;
    void Done() {}
};

}  // namespace

// A specialization has to sit in a namespace that encloses the primary template, so the unnamed
// namespace is closed before the two descriptions and opened again after them. They must also come
// before RegisterIoTypes, where the field types are first used.
template <>
struct RecordTraits<Tag> {
    static void Describe(RecordBuilder<Tag>& r) {
        r.What("a tag").Required("key", &Tag::key).Field("value", &Tag::value);
    }
};
template <>
struct RecordTraits<Step> {
    static void Describe(RecordBuilder<Step>& r) {
        // Limits and Keyed apply to the field named just before them, so their place in the chain
        // matters: 0 to 60 belongs to "at", and the keyed form to "tags". The order of the fields
        // is also the order in which error messages list the expected names.
        r.What("a step")
            .Required("name", &Step::name)
            .Field("at", &Step::at)
            .Limits(0, 60)
            .Field("repeat", &Step::repeat)
            .Field("target", &Step::target)
            .Field("tags", &Step::tags)
            .Keyed()
            .Check([](const Step& s) {
                // An empty string means the record is fine; any other text becomes the error. It
                // is reported at the record and not at a field, as in "steps[0]: step 'a' must
                // repeat".
                return s.repeat < 1 ? "step '" + s.name + "' must repeat" : std::string();
            });
    }
};

namespace {

void RegisterIoTypes() {
    // The registry is one instance for the whole process while the fixture is built anew for each
    // test, so the types are added only the first time.
    static bool done = false;
    if (done) return;
    done = true;
    // The limits after "where" hold for its coordinates. "speed" has none of its own and falls
    // back to -1000000000 to 1000000000, which the tests rely on.
    Registry::Instance()
        .Add<IoProbe>("IoProbe")
        .Field("steps", &IoProbe::steps)
        .Field("first", &IoProbe::first)
        .Field("hits", &IoProbe::hits)
        .Field("where", &IoProbe::where)
        .Limits(-100, 100)
        .Field("speed", &IoProbe::speed)
        .Field("onDone", &IoProbe::onDone)
        .Field("clip", &IoProbe::clip)
        .Op("Done", &IoProbe::Done);
}

class FieldIoTest : public test::EngineTest {
  protected:
    FieldIoTest() {
        RegisterIoTypes();
        // "hits" is written as layer names, so the layers must exist before any content is loaded.
        eng().physics().AddLayer("Ground");
        eng().physics().AddLayer("Zombie");
    }
    /// "" or the error of loading a template whose IoProbe has `fields`.
    std::string Error(const std::string& fields) {
        try {
            // The fields are pasted in behind "type", so the caller passes them without outer
            // braces. The child Arm gives references something to find, while a name such as Leg
            // stays unknown.
            ContentLoader::LoadString(
                eng(), "p.json",
                R"({"templates": [{"name": "P", "children": [{"name": "Arm"}], "components": [{"type": "IoProbe", )" +
                    fields + "}]}]}");
        } catch (const LoadError& e) {
            // P is removed on both ways out, so that the next call can define the same name again.
            eng().assets().RemoveTemplate("P");
            return e.what();
        }
        eng().assets().RemoveTemplate("P");
        return "";
    }
};

TEST_F(FieldIoTest, RecordsReadFromTheirDescription) {
    ContentLoader::LoadString(eng(), "p.json", R"({"clips": [{"name": "Ding"}], "templates": [{"name": "P",
        "children": [{"name": "Arm"}],
        "components": [{"type": "IoProbe",
          "steps": [{"name": "a", "at": 1.5, "target": {"ref": "Arm"}, "tags": [{"key": "k", "value": "v"}]},
                    {"name": "b", "repeat": 3, "tags": {"x": "1", "y": "2"}}],
          "first": {"name": "only"},
          "hits": ["Ground", "Zombie"], "where": [3, -4], "clip": "Ding",
          "onDone": {"component": "IoProbe", "op": "Done"}}]}]})");
    const GameObject* p = eng().assets().FindTemplate("P");
    const IoProbe& probe = *p->GetComponent<IoProbe>();
    ASSERT_EQ(probe.steps.size(), 2u);
    EXPECT_FLOAT_EQ(probe.steps[0].at, 1.5f);
    // The reference must lead to the Arm inside this very template, compared by address and not by
    // name.
    EXPECT_EQ(probe.steps[0].target.get(), &p->transform().Find("Arm")->gameObject());
    EXPECT_EQ(probe.steps[0].tags[0].value, "v");
    EXPECT_EQ(probe.steps[1].repeat, 3);
    ASSERT_EQ(probe.steps[1].tags.size(), 2u) << "a keyed list written as one object";
    EXPECT_EQ(probe.steps[1].tags[1].key, "y");
    EXPECT_EQ(probe.steps[1].tags[1].value, "2");
    EXPECT_EQ(probe.first.name, "only");
    const PhysicsWorld& ph = eng().physics();
    // A mask has one bit for each layer, at the index that the physics world gave the name.
    EXPECT_EQ(static_cast<int>(probe.hits),
              (1 << ph.NameToLayer("Ground")) | (1 << ph.NameToLayer("Zombie")));
    ASSERT_TRUE(probe.clip);
    EXPECT_EQ(probe.clip->name, "Ding");
}

TEST_F(FieldIoTest, BadValuesAreRefusedWhereTheyAreWritten) {
    struct Case {
        const char* fields;
        const char* error;  // the line after "p.json: templates[0].components[0]."
    } cases[] = {
        {R"("steps": [{"at": 1}])", "steps[0]: a step needs 'name'"},
        {R"("steps": [{"name": "a", "att": 1}])",
         "steps[0].att: unknown key 'att' in a step (expected name, at, repeat, target, tags)"},
        {R"("steps": [{"name": "a", "at": 61}])",
         "steps[0].at: out of range: expected a number from 0 to 60"},
        {R"("steps": [{"name": "a", "repeat": 0}])", "steps[0]: step 'a' must repeat"},
        {R"("steps": [{"name": "a", "repeat": 3000000000}])",
         "steps[0].repeat: out of range: expected an integer from -1000000000 to 1000000000"},
        {R"("steps": [{"name": "a", "target": {"ref": "Leg"}}])",
         "steps[0].target: no object 'Leg' in template 'P'"},
        {R"("steps": [{"name": "a", "tags": {"k": 1}}])", "steps[0].tags.k: expected a string"},
        {R"("steps": 3)", "steps: expected a list"},
        {R"("first": [1])", "first: expected a step {name, at, repeat, target, tags}"},
        {R"("where": [1, 1e39])", "where: out of range: expected a number from -100 to 100"},
        {R"("speed": 1e300)", "speed: out of range: expected a number from -1000000000 to 1000000000"},
        {R"("hits": ["Ground", "Sky"])", "hits[1]: unknown layer 'Sky'"},
        {R"("hits": 2)", "hits: expected a list of layer names"},
        {R"("clip": "Nope")", "clip: unknown clip 'Nope'"},
    };
    // The path in front of each message is part of the contract: it names the exact list entry or
    // key. A repeat of 0 is a valid integer, so it passes the field and fails in the record's
    // check, one level higher; 3000000000 already fails at the field itself.
    for (const Case& c : cases)
        EXPECT_EQ(Error(c.fields), std::string("p.json: templates[0].components[0].") + c.error) << c.fields;
}

TEST_F(FieldIoTest, WrittenContentReadsBackTheSame) {
    const char* text =
        R"({"clips": [{"name": "Ding"}], "templates": [{"name": "P", "tag": "Enemy", "layer": "Zombie",
        "position": [1, 2], "rotation": 30, "scale": [-1, 2],
        "components": [{"type": "IoProbe", "steps": [{"name": "a", "at": 1.5, "target": {"ref": "Arm/Hand"}}],
                        "hits": ["Ground"], "where": [3, -4], "clip": "Ding", "speed": 0.1,
                        "onDone": {"component": "IoProbe", "op": "Done", "target": {"ref": "Arm"}}},
                       {"type": "BoxCollider2D", "size": [2, 0.5], "isTrigger": true, "enabled": false}],
        "children": [{"name": "Arm", "active": false, "children": [{"name": "Hand"}]}]}]})";
    ContentLoader::LoadString(eng(), "p.json", text);
    // The physics world is passed along because layers are held as numbers and written as names.
    const nlohmann::json written = WriteObject(*eng().assets().FindTemplate("P"), &eng().physics());
    EXPECT_EQ(written["layer"], "Zombie");
    EXPECT_EQ(written["components"][0]["steps"][0]["target"], nlohmann::json({{"ref", "Arm/Hand"}}));
    EXPECT_EQ(written["components"][0]["hits"], nlohmann::json::array({"Ground"}));
    EXPECT_EQ(written["components"][1]["enabled"], false);

    // The second copy is loaded as Q because P is still there. Its name is then set back, so that
    // the name cannot be the difference. Both sides of the comparison come from the writer, so
    // what the original text left out or spelled otherwise does not matter.
    nlohmann::json again = written;
    again["name"] = "Q";
    ContentLoader::LoadString(eng(), "q.json", nlohmann::json({{"templates", {again}}}).dump());
    nlohmann::json back = WriteObject(*eng().assets().FindTemplate("Q"), &eng().physics());
    back["name"] = "P";
    EXPECT_EQ(back, written);
}

}  // namespace
}  // namespace zs
