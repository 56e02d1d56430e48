// Record descriptions: a record's field list is what remaps its references when its component is
// copied, whether the copy goes into the scene or into another template.
#include "platform/core/Record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/Binding.h"
#include "platform/core/Registry.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

// The hit count shows which object a binding really reached, the template's or the copy's.
class RecordTarget : public ComponentT<RecordTarget> {
  public:
    int hits = 0;
    void Hit() { ++hits; }
};

// Holds both kinds of reference, to an object and to a component, beside a string that needs no
// remapping.
struct Aim {
    std::string label;
    Ref<GameObject> at;
    Ref<RecordTarget> target;
};

// Puts references at several depths: in a list of records, in a nested record and in a binding,
// next to a plain number.
struct Volley {
    std::vector<Aim> aims;
    Aim lead;
    Binding onFire;
    float power = 1;
};

// Has no RemapRefs override of its own; its references are remapped through the fields registered
// for it.
class Launcher : public ComponentT<Launcher> {
  public:
    Volley volley;
    std::vector<Volley> spare;
    int shots = 0;  // a plain field: nothing to remap
};

}  // namespace

// Specializations cannot be declared inside the unnamed namespace, so it is closed here and
// reopened after them.
template <>
struct RecordTraits<Aim> {
    static void Describe(RecordBuilder<Aim>& r) {
        // The order of these calls is the order in which Keys() lists the fields.
        r.What("an aim").Field("label", &Aim::label).Field("at", &Aim::at).Field("target", &Aim::target);
    }
};
template <>
struct RecordTraits<Volley> {
    // The "aims" and "lead" fields lead on to the description of Aim, which is how references
    // nested inside them are reached.
    static void Describe(RecordBuilder<Volley>& r) {
        r.What("a volley")
            .Field("aims", &Volley::aims)
            .Field("lead", &Volley::lead)
            .Field("onFire", &Volley::onFire)
            .Field("power", &Volley::power);
    }
};

namespace {

// The fixture's constructor calls this for every test, but the registry is shared by them all, so
// the flag lets the types be added just once.
void RegisterRecordTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::Instance();
    r.Add<RecordTarget>("RecordTarget").Op("Hit", &RecordTarget::Hit);
    r.Add<Launcher>("Launcher")
        .Field("volley", &Launcher::volley)
        .Field("spare", &Launcher::spare)
        .Field("shots", &Launcher::shots);
}

class RecordTest : public test::EngineTest {
  protected:
    RecordTest() { RegisterRecordTestTypes(); }

    /// A template "Turret" whose launcher's records point at its own child "Barrel", at a
    /// component on it, and at another template.
    GameObject& Turret() {
        auto other = std::make_unique<GameObject>("Elsewhere");
        elsewhere_ = eng().assets().AddTemplate(std::move(other));
        auto t = std::make_unique<GameObject>("Turret");
        GameObject& barrel = t->CreateChild("Barrel");
        RecordTarget& target = barrel.AddComponent<RecordTarget>();
        Launcher& l = t->AddComponent<Launcher>();
        // The second aim points outside the Turret tree and has a null component reference, so
        // both cases go through the copy as well.
        l.volley.aims = {{"first", &barrel, &target}, {"outside", elsewhere_, nullptr}};
        l.volley.lead = {"lead", &barrel, &target};
        l.volley.onFire.target = &barrel;
        // The type is set before the operation, because the operation is looked up through it.
        l.volley.onFire.type = Registry::Instance().Find("RecordTarget");
        l.volley.onFire.op = l.volley.onFire.type->FindOp("Hit");
        l.spare.resize(2);
        // Only the second element gets a reference, so remapping has to go past the first one.
        l.spare[1].lead.at = &barrel;
        return *eng().assets().AddTemplate(std::move(t));
    }
    GameObject* elsewhere_ = nullptr;
};

TEST_F(RecordTest, ARecordWithAReferenceCopiedPointsAtTheCopysObject) {
    GameObject& tmpl = Turret();
    GameObject& copy = eng().Instantiate(tmpl);
    GameObject* barrel = &copy.transform().Find("Barrel")->gameObject();
    // If both names led to the same object, the comparisons below would prove nothing, so the test
    // stops here.
    ASSERT_NE(barrel, &tmpl.transform().Find("Barrel")->gameObject());
    const Launcher& l = *copy.GetComponent<Launcher>();
    EXPECT_EQ(l.volley.aims[0].at.get(), barrel);
    EXPECT_EQ(l.volley.aims[0].target.get(), barrel->GetComponent<RecordTarget>());
    EXPECT_EQ(l.volley.aims[1].at.get(), elsewhere_) << "a reference out of the tree is kept";
    EXPECT_EQ(l.volley.lead.at.get(), barrel);
    EXPECT_EQ(l.volley.lead.target.get(), barrel->GetComponent<RecordTarget>());
    EXPECT_EQ(l.volley.onFire.target.get(), barrel);
    EXPECT_EQ(l.spare[1].lead.at.get(), barrel) << "records in a list of records";

    // Firing the copy's binding must raise the count on its own barrel to 1 and leave the
    // template's at 0.
    l.volley.onFire.Invoke();
    EXPECT_EQ(barrel->GetComponent<RecordTarget>()->hits, 1);
    EXPECT_EQ(tmpl.transform().Find("Barrel")->gameObject().GetComponent<RecordTarget>()->hits, 0);
}

TEST_F(RecordTest, ATemplateCopiedIntoAnotherTemplatePointsIntoTheNewTree) {
    GameObject& tmpl = Turret();
    auto holder = std::make_unique<GameObject>("Holder");
    // An empty child is adopted first and then filled by CopyTemplate, which also gives it the
    // source's name, without the "(Clone)" that Instantiate adds.
    GameObject& inner = holder->AdoptTemplateChild(std::make_unique<GameObject>());
    inner.CopyTemplate(tmpl);
    EXPECT_TRUE(inner.isTemplate());
    EXPECT_EQ(inner.name(), "Turret");
    GameObject* barrel = &inner.transform().Find("Barrel")->gameObject();
    const Launcher& l = *inner.GetComponent<Launcher>();
    EXPECT_EQ(l.volley.aims[0].at.get(), barrel);
    EXPECT_EQ(l.volley.lead.target.get(), barrel->GetComponent<RecordTarget>());
    EXPECT_EQ(l.volley.onFire.target.get(), barrel);
    // As with Instantiate, a reference out of the copied tree stays as it was.
    EXPECT_EQ(l.volley.aims[1].at.get(), elsewhere_);
}

TEST_F(RecordTest, DescriptionsKnowWhichFieldsCanHoldReferences) {
    const TypeInfo* t = Registry::Instance().Find("Launcher");
    ASSERT_NE(t, nullptr);
    // Launcher's record fields count as possible reference holders because of what is nested in
    // them; the plain int does not.
    EXPECT_TRUE(t->FindField("volley")->MayHoldRefs());
    EXPECT_TRUE(t->FindField("spare")->MayHoldRefs());
    EXPECT_FALSE(t->FindField("shots")->MayHoldRefs());
    const RecordInfo& aim = RecordOf<Aim>();
    EXPECT_EQ(aim.what, "an aim");
    EXPECT_EQ(aim.Keys(), "label, at, target");
    // The record as a whole may hold references through "at" and "target", even though "label" on
    // its own cannot.
    EXPECT_TRUE(aim.mayHoldRefs);
    EXPECT_FALSE(aim.Find("label")->MayHoldRefs());
}

}  // namespace
}  // namespace zs
