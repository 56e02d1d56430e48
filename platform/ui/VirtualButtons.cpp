/*
 * Turns raw presses into button states that change once per frame. SetHeld and Tap only record
 * requests; BeginFrame folds them into held, down and up, which the getters read. An on-screen
 * VirtualButton feeds the same path through SetPressed.
 */
#include "platform/ui/VirtualButtons.h"

#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

bool VirtualButtons::Declare(ButtonInfo button) {
    if (FindDeclared(button.name)) return false;
    // Must precede the push_back, which moves the name out of `button`.
    Add(button.name);
    declared_.push_back(std::move(button));
    return true;
}

const ButtonInfo* VirtualButtons::FindDeclared(std::string_view name) const {
    for (auto& b : declared_)
        if (b.name == name) return &b;
    return nullptr;
}

VirtualButtons::State& VirtualButtons::Get(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return s;
    // May reallocate, so a reference from an earlier Get is not valid after a new name is added.
    states_.push_back(State{std::string(name)});
    return states_.back();
}

const VirtualButtons::State* VirtualButtons::Peek(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void VirtualButtons::SetHeld(std::string_view name, bool held) {
    State& s = Get(name);
    // Only the change to held sets the tap, and a release leaves it set, so a quick press survives
    // until the latch.
    if (held && !s.raw) s.tapPending = true;
    s.raw = held;
}

void VirtualButtons::Tap(std::string_view name) { Get(name).tapPending = true; }

void VirtualButtons::ReleaseAll() {
    for (auto& s : states_) {
        s.raw = false;
        s.tapPending = false;
    }
}

void VirtualButtons::BeginFrame() {
    for (auto& s : states_) {
        const bool now = s.raw || s.tapPending;
        s.tapPending = false;
        // Both edges compare with the previous frame's held, so held is written last. A tap gives
        // down and held in one frame, then up in the next.
        s.down = now && !s.held;
        s.up = !now && s.held;
        s.held = now;
    }
}

bool VirtualButtons::GetButtonDown(std::string_view name) const {
    const State* s = Peek(name);
    return s && s->down;
}

bool VirtualButtons::GetButton(std::string_view name) const {
    const State* s = Peek(name);
    return s && s->held;
}

bool VirtualButtons::GetButtonUp(std::string_view name) const {
    const State* s = Peek(name);
    return s && s->up;
}

bool VirtualButton::Contains(Vec2 world) const {
    const Pose p = transform().worldPose();
    // A mirrored object has a negative scale; without fabs the half size would be negative and no
    // point would match.
    const Vec2 half{std::fabs(size.x * p.scale.x) / 2, std::fabs(size.y * p.scale.y) / 2};
    return std::fabs(world.x - p.position.x) <= half.x && std::fabs(world.y - p.position.y) <= half.y;
}

void VirtualButton::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (!buttonName.empty()) service<VirtualButtons>().SetHeld(buttonName, pressed);
}

void VirtualButton::OnDisable() {
    if (pressed_) SetPressed(false);
}

}  // namespace zs
