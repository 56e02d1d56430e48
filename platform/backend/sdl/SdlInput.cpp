/*
 * Turns SDL events into held game buttons and into clicks on UI buttons. Handle sorts the events:
 * keys and controller buttons update their down state, and Refresh works out each bound button
 * from it, while mouse and fingers become pointers that press virtual buttons directly or queue a
 * click. Bind has to run first for keys and controllers to have any effect. Queued clicks wait
 * until ApplyClicks runs them.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs::sdl {

namespace {

// The pointer id that stands for the mouse, so that it shares the pointer list and its code with
// the fingers.
constexpr SDL_FingerID kMouse = -1;

// Tests a box centred on the object's world position; edges count as inside and rotation is
// ignored. The absolute value keeps mirrored objects working: size 100 at scale -2 still reaches
// 100 to either side.
bool Inside(const GameObject& obj, Vec2 size, Vec2 p) {
    const Pose pose = obj.transform().worldPose();
    return std::fabs(p.x - pose.position.x) <= std::fabs(size.x * pose.scale.x) / 2 &&
           std::fabs(p.y - pose.position.y) <= std::fabs(size.y * pose.scale.y) / 2;
}

// The top-most (last drawn) control of type T under a screen point.
template <class T, class Hit>
T* ControlAt(Engine& engine, const ScreenView& view, float x, float y, Hit hit) {
    // The search does not stop at the first hit, since a later object is drawn on top and has to
    // win.
    T* found = nullptr;
    for (auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled())
                if (hit(*t, view.FromScreen(x, y, OnUiCanvas(*o)))) found = t;
    }
    return found;
}

VirtualButton* VirtualButtonAt(Engine& engine, const ScreenView& view, float x, float y) {
    return ControlAt<VirtualButton>(engine, view, x, y,
                                    [](VirtualButton& b, Vec2 p) { return b.Contains(p); });
}

Button* ButtonAt(Engine& engine, const ScreenView& view, float x, float y) {
    return ControlAt<Button>(engine, view, x, y, [](Button& b, Vec2 p) {
        // A button that is not clickable is passed over, so it does not block a clickable one
        // beneath it.
        return b.clickable() && Inside(b.gameObject(), b.size, p);
    });
}

}  // namespace

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

std::string SdlInput::Bind(const VirtualButtons& buttons) { return Bind(buttons, {}, {}, nullptr); }

// Rebuilds both binding lists. An unknown name in the declared controls is an error and comes back
// as text, with an empty string for success; an unknown name in an override only adds a warning,
// and that button keeps its defaults.
std::string SdlInput::Bind(const VirtualButtons& buttons, const Overrides& keyOverrides,
                           const Overrides& padOverrides, std::vector<std::string>* warnings) {
    keys_.clear();
    pads_.clear();
    const auto keyCode = [](const std::string& key) {
        return static_cast<int>(SDL_GetScancodeFromName(key.c_str()));
    };
    const auto padCode = [](const std::string& pad) {
        return static_cast<int>(SDL_GameControllerGetButtonFromString(pad.c_str()));
    };
    // Gives the player's own list for a button, or null for the defaults. One bad name rejects the
    // whole list, so a button never ends up half customised. An empty list is accepted and leaves
    // the button without bindings of that kind.
    const auto custom = [&](const Overrides& all, const std::string& button, auto code, int invalid,
                            const char* what) -> const std::vector<std::string>* {
        auto it = all.find(button);
        if (it == all.end()) return nullptr;
        for (const std::string& name : it->second)
            if (code(name) == invalid) {
                if (warnings)
                    warnings->push_back("settings: button '" + button + "': unknown " + what + " '" + name +
                                        "'; using the default bindings");
                return nullptr;
            }
        return &it->second;
    };
    // The declared names are checked even where an override replaces them, so a mistake in the
    // controls table shows up whatever the player's settings are.
    for (const ButtonInfo& b : buttons.declared()) {
        for (const std::string& key : b.keys)
            if (keyCode(key) == SDL_SCANCODE_UNKNOWN)
                return "controls: button '" + b.name + "': unknown key '" + key + "'";
        for (const std::string& pad : b.gamepad)
            if (padCode(pad) == SDL_CONTROLLER_BUTTON_INVALID)
                return "controls: button '" + b.name + "': unknown controller button '" + pad + "'";
        const auto* ownKeys = custom(keyOverrides, b.name, keyCode, SDL_SCANCODE_UNKNOWN, "key");
        const auto* ownPads =
            custom(padOverrides, b.name, padCode, SDL_CONTROLLER_BUTTON_INVALID, "controller button");
        for (const std::string& key : ownKeys ? *ownKeys : b.keys) keys_.push_back({keyCode(key), b.name});
        for (const std::string& pad : ownPads ? *ownPads : b.gamepad) pads_.push_back({padCode(pad), b.name});
    }
    for (auto& [name, list] : keyOverrides)
        if (!buttons.FindDeclared(name) && warnings)
            warnings->push_back("settings: no button '" + name +
                                "' in the controls table; its keys are ignored");
    return {};
}

// Reads the bindings in force, so it reflects accepted overrides rather than the declared
// defaults.
std::vector<std::string> SdlInput::KeysOf(const std::string& button) const {
    std::vector<std::string> out;
    for (const Binding& k : keys_)
        if (k.button == button) out.push_back(SDL_GetScancodeName(static_cast<SDL_Scancode>(k.code)));
    return out;
}

std::vector<std::string> SdlInput::PadButtonsOf(const std::string& button) const {
    std::vector<std::string> out;
    for (const Binding& p : pads_)
        if (p.button == button)
            if (const char* n =
                    SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(p.code)))
                out.push_back(n);
    return out;
}

// Makes the left stick act as the D-pad, so whatever is bound to the D-pad also answers to the
// stick. Between the two thresholds the last direction stands: 17000 presses, 12000 keeps it
// pressed, 10000 releases.
void SdlInput::SetStick(int axis, int value, Engine& engine) {
    // Half way out presses, a third of the way back releases: no chatter at the threshold.
    constexpr int kPress = 16000, kRelease = 11000;
    int& dir = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
    int now = dir;
    if (value > kPress)
        now = 1;
    else if (value < -kPress)
        now = -1;
    else if (std::abs(value) < kRelease)
        now = 0;
    if (now == dir) return;
    const int neg =
        axis == SDL_CONTROLLER_AXIS_LEFTX ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_UP;
    const int pos = axis == SDL_CONTROLLER_AXIS_LEFTX ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                                      : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    // The old direction is let go before the new one is pressed, because a fast flick can jump
    // from one side to the other without an event in the middle.
    if (dir == -1) SetPadButton(neg, false, engine);
    if (dir == 1) SetPadButton(pos, false, engine);
    dir = now;
    if (dir == -1) SetPadButton(neg, true, engine);
    if (dir == 1) SetPadButton(pos, true, engine);
}

// Works the state out afresh from all bindings instead of passing on one event, so that with two
// keys bound to a button, releasing one keeps it held while the other is down.
void SdlInput::Refresh(const std::string& button, Engine& engine) {
    bool held = false;
    for (const Binding& k : keys_)
        if (k.button == button && keyDown_[k.code]) held = true;
    for (const Binding& p : pads_)
        if (p.button == button && padDown_[p.code] > 0) held = true;
    engine.input().SetHeld(button, held);
}

void SdlInput::SetKey(SDL_Scancode key, bool down, Engine& engine) {
    // The code indexes keyDown_, so values out of range are turned away here.
    if (key < 0 || key >= SDL_NUM_SCANCODES) return;
    keyDown_[key] = down;
    for (const Binding& k : keys_)
        if (k.code == key) Refresh(k.button, engine);
}

void SdlInput::SetPadButton(int button, bool down, Engine& engine) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    // A count rather than a flag, because the stick, the D-pad and several controllers share the
    // same codes. With stick and D-pad both left it is 2, and centring the stick leaves 1, still
    // held. A surplus release stops at 0.
    padDown_[button] = std::max(0, padDown_[button] + (down ? 1 : -1));
    for (const Binding& p : pads_)
        if (p.code == button) Refresh(p.button, engine);
}

// The result points into pointers_ and is good only until a pointer is added or removed.
SdlInput::Pointer* SdlInput::Find(SDL_FingerID id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void SdlInput::Down(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view) {
    // An id that is still down has missed its release, so the old press is finished first and each
    // id occurs only once.
    if (Find(id)) Up(id, x, y, engine, view);
    Pointer p{id, nullptr, nullptr};
    // Virtual buttons take precedence over UI buttons at the same spot. A press that hits neither
    // is still recorded, with nothing to act on.
    if (VirtualButton* b = VirtualButtonAt(engine, view, x, y)) {
        b->SetPressed(true);
        p.held = b;
        p.onControls = true;
    } else if (Button* b = ButtonAt(engine, view, x, y)) {
        p.click = b;
    }
    pointers_.push_back(p);
}

void SdlInput::Move(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view) {
    Pointer* p = Find(id);
    // Only a pointer that began on a virtual button can slide onto others; a press begun elsewhere
    // does not trigger controls it passes over.
    if (!p || !p->onControls) return;
    VirtualButton* now = VirtualButtonAt(engine, view, x, y);
    if (p->held.get() == now) return;
    if (VirtualButton* old = p->held.get()) old->SetPressed(false);
    if (now) now->SetPressed(true);
    // May become null when the pointer slides off; it stays on the controls, so sliding back
    // presses again.
    p->held = now;
}

void SdlInput::Up(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view) {
    Pointer* p = Find(id);
    if (!p) return;
    if (VirtualButton* b = p->held.get()) b->SetPressed(false);
    // A click counts only when the release is over the same button as the press, so sliding away
    // cancels it. It is queued here and runs in ApplyClicks.
    if (Button* b = p->click.get(); b && ButtonAt(engine, view, x, y) == b) clicks_.push_back(b);
    // Erased last, because p refers to this very element.
    pointers_.erase(pointers_.begin() + (p - pointers_.data()));
}

void SdlInput::ApplyClicks() {
    // The queue is taken out first, so that a click queued while these run goes into a fresh list
    // and does not disturb the loop.
    auto pending = std::move(clicks_);
    clicks_.clear();
    // Checked again for each entry, since a button may have gone or been disabled after the
    // release, even by a click earlier in this loop.
    for (auto& b : pending)
        if (Button* button = b.get(); button && button->clickable()) button->Click();
}

void SdlInput::ReleaseAll(Engine& engine) {
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k)
        if (keyDown_[k]) SetKey(static_cast<SDL_Scancode>(k), false, engine);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        if (padDown_[b] == 0) continue;
        // Brings any count down to a single press, so that one release clears it: 3 becomes 1,
        // then 0.
        padDown_[b] = 1;
        SetPadButton(b, false, engine);
    }
    for (Pointer& p : pointers_)
        if (VirtualButton* b = p.held.get()) b->SetPressed(false);
    // Pointers are dropped without a click; their later release finds no entry and does nothing.
    pointers_.clear();
    // Reset directly, as the loop above has already released the directions; going through
    // SetStick would release them twice.
    stickX_ = stickY_ = 0;
}

void SdlInput::Handle(const SDL_Event& e, Engine& engine, const ScreenView& view, int windowW, int windowH) {
    // Mouse positions come in window units, the view works in its own pixels: in a window 800 wide
    // with a view of 1600, x = 400 becomes 800. A window of zero size gets a factor of 1 instead
    // of a division by zero.
    const float sx = windowW > 0 ? static_cast<float>(view.width) / windowW : 1.f;
    const float sy = windowH > 0 ? static_cast<float>(view.height) / windowH : 1.f;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is skipped, as the key is already down.
            if (!e.key.repeat) SetKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN, engine);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
                SDL_Joystick* joystick = SDL_GameControllerGetJoystick(*it);
                // On removal SDL gives an instance id, while the added event carries a device
                // index, hence the search through the open controllers.
                if (joystick && SDL_JoystickInstanceID(joystick) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    controllers_.erase(it);
                    // Buttons it held are let go; any other controller presses them again.
                    ReleaseAll(engine);
                    // Leaves the loop at once, because the erase has made the iterator invalid.
                    break;
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetPadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, engine);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                SetStick(e.caxis.axis, e.caxis.value, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; those are skipped, or one touch would
            // press twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Down(kMouse, e.button.x * sx, e.button.y * sy, engine, view);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Move(kMouse, e.motion.x * sx, e.motion.y * sy, engine, view);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Up(kMouse, e.button.x * sx, e.button.y * sy, engine, view);
            break;
        case SDL_FINGERDOWN:
            // Finger positions run from 0 to 1 across the window, so they are scaled by the view
            // size alone.
            Down(e.tfinger.fingerId, e.tfinger.x * view.width, e.tfinger.y * view.height, engine, view);
            break;
        case SDL_FINGERMOTION:
            Move(e.tfinger.fingerId, e.tfinger.x * view.width, e.tfinger.y * view.height, engine, view);
            break;
        case SDL_FINGERUP:
            Up(e.tfinger.fingerId, e.tfinger.x * view.width, e.tfinger.y * view.height, engine, view);
            break;
        default:
            break;
    }
}

}  // namespace zs::sdl
