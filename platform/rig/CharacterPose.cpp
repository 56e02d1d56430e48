/*
 * Each frame the figure's pose is rebuilt from the animator's current state. Start stores the
 * parts' local poses once, and LateUpdate picks offsets for the state and writes rest plus offset,
 * so nothing accumulates between frames and an unlisted state returns the parts to rest.
 */
#include "platform/rig/CharacterPose.h"

#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

CharacterPose::Rest CharacterPose::Capture(const Ref<GameObject>& part) {
    if (!part) return {};
    return {part->transform().localPosition(), part->transform().localRotation()};
}

// Overwrites the part's local position and rotation, so changes made to them elsewhere last only
// until the next LateUpdate. An absent part is skipped.
void CharacterPose::Put(const Ref<GameObject>& part, const Rest& rest, Vec2 offset, float rotation) {
    if (GameObject* g = part.get()) {
        g->transform().SetLocalPosition(rest.position + offset);
        g->transform().SetLocalRotation(rest.rotation + rotation);
    }
}

void CharacterPose::Start() {
    body_ = Capture(body);
    legL_ = Capture(legL);
    legR_ = Capture(legR);
}

void CharacterPose::LateUpdate() {
    Character* ch = character ? character.get() : GetComponent<Character>();
    Animator* anim = ch ? ch->animator.get() : nullptr;
    if (!anim) return;
    const std::string& state = anim->currentState();
    float bodyRot = 0, legSwing = 0;
    Vec2 bodyOffset;
    if (state == "Run" || state == "Dash") {
        // With strideRate 2.5, a stateTime of 0.1 s gives a quarter cycle: the swing peaks at 35
        // degrees, or 45.5 in a dash.
        const float phase = anim->stateTime() * strideRate * 2 * 3.14159265f;
        legSwing = strideDegrees * std::sin(phase) * (state == "Dash" ? 1.3f : 1.f);
        if (state == "Dash") bodyRot = -12;
    } else if (state == "Jump") {
        legSwing = 25;
    } else if (state == "Crouch") {
        bodyOffset = {0, -0.45f};
    } else if (state == "LookUp") {
        bodyRot = 10;
    } else if (state == "DieBack") {
        bodyRot = 90;
        bodyOffset = {-0.3f, -0.7f};
    }
    Put(body, body_, bodyOffset, bodyRot);
    Put(legL, legL_, {}, legSwing);
    Put(legR, legR_, {}, -legSwing);
}

}  // namespace zs
