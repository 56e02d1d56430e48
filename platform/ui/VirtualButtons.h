#pragma once
// On-screen virtual buttons read by name: pressed this frame, held, released this frame.
// Touch, mouse, keyboard and scripts all feed the same held state; edges are latched at the
// start of each frame, so every reader in a frame sees the same answer.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/core/Record.h"

namespace zs {

/// One virtual button of the game's controls table (content files: "controls"). Every input
/// source and the script reader take the names from here.
struct ButtonInfo {
    std::string name;
    /// Shown on the on-screen button.
    std::string label;
    /// Default keys by key name ("Left", "A", "Space", "Left Shift").
    std::vector<std::string> keys;
    /// Game controller buttons by name ("dpleft", "a", "rightshoulder").
    std::vector<std::string> gamepad;
};
template <>
struct RecordTraits<ButtonInfo> {
    static void Describe(RecordBuilder<ButtonInfo>& r);
};

class VirtualButtons {
  public:
    /// Adds a button to the controls table; false when the name is already in it.
    bool Declare(ButtonInfo button);
    /// The controls table, in declaration order.
    const std::vector<ButtonInfo>& declared() const { return declared_; }
    const ButtonInfo* FindDeclared(std::string_view name) const;

    /// Declares a button ahead of use so that the first press allocates nothing.
    void Add(std::string_view name) { Get(name); }
    /// Sets the raw held state; takes effect at the next frame's input phase. A press and
    /// release that both land between two frames still counts as one frame held.
    void SetHeld(std::string_view name, bool held);
    /// Held for exactly one frame: down at the next input phase, up at the one after.
    void Tap(std::string_view name);
    /// Releases every button (raw and pending taps); the up edges show at the next input phase.
    void ReleaseAll();

    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// Engine hook: latch this frame's state.
    void BeginFrame();

  private:
    struct State {
        std::string name;
        bool raw = false;   // requested by the input sources
        bool held = false;  // this frame
        bool down = false, up = false;
        bool tapPending = false;  // held at the next latch even if raw is false by then
    };
    State& Get(std::string_view name);
    const State* Peek(std::string_view name) const;
    std::vector<State> states_;
    std::vector<ButtonInfo> declared_;
};

/// An on-screen button that the desktop draws and pointer input feeds. The presentation hit-tests
/// `Contains` and reports presses through `SetPressed`, which drives the named virtual button.
class VirtualButton : public ComponentT<VirtualButton> {
  public:
    VirtualButton() = default;
    /// A copy starts released: the pointer holds the original.
    VirtualButton(const VirtualButton& o)
        : ComponentT<VirtualButton>(o), buttonName(o.buttonName), size(o.size) {}

    std::string buttonName;
    /// Size of the touch area in local units, centred on the object.
    Vec2 size{1, 1};

    /// Whether a world point lies inside the touch area (rotation is ignored).
    bool Contains(Vec2 world) const;
    /// A pointer went down on (true) or left / released (false) this button.
    void SetPressed(bool pressed);
    bool pressed() const { return pressed_; }

    /// A button hidden under a finger must not stay held.
    void OnDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace zs
