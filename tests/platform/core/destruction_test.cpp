// Destruction while callbacks run: objects and components destroyed, re-enabled, created or moved
// from inside OnDisable / OnDestroy must leave the scene consistent. These also run under the
// address sanitizer, where a freed object still in a list shows up at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Field.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

std::vector<std::string>* gLog = nullptr;

/// Logs its callbacks as "name:Callback" and runs optional hooks from them.
class Hook : public ComponentT<Hook> {
  public:
    std::string label = "h";
    std::function<void(Hook&)> onDisable, onDestroy, onUpdate;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void Note(const char* what) {
        if (gLog) gLog->push_back(label + ":" + what);
    }
};

class RefHolder : public ComponentT<RefHolder> {
  public:
    Ref<GameObject> target;
    void RemapRefs(const RemapFn& map) override { RemapRef(target, map); }
};

Hook& AddHook(GameObject& g, std::string label) {
    Hook& h = g.AddComponent<Hook>();
    h.label = std::move(label);
    return h;
}

int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (auto& e : log) n += e == entry;
    return n;
}

class DestructionTest : public test::EngineTest {
  protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override {
        engine_.reset();  // teardown callbacks may still log
        gLog = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(DestructionTest, ComponentDestroyedRepeatedlyGoesOnce) {
    GameObject& g = eng().CreateObject("G");
    Hook& keep = AddHook(g, "keep");
    Hook& gone = AddHook(g, "gone");
    // Destroying itself again from OnDestroy, and adding components there (which moves the
    // object's component list), must not touch the freed component.
    gone.onDestroy = [](Hook& self) {
        Destroy(self);
        for (int i = 0; i < 8; ++i) self.gameObject().AddComponent<RefHolder>();
    };
    Destroy(gone);
    Destroy(gone);
    eng().Step();
    EXPECT_EQ(Count(log, "gone:OnDestroy"), 1);
    EXPECT_EQ(g.GetComponents<Hook>(), (std::vector<Hook*>{&keep}));
    EXPECT_EQ(g.GetComponents<RefHolder>().size(), 8u);
    log.clear();
    eng().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"keep:Update"}));
}

TEST_F(DestructionTest, ComponentDestroyedWhileWaitingToStartNeverStarts) {
    GameObject& g = eng().CreateObject("G");
    Hook& spawner = AddHook(g, "s");
    spawner.onUpdate = [](Hook& self) {
        // Added after this frame's starts: it waits for the next frame's, but goes before it.
        Destroy(AddHook(self.gameObject(), "late"));
        self.onUpdate = nullptr;
    };
    eng().Step();
    EXPECT_EQ(Count(log, "late:OnDestroy"), 1);
    log.clear();
    eng().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"s:Update"}));
    EXPECT_EQ(g.components().size(), 1u);
}

TEST_F(DestructionTest, DestroyCallbacksCannotBringTheTreeBack) {
    GameObject& live = eng().CreateObject("Live");
    GameObject& root = eng().CreateObject("Root");
    Hook& a = AddHook(root, "a");
    Hook& b = AddHook(root, "b");
    b.SetEnabled(false);
    GameObject& off = root.CreateChild("Off");
    off.SetActive(false);
    GameObject& sleeper = off.CreateChild("Sleeper");
    AddHook(sleeper, "sleeper");
    GameObject& mover = root.CreateChild("Mover");
    Hook& m = AddHook(mover, "mover");
    Ref<GameObject> late;
    a.onDisable = [&](Hook&) { b.SetEnabled(true); };  // re-enabling a dying sibling
    a.onDestroy = [&](Hook& self) {
        for (int i = 0; i < 8; ++i) self.gameObject().AddComponent<RefHolder>();  // moves the list
        late = Ref<GameObject>(self.gameObject().CreateChild("Late"));            // a child of a dying object
        AddHook(*late, "late");
        sleeper.transform().SetParent(nullptr);  // out from under its inactive parent
    };
    m.onDestroy = [&](Hook& self) { self.transform().SetParent(&live.transform()); };
    Ref<GameObject> hs(sleeper);
    eng().Destroy(root);
    eng().Step();
    EXPECT_EQ(Count(log, "b:OnEnable"), 0);
    EXPECT_EQ(Count(log, "sleeper:Awake"), 0);
    EXPECT_EQ(Count(log, "late:OnDestroy"), 1);
    EXPECT_FALSE(late);
    EXPECT_FALSE(hs);
    EXPECT_EQ(live.transform().childCount(), 0);
    EXPECT_EQ(eng().objects().size(), 1u);
    log.clear();
    eng().Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(DestructionTest, ChildMovedOutOfADestroyedTreeStays) {
    GameObject& parent = eng().CreateObject("P");
    GameObject& saved = parent.CreateChild("Saved");
    GameObject& doomed = parent.CreateChild("Doomed");
    Ref<GameObject> hs(saved), hd(doomed);
    eng().Destroy(parent);
    eng().Destroy(doomed);  // destroyed on its own as well
    saved.transform().SetParent(nullptr);
    doomed.transform().SetParent(nullptr);
    eng().Step();
    ASSERT_TRUE(hs);
    EXPECT_FALSE(hd);
    EXPECT_FALSE(saved.destroyPending());
    eng().Destroy(saved);
    eng().Step();
    EXPECT_FALSE(hs);
}

TEST_F(DestructionTest, CopyOfAPendingSceneObjectIsAFreshObject) {
    GameObject& src = eng().CreateObject("Src");
    GameObject& part = src.CreateChild("Part");
    src.AddComponent<RefHolder>().target = Ref<GameObject>(part);
    AddHook(part, "part");
    eng().Destroy(src);
    GameObject& copy = eng().Instantiate(src);
    Ref<GameObject> hc(copy);
    EXPECT_FALSE(copy.destroyPending());
    eng().Step();
    ASSERT_TRUE(hc);
    ASSERT_TRUE(copy.GetComponent<RefHolder>()->target);
    EXPECT_EQ(copy.GetComponent<RefHolder>()->target->parent(), &copy);
    EXPECT_EQ(eng().objects().size(), 2u);
}

TEST_F(DestructionTest, CopyKeepsAReferenceToAFreedObjectAbsent) {
    auto tpl = std::make_unique<GameObject>("Tpl");
    RefHolder& holder = tpl->AddComponent<RefHolder>();
    GameObject& gone = eng().CreateObject("Gone");
    const void* goneAddress = &gone;
    holder.target = Ref<GameObject>(gone);
    eng().Destroy(gone);
    eng().Step();
    // New template objects may take the freed address; the absent reference must not find them.
    bool reused = false;
    for (int i = 0; i < 16; ++i) reused |= &tpl->CreateChild("C" + std::to_string(i)) == goneAddress;
    GameObject& copy = eng().Instantiate(*tpl);
    EXPECT_FALSE(copy.GetComponent<RefHolder>()->target) << (reused ? "freed address was reused" : "");
}

TEST_F(DestructionTest, TeardownDestroysWhatOnDestroySpawns) {
    GameObject& g = eng().CreateObject("G");
    AddHook(g, "g").onDestroy = [](Hook& self) {
        GameObject& drop = self.engine().CreateObject("Drop");
        AddHook(drop, "drop");
        drop.CreateChild("Inner");
    };
    engine_.reset();
    EXPECT_EQ(Count(log, "g:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "drop:OnDestroy"), 1);
}

TEST_F(DestructionTest, UpdateDestroyingOthersMidPhase) {
    // Every component destroys the next object's component and that object; all still update
    // in this frame (destruction waits for its end) and all go at its end.
    std::vector<GameObject*> objs;
    for (int i = 0; i < 4; ++i) objs.push_back(&eng().CreateObject("O" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) {
        Hook& h = AddHook(*objs[i], "o" + std::to_string(i));
        GameObject* next = objs[(i + 1) % 4];
        h.onUpdate = [next](Hook& self) {
            Destroy(*next->GetComponent<Hook>());
            Destroy(*next);
            self.gameObject().SetActive(false);
        };
    }
    eng().Step();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Count(log, "o" + std::to_string(i) + ":Update"), 1);
    EXPECT_TRUE(eng().objects().empty());
}

TEST_F(DestructionTest, AHandleToADestroyedObjectGivesNullNeverADanglingPointer) {
    GameObject& g = eng().CreateObject("Gone");
    Ref<GameObject> ref(g);
    eng().Destroy(g);
    EXPECT_EQ(ref.operator->(), &g) << "still there until the end of the frame";
    eng().Step();
    EXPECT_FALSE(ref);
#ifdef NDEBUG
    // With asserts compiled out the arrow gives null, so a stray use fails at once instead of
    // touching freed memory.
    EXPECT_EQ(ref.operator->(), nullptr);
#else
    EXPECT_DEATH((void)ref.operator->(), "absent handle");
#endif
}

}  // namespace
}  // namespace zs
