#pragma once
// An authored grow animation: scales an object's size from its rest size to `toScale` over
// `duration`, and back at once on Rewind. The sign of the x scale (the figure's facing) is left
// to whoever flips the figure.
#include "platform/anim/Tweens.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zs {

class GrowTween : public ComponentT<GrowTween> {
  public:
    /// The object to scale; absent means this object.
    Ref<GameObject> target;
    float toScale = 1.5f;
    float duration = 0.5f;

    void Play();
    /// Stops the animation and restores the rest size.
    void Rewind();
    bool playing() const { return tween_.active(); }

    void Awake() override;

  private:
    GameObject& Target() { return target ? *target : gameObject(); }
    void SetSize(float s);
    Vec2 rest_{1, 1};
    TweenHandle tween_;
};

}  // namespace zs
