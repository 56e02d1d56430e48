#pragma once
// On-screen virtual buttons read by name: pressed this frame, held, released this frame.
// Touch, mouse, keyboard and scripts all feed the same held state; edges are latched at the
// start of each frame, so every reader in a frame sees the same answer.
#include <string>
#include <string_view>
#include <vector>

namespace zs {

class VirtualButtons {
public:
    /// Sets the raw held state; takes effect at the next frame's input phase.
    void SetHeld(std::string_view name, bool held);
    /// Held for exactly one frame.
    void Tap(std::string_view name);
    void ReleaseAll();

    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// Engine hook: latch this frame's state.
    void BeginFrame();

private:
    struct State {
        std::string name;
        bool raw = false;       // requested
        bool held = false;      // this frame
        bool down = false, up = false;
        bool tapPending = false;
        bool releaseNext = false;
    };
    State& Get(std::string_view name);
    const State* Peek(std::string_view name) const;
    std::vector<State> states_;
};

}  // namespace zs
