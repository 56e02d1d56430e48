// Keyboard, game controller and pointer input through the one controls table: default keys and
// the player's own bindings, the left stick as a d-pad, controllers plugged in and out, the
// on-screen buttons under a mouse or finger; and the settings and help screens that edit and show
// those bindings.
#include <SDL.h>
#include <gtest/gtest.h>

#include "apps/zstreet/DesktopScreens.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/content/Loader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/VirtualButtons.h"
#include "tests/desktop/RenderFixture.h"

namespace zs::test {
namespace {

// Loads the controls table alone, which is enough to bind and hold buttons without starting a
// game.
void LoadControls(Engine& e) {
    ContentLoader::LoadFile(e, std::string(ZS_CONTENT_DIR) + "/game/controls.json");
}

// Only the scancode is filled in, so code under test has to work from that and not from the key
// symbol. SDL turns a name it doesn't know into the unknown scancode.
SDL_Event Key(const char* name, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = SDL_GetScancodeFromName(name);
    return e;
}

SDL_Event Pad(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

// SDL's axis values run from -32768 to 32767, with negative meaning left or up.
SDL_Event Axis(SDL_GameControllerAxis a, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

// Hands made-up events straight to SdlInput, bypassing SDL's event queue. Each test binds the
// controls itself, since some need bindings of their own.
class DesktopInput : public ::testing::Test {
  protected:
    void SetUp() override {
        InitOffscreenSdl();
        LoadControls(engine_);
    }
    void Feed(const SDL_Event& e) { input_.Handle(e, engine_, view_, 1280, 720); }
    // Every call steps a frame. To check a second button in the same frame, ask the engine's input
    // directly, as the stick test does for R1.
    bool Held(const char* button) {
        engine_.Step();  // the next frame latches what the input set
        return engine_.input().GetButton(button);
    }

    Engine engine_;
    sdl::SdlInput input_;
    sdl::ScreenView view_;
};

TEST_F(DesktopInput, DefaultKeysAndControllerButtonsHoldTheirVirtualButtons) {
    ASSERT_EQ(input_.Bind(engine_.input()), "");
    Feed(Key("Space", true));
    EXPECT_TRUE(Held("J1"));
    Feed(Key("Space", false));
    EXPECT_FALSE(Held("J1"));
    // Two keys of one button: held while either is down.
    Feed(Key("Z", true));
    // The key pressed first is let go first, so a button that merely followed the latest event
    // would wrongly drop here.
    Feed(Key("J", true));
    Feed(Key("Z", false));
    EXPECT_TRUE(Held("Jump"));
    Feed(Key("J", false));
    EXPECT_FALSE(Held("Jump"));
    Feed(Pad(SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(Held("J1"));
    Feed(Pad(SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_FALSE(Held("J1"));
}

TEST_F(DesktopInput, TheLeftStickActsAsTheDpad) {
    ASSERT_EQ(input_.Bind(engine_.input()), "");
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000));
    EXPECT_TRUE(Held("L1"));
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, -13000));  // between the thresholds: still held
    EXPECT_TRUE(Held("L1"));
    // The stick jumps from one side to the other with no event at the centre, so this single event
    // must both release L1 and press R1.
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    EXPECT_FALSE(Held("L1"));
    EXPECT_TRUE(engine_.input().GetButton("R1"));
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    EXPECT_FALSE(Held("R1"));
    Feed(Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000));
    EXPECT_TRUE(Held("C1"));
}

TEST_F(DesktopInput, ThePlayersBindingsReplaceTheDefaults) {
    sdl::SdlInput::Overrides keys{{"J1", {"K"}}, {"D1", {"Nonsense Key"}}}, pads{{"Jump", {"b"}}};
    std::vector<std::string> warnings;
    ASSERT_EQ(input_.Bind(engine_.input(), keys, pads, &warnings), "");
    ASSERT_EQ(warnings.size(), 1u);  // the unknown key: that button keeps its defaults
    EXPECT_NE(warnings[0].find("Nonsense Key"), std::string::npos);
    EXPECT_EQ(input_.KeysOf("J1"), std::vector<std::string>{"K"});
    EXPECT_EQ(input_.KeysOf("D1"), std::vector<std::string>{"Left Shift"});
    // Space is J1's default key; the player's list replaces the defaults and does not add to them.
    Feed(Key("Space", true));
    EXPECT_FALSE(Held("J1"));
    Feed(Key("K", true));
    EXPECT_TRUE(Held("J1"));
    Feed(Pad(SDL_CONTROLLER_BUTTON_B, true));
    EXPECT_TRUE(Held("Jump"));
}

// A bad key in the player's bindings only warns, but one in the controls table makes Bind fail
// with a message naming the button and the key. A separate engine keeps the real table out of it.
TEST_F(DesktopInput, AnUnknownKeyInTheControlsTableIsOneLine) {
    Engine e;
    ContentLoader::LoadString(e, "bad.json", R"({"controls": [{"name": "J1", "keys": ["Spcae"]}]})");
    sdl::SdlInput input;
    EXPECT_EQ(input.Bind(e.input()), "controls: button 'J1': unknown key 'Spcae'");
}

TEST_F(DesktopInput, ControllersComeAndGo) {
    // InitOffscreenSdl starts only video and events, so the virtual controller needs this
    // subsystem as well.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    ASSERT_EQ(input_.Bind(engine_.input()), "");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // SDL gives a device index when a controller is added but an instance id when it is removed,
    // so the two events fill `which` differently.
    added.cdevice.which = index;
    Feed(added);
    ASSERT_EQ(input_.controllerCount(), 1);
    Feed(Pad(SDL_CONTROLLER_BUTTON_X, true));
    EXPECT_TRUE(Held("Jump"));
    // Pulled out with fire held: the button lets go.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // The id has to be looked up while the virtual joystick is still attached, which is why the
    // detach comes last.
    removed.cdevice.which = SDL_JoystickGetDeviceInstanceID(index);
    Feed(removed);
    EXPECT_EQ(input_.controllerCount(), 0);
    EXPECT_FALSE(Held("Jump"));
    SDL_JoystickDetachVirtual(index);
}

// Needs the whole game and not just the controls table, because the pointer is tested against
// on-screen buttons at their places in the scene.
TEST(DesktopPointer, AMouseOrFingerHoldsTheOnScreenButtonsAndSlidesAcrossThem) {
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(1), "");
    s.Run(6 * 120);
    sdl::SdlInput input;
    ASSERT_EQ(input.Bind(s.engine().input()), "");
    const sdl::ScreenView view = s.View();
    // Button positions are given in canvas units and turned into window pixels, so the test
    // doesn't depend on the window's size.
    const auto at = [&](Vec2 canvas) { return view.ToScreen(canvas, true); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    const SDL_FPoint left = at({-7.9f, -3.8f});
    down.button.x = static_cast<int>(left.x);
    down.button.y = static_cast<int>(left.y);
    input.Handle(down, s.engine(), view, view.width, view.height);
    s.engine().Step();
    EXPECT_TRUE(s.engine().input().GetButton("L1"));
    // No button-up comes before this motion: the mouse is still pressed, so sliding must let go of
    // L1 and take hold of R1.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    const SDL_FPoint right = at({-5.4f, -3.8f});
    move.motion.x = static_cast<int>(right.x);
    move.motion.y = static_cast<int>(right.y);
    input.Handle(move, s.engine(), view, view.width, view.height);
    s.engine().Step();
    EXPECT_FALSE(s.engine().input().GetButton("L1"));
    EXPECT_TRUE(s.engine().input().GetButton("R1"));
    // A finger on the jump button at the same time.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    const SDL_FPoint jump = at({7.5f, -4.2f});
    // SDL reports fingers as fractions of the window, from 0 to 1, while the mouse comes in
    // pixels; hence the division.
    finger.tfinger.x = jump.x / view.width;
    finger.tfinger.y = jump.y / view.height;
    input.Handle(finger, s.engine(), view, view.width, view.height);
    s.engine().Step();
    EXPECT_TRUE(s.engine().input().GetButton("J1"));
    // The mouse still holds R1 while the finger holds J1, so each pointer must keep its own
    // button.
    EXPECT_TRUE(s.engine().input().GetButton("R1"));
    input.ReleaseAll(s.engine());
    s.engine().Step();
    EXPECT_FALSE(s.engine().input().GetButton("J1"));
}

TEST_F(DesktopInput, TheSettingsScreenRebindsAKeyAndTheHelpShowsIt) {
    ASSERT_EQ(input_.Bind(engine_.input()), "");
    Settings settings;
    app::SettingsScreen screen(settings, engine_.input(), input_);
    app::HelpOverlay help(engine_.input(), input_);
    // Finds a help row by what it does and returns its key text. The checks below compare only the
    // start of that text, as more keys may follow.
    const auto helpLine = [&](const std::string& what) {
        for (auto& [keys, does] : help.Lines())
            if (does == what) return keys;
        return std::string("(none)");
    };
    EXPECT_EQ(helpLine("Jump").rfind("Space", 0), 0u);

    screen.Open();
    // Down to the jump row: seven rows of sound and picture, then the table's buttons in order.
    for (int i = 0; i < 7 + 3; ++i) screen.Handle(Key("Down", true), 1280, 720, view_);
    // Ten presses from row 0 reach row 10. Rows 0 to 6 are sound and picture, so this is the
    // table's fourth button, J1, and Return starts waiting for its new key.
    screen.Handle(Key("Return", true), 1280, 720, view_);
    ASSERT_TRUE(screen.capturing());
    screen.Handle(Key("K", true), 1280, 720, view_);
    EXPECT_FALSE(screen.capturing());
    EXPECT_EQ(settings.keys.at("J1"), std::vector<std::string>{"K"});
    EXPECT_TRUE(screen.TakeChanges() & app::SettingsScreen::kBindings);
    // The kBindings flag tells the caller to bind again with the edited settings. The help overlay
    // made before the change must then show the new key.
    ASSERT_EQ(input_.Bind(engine_.input(), settings.keys, settings.gamepad, nullptr), "");
    EXPECT_EQ(helpLine("Jump").rfind("K", 0), 0u);

    // Volumes move in tenths and stop at the ends; mute toggles.
    screen.Open();
    // Opening again puts the selection back on the music volume. Five steps of a tenth reach the
    // top from any start of 0.5 or more, and three back down give 0.7.
    for (int i = 0; i < 5; ++i) screen.Handle(Key("Right", true), 1280, 720, view_);
    EXPECT_FLOAT_EQ(settings.musicVolume, 1.0f);
    for (int i = 0; i < 3; ++i) screen.Handle(Key("Left", true), 1280, 720, view_);
    EXPECT_NEAR(settings.musicVolume, 0.7f, 1e-6);
    // Three rows below the music volume is the mute switch.
    for (int i = 0; i < 3; ++i) screen.Handle(Key("Down", true), 1280, 720, view_);
    screen.Handle(Key("Return", true), 1280, 720, view_);
    EXPECT_TRUE(settings.muted);
    EXPECT_TRUE(screen.TakeChanges() & app::SettingsScreen::kAudio);
    screen.Handle(Key("Escape", true), 1280, 720, view_);
    EXPECT_FALSE(screen.open());
    EXPECT_TRUE(screen.TakeChanges() & app::SettingsScreen::kClose);
}

}  // namespace
}  // namespace zs::test
