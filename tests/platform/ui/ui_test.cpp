/*
 * Checks how UI elements are found by name and category, shown and hidden, and how a button click
 * runs its work. Show and Hide look up an element, switch its object on or off and emit a trace
 * event, which the fixture collects in events. A click runs the button's bindings, each an
 * operation of a registered type on a target object, and then the listeners added in code. The
 * tests compare the events, the log and the active flags with what is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

/// A tiny registered type for bindings to call.
class ClickCounter : public ComponentT<ClickCounter> {
  public:
    int total = 0;
    // Borrowed and optional: when null, Add only sums. The button test points it at the list its
    // listener also writes to, so one list shows the order of both.
    std::vector<std::string>* order = nullptr;
    void Add(int n) {
        total += n;
        if (order) order->push_back("binding " + std::to_string(n));
    }
};

// Registers the type on first use and keeps the pointer for the rest of the process. The registry
// is shared by all tests in it, hence the Find before the Add.
const TypeInfo& CounterType() {
    static const TypeInfo* t = [] {
        Registry& r = Registry::Instance();
        if (!r.Find("UiTestClickCounter"))
            r.Add<ClickCounter>("UiTestClickCounter").Op("Add", &ClickCounter::Add);
        return r.Find("UiTestClickCounter");
    }();
    return *t;
}

// The binding stores the address of type and of the operation found in it, so the type must
// outlive it; registered types do here.
Binding Bind(GameObject& target, const TypeInfo& type, std::string_view op, Arg arg = {}) {
    Binding b;
    b.target = Ref<GameObject>(&target);
    b.type = &type;
    b.op = type.FindOp(op);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. An
    // unknown operation thus fails the test but still returns a binding, with a null op.
    EXPECT_NE(b.op, nullptr) << op;
    b.arg = std::move(arg);
    return b;
}

class UiTest : public test::EngineTest {
  protected:
    UiTest() {
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            // rfind from position 0 can match only at the start, so this keeps events whose name
            // begins with "ui." and drops the rest.
            if (ev.rfind("ui.", 0) == 0) events.push_back(ev + " " + fields);
        });
    }
    // Members of this class are destroyed before those of the base, so without the reset events
    // would be gone while the engine could still trace into it.
    ~UiTest() override { engine_.reset(); }  // before the events the trace listener writes to
    // Elements start inactive unless asked otherwise, so a test sees whether Show really finds and
    // activates them.
    GameObject& Element(const std::string& objName, const std::string& name,
                        const std::string& category = "VQG", bool active = false) {
        GameObject& g = eng().CreateObject(objName);
        auto& e = g.AddComponent<UIElement>();
        e.elementName = name;
        e.category = category;
        g.SetActive(active);
        return g;
    }
    UIManager& ui() { return eng().ui(); }
    std::vector<std::string> events;
};

TEST_F(UiTest, ShowAndHideFindInactiveElementsAndTraceEveryCall) {
    GameObject& intro = Element("IntroPanel", "Intro");
    GameObject& other = Element("IntroElsewhere", "Intro", "Other");

    EXPECT_EQ(ui().Find("Intro", "VQG"), intro.GetComponent<UIElement>());
    EXPECT_FALSE(ui().IsShown("Intro", "VQG"));
    ui().Show("Intro", "VQG");
    EXPECT_TRUE(intro.activeSelf());
    EXPECT_TRUE(ui().IsShown("Intro", "VQG"));
    EXPECT_FALSE(other.activeSelf()) << "the category is part of the name";
    ui().Show("Intro", "VQG");  // already shown: still traced
    ui().Hide("Intro", "VQG");
    EXPECT_FALSE(intro.activeSelf());
    ui().Show("Intro", "Other");
    EXPECT_TRUE(other.activeSelf());

    // One entry for each Show or Hide, including the repeated Show that changed nothing. Find and
    // IsShown leave no event.
    const std::vector<std::string> want = {
        R"(ui.show {"name":"Intro","category":"VQG"})",
        R"(ui.show {"name":"Intro","category":"VQG"})",
        R"(ui.hide {"name":"Intro","category":"VQG"})",
        R"(ui.show {"name":"Intro","category":"Other"})",
    };
    EXPECT_EQ(events, want);
    EXPECT_TRUE(eng().log().lines().empty());
}

TEST_F(UiTest, MissingElementLogsOneErrorAndIsStillTraced) {
    ui().Show("LevelComplete", "VQG");
    // ASSERT stops the test here if the log is empty, before the lines below index into it.
    ASSERT_EQ(eng().log().lines().size(), 1u);
    EXPECT_EQ(eng().log().lines()[0].level, Log::Level::Error);
    EXPECT_EQ(eng().log().lines()[0].text, "UI element not found: LevelComplete (VQG)");
    ui().Hide("GetReady", "Menus");
    ASSERT_EQ(eng().log().lines().size(), 2u);
    EXPECT_EQ(eng().log().lines()[1].text, "UI element not found: GetReady (Menus)");
    EXPECT_EQ(events, (std::vector<std::string>{R"(ui.show {"name":"LevelComplete","category":"VQG"})",
                                                R"(ui.hide {"name":"GetReady","category":"Menus"})"}));
    EXPECT_FALSE(ui().IsShown("LevelComplete", "VQG"));
}

TEST_F(UiTest, ElementUnderInactiveParentIsFoundButNotShown) {
    GameObject& canvas = eng().CreateObject("Canvas");
    GameObject& panel = canvas.CreateChild("Panel");
    auto& element = panel.AddComponent<UIElement>();
    element.elementName = "RestartMenu";
    element.category = "VQG";
    panel.SetActive(false);
    canvas.SetActive(false);
    // Show sets only the panel's own flag. The element counts as shown once every parent is active
    // too, so activating the canvas is enough later, without a second Show.
    ui().Show("RestartMenu", "VQG");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(ui().IsShown("RestartMenu", "VQG"));
    canvas.SetActive(true);
    EXPECT_TRUE(ui().IsShown("RestartMenu", "VQG"));
}

TEST_F(UiTest, ElementMarkedForDestructionLosesToALiveOne) {
    GameObject& old = Element("Old", "MainMenu", "VQG", true);
    // No step follows, so the old object still exists, active and created first, when Show
    // searches. The lookup has to pass over it, or the new menu would stay hidden.
    eng().Destroy(old);
    GameObject& fresh = Element("New", "MainMenu");
    ui().Show("MainMenu", "VQG");
    EXPECT_TRUE(fresh.activeSelf());
}

TEST_F(UiTest, ButtonRunsBindingsThenListenersOnlyWhenClickable) {
    std::vector<std::string> order;
    GameObject& target = eng().CreateObject("Target");
    auto& counter = target.AddComponent<ClickCounter>();
    counter.order = &order;
    GameObject& g = eng().CreateObject("PlayButton");
    auto& button = g.AddComponent<Button>();
    // The bindings run in list order: 2 + 5 = 7, and the listener comes after both.
    button.onClick = {Bind(target, CounterType(), "Add", 2), Bind(target, CounterType(), "Add", 5)};
    button.AddListener([&] { order.push_back("listener"); });

    EXPECT_TRUE(ui().Click("PlayButton"));
    EXPECT_EQ(counter.total, 7);
    EXPECT_EQ(order, (std::vector<std::string>{"binding 2", "binding 5", "listener"}));

    // Three states block a click in turn: not interactable, object inactive, component disabled.
    // Calling Click on the button directly must respect them as well as the lookup by name, so the
    // total stays 7.
    button.interactable = false;
    EXPECT_FALSE(ui().Click("PlayButton"));
    button.Click();
    button.interactable = true;
    g.SetActive(false);
    EXPECT_EQ(ui().FindButton("PlayButton"), nullptr);
    EXPECT_FALSE(ui().Click("PlayButton"));
    button.Click();
    g.SetActive(true);
    button.SetEnabled(false);
    button.Click();
    EXPECT_EQ(counter.total, 7);
    EXPECT_FALSE(ui().Click("NoSuchButton"));

    // A copy keeps the authored bindings but not the code listeners.
    button.SetEnabled(true);
    // The target lies outside the copied object, so the copy's bindings still call the original
    // counter, which fills order.
    eng().Instantiate(g);
    order.clear();
    ASSERT_TRUE(ui().Click("PlayButton(Clone)"));
    EXPECT_EQ(order, (std::vector<std::string>{"binding 2", "binding 5"}));
}

TEST_F(UiTest, RegisteredOperationsShowElementsAndClickButtons) {
    const TypeInfo* elementType = Registry::Instance().Find("UIElement");
    const TypeInfo* buttonType = Registry::Instance().Find("Button");
    ASSERT_TRUE(elementType && buttonType);
    GameObject& a = Element("MenuA", "LevelSelect", "VQG", true);
    // With equal names and categories a lookup could not tell the two apart; the operations act on
    // the object in the binding instead.
    GameObject& b = Element("MenuB", "LevelSelect");  // same name: the binding shows this very object

    GameObject& g = eng().CreateObject("Go");
    g.AddComponent<Button>().onClick = {Bind(a, *elementType, "Hide"), Bind(b, *elementType, "Show")};
    GameObject& outer = eng().CreateObject("Outer");
    // A click can start another: Outer clicks Go, which hides the first menu and then shows the
    // second. Both leave the same events as Show and Hide of the manager.
    outer.AddComponent<Button>().onClick = {Bind(g, *buttonType, "Click")};

    ASSERT_TRUE(ui().Click("Outer"));
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{R"(ui.hide {"name":"LevelSelect","category":"VQG"})",
                                                R"(ui.show {"name":"LevelSelect","category":"VQG"})"}));
}

}  // namespace
}  // namespace zs
