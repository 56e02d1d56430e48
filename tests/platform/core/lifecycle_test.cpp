/*
 * Checks which component callbacks run, when and in what order, as objects are created, switched
 * on and off, destroyed, copied and reparented, and how transforms combine poses down a tree.
 * Probe components append "tag:Callback" strings to a vector that the fixture owns and publishes
 * through a global pointer, and tests clear it between phases to compare just the next one. Scene
 * objects come from the engine; templates are built outside the scene and enter it as copies
 * through Instantiate. Step() runs one frame, at whose end pending destruction takes effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Field.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

std::vector<std::string>* gEvents = nullptr;

// Its logging tolerates a null log, because callbacks can also run outside the span in which a
// fixture has published its vector.
class Probe : public ComponentT<Probe> {
  public:
    // AddComponent on an active object runs Awake and OnEnable before it returns, so those two log
    // the default "p" even when a test sets another tag straight afterwards.
    std::string tagName = "p";
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Log(const char* what) {
        if (gEvents) gEvents->push_back(tagName + ":" + what);
    }
};

class Holder : public ComponentT<Holder> {
  public:
    Ref<GameObject> child;
    Ref<Probe> probe;
    Ref<GameObject> outside;
    // Every reference goes through the map, including the one meant to point outside the copied
    // tree: the map decides what is replaced, not this class.
    void RemapRefs(const RemapFn& map) override {
        RemapRef(child, map);
        RemapRef(probe, map);
        RemapRef(outside, map);
    }
};

class LifecycleTest : public test::EngineTest {
  protected:
    void SetUp() override { gEvents = &events; }
    // The vector belongs to this derived fixture and dies before the base fixture's engine, so the
    // pointer is cleared first to keep late callbacks from writing to a dead vector.
    void TearDown() override { gEvents = nullptr; }
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, CallbacksRunInFrameOrder) {
    GameObject& g = eng().CreateObject("A");
    g.AddComponent<Probe>();
    // Awake and OnEnable have already run inside AddComponent; Start waits for the next Step.
    EXPECT_EQ(events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    events.clear();
    eng().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate"}));
    events.clear();
    // Toggling takes effect inside SetActive, without a Step, and repeats neither Awake nor Start.
    g.SetActive(false);
    g.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p:OnDisable", "p:OnEnable"}));
    events.clear();
    eng().Destroy(g);
    // Destroy only marks the object, so nothing is logged until the frame ends.
    EXPECT_TRUE(events.empty());
    eng().Step();
    // Just the last entry is compared, since the same Step may log other callbacks before the
    // object goes.
    EXPECT_EQ(events.back(), "p:OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject& g = eng().CreateObject("A");
    g.SetActive(false);
    g.AddComponent<Probe>();
    EXPECT_TRUE(events.empty());
    // A whole frame passes without Awake, which shows that it waits for activation and not merely
    // for the next Step.
    eng().Step();
    EXPECT_TRUE(events.empty());
    g.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsFoundUntilTheEndOfTheFrame) {
    GameObject& g = eng().CreateObject("Target");
    g.SetTag("Player");
    Ref<GameObject> handle(g);
    eng().Destroy(g);
    EXPECT_EQ(eng().Find("Target"), &g);
    EXPECT_EQ(eng().FindWithTag("Player"), &g);
    EXPECT_TRUE(handle);
    eng().Step();
    EXPECT_EQ(eng().Find("Target"), nullptr);
    EXPECT_EQ(eng().FindWithTag("Player"), nullptr);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyWithDelayUsesScaledTime) {
    GameObject& g = eng().CreateObject("Later");
    Ref<GameObject> h(g);
    eng().Destroy(g, 1.5);
    // 1.4 is short of the 1.5 delay; the further 0.2 brings the total to 1.6, past it. Neither
    // check sits on the exact boundary.
    Run(1.4);
    EXPECT_TRUE(h);
    Run(0.2);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DestroyingAParentRemovesItsChildren) {
    GameObject& p = eng().CreateObject("P");
    GameObject& c = p.CreateChild("C");
    Ref<GameObject> hc(c);
    // Find takes a path here, naming the child through its parent.
    EXPECT_EQ(eng().Find("P/C"), &c);
    eng().Destroy(p);
    eng().Step();
    EXPECT_FALSE(hc);
}

TEST_F(LifecycleTest, CopyOfTemplateRemapsInternalReferences) {
    auto tpl = std::make_unique<GameObject>("Hero");
    GameObject& muzzle = tpl->CreateChild("Muzzle");
    Probe& probe = muzzle.AddComponent<Probe>();
    GameObject& outsider = eng().CreateObject("Outsider");
    Holder& h = tpl->AddComponent<Holder>();
    h.child = Ref<GameObject>(muzzle);
    h.probe = Ref<Probe>(probe);
    h.outside = Ref<GameObject>(outsider);

    // The references into the template (child, probe) must come out pointing at their counterparts
    // in the copy, while the position argument places the copy's root.
    GameObject& copy = eng().Instantiate(*tpl, Vec2{3, 4});
    EXPECT_EQ(copy.name(), "Hero(Clone)");
    EXPECT_EQ(copy.transform().position(), (Vec2{3, 4}));
    Holder* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    ASSERT_TRUE(ch->child);
    EXPECT_NE(ch->child.get(), &muzzle);
    EXPECT_EQ(ch->child->parent(), &copy);
    EXPECT_EQ(ch->child->name(), "Muzzle");
    // Component references are remapped too: the copied probe is the one on the copied Muzzle, not
    // the one on the template's.
    EXPECT_EQ(ch->probe.get(), ch->child->GetComponent<Probe>());
    EXPECT_EQ(ch->outside.get(), &outsider);   // references out of the tree are kept
    EXPECT_FALSE(muzzle.activeInHierarchy());  // the template itself never joins the scene
}

TEST_F(LifecycleTest, CopyOfActiveTemplateIsEnabledInsideInstantiate) {
    auto tpl = std::make_unique<GameObject>("T");
    tpl->AddComponent<Probe>();
    eng().Instantiate(*tpl);
    EXPECT_EQ(events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    auto off = std::make_unique<GameObject>("Off");
    off->SetActive(false);
    off->AddComponent<Probe>();
    events.clear();
    // The copy takes over the template's inactive state, so it logs nothing, not even Awake.
    GameObject& c = eng().Instantiate(*off);
    EXPECT_FALSE(c.activeSelf());
    EXPECT_TRUE(events.empty());
}

// Records the world position in Awake and again in OnEnable, so a copy that wakes once holds two
// entries, and a wrong first entry reveals that it was placed too late.
class PoseProbe : public ComponentT<PoseProbe> {
  public:
    std::vector<Vec2> seen;
    void Awake() override { seen.push_back(transform().position()); }
    void OnEnable() override { seen.push_back(transform().position()); }
};

TEST_F(LifecycleTest, CopyIsPlacedBeforeItWakes) {
    auto tpl = std::make_unique<GameObject>("T");
    tpl->transform().SetLocalPosition({1, 0});
    tpl->AddComponent<PoseProbe>();
    GameObject& at = eng().Instantiate(*tpl, Vec2{5, 5});
    // The given position replaces the template's own (1, 0) and is not added to it.
    EXPECT_EQ(at.GetComponent<PoseProbe>()->seen, (std::vector<Vec2>{{5, 5}, {5, 5}}));

    GameObject& holder = eng().CreateObject("Holder");
    holder.transform().SetLocalPosition({10, 0});
    // With false the copy keeps its local position under the new parent: 10 + 1 gives x = 11,
    // already in place when Awake runs.
    GameObject& child = eng().Instantiate(*tpl, &holder.transform(), false);
    EXPECT_EQ(child.parent(), &holder);
    EXPECT_EQ(child.GetComponent<PoseProbe>()->seen, (std::vector<Vec2>{{11, 0}, {11, 0}}));
    // With true the world position is kept instead, so x stays 1 although the parent stands at 10.
    GameObject& kept = eng().Instantiate(*tpl, &holder.transform(), true);
    EXPECT_EQ(kept.transform().position(), (Vec2{1, 0}));

    holder.SetActive(false);
    // Under an inactive parent the copy does not wake. Activating the parent later runs Awake and
    // OnEnable, hence the two entries.
    GameObject& asleep = eng().Instantiate(*tpl, &holder.transform(), false);
    EXPECT_TRUE(asleep.GetComponent<PoseProbe>()->seen.empty());
    holder.SetActive(true);
    EXPECT_EQ(asleep.GetComponent<PoseProbe>()->seen.size(), 2u);
}

TEST_F(LifecycleTest, FindByTagAndTypeSkipInactive) {
    GameObject& a = eng().CreateObject("A");
    a.SetTag("EndTrig");
    a.AddComponent<Probe>();
    GameObject& b = eng().CreateObject("B");
    b.AddComponent<Probe>();
    b.SetActive(false);
    // Inactive objects are left out by default, giving 1; passing true counts b as well, giving 2.
    EXPECT_EQ(eng().FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(eng().FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(eng().FindWithTag("EndTrig"), &a);
    a.SetActive(false);
    EXPECT_EQ(eng().FindWithTag("EndTrig"), nullptr);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject& p = eng().CreateObject("P");
    p.SetActive(false);
    GameObject& c = eng().CreateObject("C");
    c.AddComponent<Probe>();
    // Drops the Awake and OnEnable logged while the object was still an active root, leaving just
    // what SetParent causes.
    events.clear();
    c.transform().SetParent(&p.transform());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(events, (std::vector<std::string>{"p:OnDisable"}));
}

// Per-frame callbacks reach exactly the components whose class (or a base below Component) has
// them, in the order the components became live, whatever else shares the frame.
class LateOnly : public ComponentT<LateOnly> {
  public:
    void LateUpdate() override { gEvents->push_back("late:LateUpdate"); }
};
// Overrides nothing itself, so its Update and LateUpdate are found only if the base class is taken
// into account.
class InheritsProbe : public ComponentT<InheritsProbe, Probe> {};
// Derives from Component directly, without ComponentT, and therefore supplies its own Clone.
class PlainComponent : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PlainComponent>(); }
    void FixedUpdate() override { gEvents->push_back("plain:FixedUpdate"); }
    void Update() override { gEvents->push_back("plain:Update"); }
};

TEST_F(LifecycleTest, FrameCallbacksReachTheClassesThatHaveThemInLiveOrder) {
    GameObject& g = eng().CreateObject("A");
    g.AddComponent<Probe>().tagName = "first";
    g.AddComponent<LateOnly>();
    g.AddComponent<InheritsProbe>().tagName = "inherits";
    g.AddComponent<PlainComponent>();
    // The first frame also runs Start, so it is stepped through and its log discarded before the
    // per-frame order is compared.
    eng().Step();
    events.clear();
    eng().Step();
    // Entries are grouped by phase (FixedUpdate, Update, LateUpdate), and within each phase follow
    // the order in which the components were added.
    EXPECT_EQ(events, (std::vector<std::string>{"plain:FixedUpdate", "first:Update", "inherits:Update",
                                                "plain:Update", "first:LateUpdate", "late:LateUpdate",
                                                "inherits:LateUpdate"}));
    // Switched off and on again, a component goes to the end of each list it is in.
    g.GetComponent<Probe>()->SetEnabled(false);
    // The probe now comes after "plain" in Update and after "inherits" in LateUpdate; the others
    // keep their relative order, and Start does not run again.
    g.GetComponent<Probe>()->SetEnabled(true);
    events.clear();
    eng().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"plain:FixedUpdate", "inherits:Update", "plain:Update",
                                                "first:Update", "late:LateUpdate", "inherits:LateUpdate",
                                                "first:LateUpdate"}));
}

// Needs no engine: bare GameObjects are enough to compute poses.
TEST(TransformTest, WorldPoseComposesThroughMirroredParent) {
    GameObject root("R");
    GameObject& child = root.CreateChild("C");
    child.transform().SetLocalPosition({2, 1});
    root.transform().SetLocalPosition({10, 0});
    root.transform().SetLocalScale({-1, 1});
    // The mirrored parent maps local x = 2 to 10 + (-1 * 2) = 8; y is not mirrored and stays 1.
    EXPECT_FLOAT_EQ(child.transform().position().x, 8);
    EXPECT_FLOAT_EQ(child.transform().position().y, 1);
    // Setting a world position applies the inverse: (5 - 10) / -1 = 5 for x.
    child.transform().SetPosition({5, 5});
    EXPECT_FLOAT_EQ(child.transform().localPosition().x, 5);
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, 5);
    EXPECT_FLOAT_EQ(child.transform().right().x, -1);
}

// World poses are kept between changes: every change above a transform reaches it.
TEST_F(LifecycleTest, WorldPosesFollowEveryChangeAboveThem) {
    GameObject& root = eng().CreateObject("Root");
    GameObject& mid = root.CreateChild("Mid");
    GameObject& leaf = mid.CreateChild("Leaf");
    leaf.transform().SetLocalPosition({1, 0});
    // Reading the pose before each change matters: a value kept from this read would show up as
    // stale in the next check.
    EXPECT_EQ(leaf.transform().position(), (Vec2{1, 0}));
    root.transform().SetLocalPosition({10, 0});
    EXPECT_EQ(leaf.transform().position(), (Vec2{11, 0}));
    // Turning mid by 90 degrees swings the leaf's offset from (1, 0) to (0, 1), so it lands at
    // (10, 1), within rounding of the rotation.
    mid.transform().SetLocalRotation(90);
    EXPECT_NEAR(leaf.transform().position().x, 10.f, 1e-5f);
    EXPECT_NEAR(leaf.transform().position().y, 1.f, 1e-5f);
    GameObject& other = eng().CreateObject("Other");
    other.transform().SetLocalPosition({-5, -5});
    // With false mid keeps its local pose, rotation included, so the leaf is at (-5, -5) + (0, 1)
    // = (-5, -4).
    mid.transform().SetParent(&other.transform(), false);
    EXPECT_NEAR(leaf.transform().position().x, -5.f, 1e-5f);
    EXPECT_NEAR(leaf.transform().position().y, -4.f, 1e-5f);

    // A template subtree adopted under another template takes its new parent's pose.
    GameObject tpl("T");
    tpl.transform().SetLocalPosition({3, 0});
    auto sub = std::make_unique<GameObject>("Sub");
    GameObject& subLeaf = sub->CreateChild("SubLeaf");
    subLeaf.transform().SetLocalPosition({1, 0});
    // Read before adoption so that a pose is already held; afterwards the parent's 3 is added to
    // the leaf's 1.
    EXPECT_EQ(subLeaf.transform().position(), (Vec2{1, 0}));
    tpl.AdoptTemplateChild(std::move(sub));
    EXPECT_EQ(subLeaf.transform().position(), (Vec2{4, 0}));
}

}  // namespace
}  // namespace zs
