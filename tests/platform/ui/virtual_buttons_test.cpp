/*
 * Checks named buttons whose changes are collected between frames and take effect together when a
 * frame begins. The first two tests call BeginFrame themselves; the others let the engine do it in
 * each step and read the result from a component or the engine's input. The last one drives a name
 * through an on-screen button. Each test makes a change, begins a frame and then reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/VirtualButtons.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

/// "d" down, "h" held, "u" up, "-" none, as one reader sees a button this frame.
std::string Read(const VirtualButtons& b, std::string_view name) {
    // The order of letters is fixed, so the first frame of a press reads "dh" and a later one "h".
    std::string s;
    if (b.GetButtonDown(name)) s += 'd';
    if (b.GetButton(name)) s += 'h';
    if (b.GetButtonUp(name)) s += 'u';
    return s.empty() ? "-" : s;
}

TEST(VirtualButtons, EdgesLastExactlyOneFrame) {
    struct Case {
        const char* what;
        std::vector<std::function<void(VirtualButtons&)>> beforeFrame;  // one entry per frame
        std::vector<std::string> want;
    };
    auto press = [](VirtualButtons& b) { b.SetHeld("J1", true); };
    auto release = [](VirtualButtons& b) { b.SetHeld("J1", false); };
    auto tap = [](VirtualButtons& b) { b.Tap("J1"); };
    // Pressed and released before a frame begins: the press must still show for one frame and the
    // release on the next, or quick taps would be lost.
    auto blip = [](VirtualButtons& b) {
        b.SetHeld("J1", true);
        b.SetHeld("J1", false);
    };
    auto all = [](VirtualButtons& b) { b.ReleaseAll(); };
    auto none = [](VirtualButtons&) {};
    // Each case needs as many wanted readings as actions, one per frame. A tap ends by itself,
    // "dh" then "u", but while the button is held it adds neither a new press nor a release.
    const std::vector<Case> cases = {
        {"press, hold, release", {press, none, none, release, none}, {"dh", "h", "h", "u", "-"}},
        {"tap", {tap, none, none}, {"dh", "u", "-"}},
        {"press and release between two frames", {blip, none}, {"dh", "u"}},
        {"tap while held", {press, tap, none}, {"dh", "h", "h"}},
        {"release all", {press, all, none}, {"dh", "u", "-"}},
        {"repeated press is no new edge", {press, press, release, release}, {"dh", "h", "u", "-"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualButtons b;
        std::vector<std::string> got;
        for (auto& f : c.beforeFrame) {
            f(b);
            b.BeginFrame();
            got.push_back(Read(b, "J1"));
        }
        EXPECT_EQ(got, c.want);
    }
}

TEST(VirtualButtons, ReadersAgreeWithinAFrameAndUnknownNamesReadFalse) {
    VirtualButtons b;
    b.SetHeld("L1", true);
    EXPECT_EQ(Read(b, "L1"), "-") << "takes effect at the next input phase";
    b.BeginFrame();
    b.SetHeld("L1", false);  // mid-frame change is seen next frame
    b.Tap("R1");
    EXPECT_EQ(Read(b, "L1"), "dh");
    EXPECT_EQ(Read(b, "R1"), "-");
    // Both waiting changes arrive in this one frame: L1 goes up while R1 goes down.
    b.BeginFrame();
    EXPECT_EQ(Read(b, "L1"), "u");
    EXPECT_EQ(Read(b, "R1"), "dh");
    EXPECT_EQ(Read(b, "Nothing"), "-");
}

class Watcher : public ComponentT<Watcher> {
  public:
    std::string frames;
    void Update() override { frames += engine().input().GetButtonDown("Jump") ? 'd' : '.'; }
    // Adds '!' if the answer changed since Update in the same frame. Update must have run first,
    // as back() needs a non-empty string.
    void LateUpdate() override {
        if (engine().input().GetButtonDown("Jump") != (frames.back() == 'd')) frames += '!';
    }
};

class VirtualButtonEngineTest : public test::EngineTest {};

TEST_F(VirtualButtonEngineTest, EngineLatchesAtTheStartOfEachFrame) {
    Watcher& w = eng().CreateObject("W").AddComponent<Watcher>();
    eng().Step();
    eng().input().Tap("Jump");
    eng().StepFrames(3);
    // The hook sees frame 6 before the buttons are latched, so its press shows in that same frame.
    // Frame 7 reads '.' because the button is held but no longer newly down.
    eng().SetFrameHook([](Engine& e) {
        if (e.time().frameCount() == 6) e.input().SetHeld("Jump", true);
    });
    eng().StepFrames(3);
    EXPECT_EQ(w.frames, ".d...d.");
}

TEST_F(VirtualButtonEngineTest, OnScreenButtonDrivesItsNameAndReleasesWhenHidden) {
    GameObject& g = eng().CreateObject("JumpButton");
    g.transform().SetLocalPosition({4, 2});
    g.transform().SetLocalScale({2, 1});
    auto& vb = g.AddComponent<VirtualButton>();
    vb.buttonName = "J1";
    vb.size = {1, 1};
    // Size times scale is 2 by 1, centred on (4, 2): x from 3 to 5 and y from 1.5 to 2.5.
    EXPECT_TRUE(vb.Contains({4.9f, 2.4f}));
    EXPECT_FALSE(vb.Contains({5.1f, 2.f}));
    EXPECT_FALSE(vb.Contains({4.f, 2.6f}));

    vb.SetPressed(true);
    eng().Step();
    EXPECT_TRUE(eng().input().GetButtonDown("J1"));
    // Copied while pressed, yet the copy starts released: no finger is on it that could later let
    // go.
    GameObject& copy = eng().Instantiate(g);
    EXPECT_FALSE(copy.GetComponent<VirtualButton>()->pressed());
    g.SetActive(false);  // a finger still on a hidden button must not keep it held
    eng().Step();
    EXPECT_TRUE(eng().input().GetButtonUp("J1"));
    EXPECT_FALSE(vb.pressed());
}

}  // namespace
}  // namespace zs
