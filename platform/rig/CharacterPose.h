#pragma once
// Poses the figure's part objects from the animator's current state, so the flags game code sets
// show: legs swing while running or dashing, tuck in a jump, the body drops in a crouch, tilts
// back when looking up and lies down in "DieBack". Rest poses are taken before the first frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/rig/Character.h"

namespace zs {

class CharacterPose : public ComponentT<CharacterPose> {
  public:
    /// The figure; absent means the one on this object.
    Ref<Character> character;
    /// The part that carries torso, head and arms (lowered, tilted, laid down).
    Ref<GameObject> body;
    Ref<GameObject> legL, legR;
    float strideDegrees = 35;
    /// Swing cycles per second while running.
    float strideRate = 2.5f;

    void Start() override;
    void LateUpdate() override;

  private:
    struct Rest {
        Vec2 position;
        float rotation = 0;
    };
    static Rest Capture(const Ref<GameObject>& part);
    static void Put(const Ref<GameObject>& part, const Rest& rest, Vec2 offset, float rotation);
    Rest body_, legL_, legR_;
};

}  // namespace zs
