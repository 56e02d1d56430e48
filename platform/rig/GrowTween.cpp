/*
 * Scales an object between multiples of the size measured in Awake, with Play and Rewind both
 * ending a running tween first.
 */
#include "platform/rig/GrowTween.h"

#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

void GrowTween::Awake() {
    const Vec2 s = Target().transform().localScale();
    rest_ = {std::fabs(s.x), std::fabs(s.y)};
}

void GrowTween::SetSize(float k) {
    Transform& t = Target().transform();
    // The sign is read again on each step, so a flip during the tween survives.
    const float sign = t.localScale().x < 0 ? -1.f : 1.f;
    t.SetLocalScale({sign * rest_.x * k, rest_.y * k});
}

void GrowTween::Play() {
    tween_.Kill();
    const Vec2 s = Target().transform().localScale();
    // Starts from the present size, so replaying midway does not jump.
    const float from = rest_.y != 0 ? std::fabs(s.y) / rest_.y : 1.f;
    Ref<GrowTween> self(this);
    tween_ = service<Tweens>().Float(gameObject(), from, toScale, duration, [self](float k) {
        if (GrowTween* g = self.get()) g->SetSize(k);
    });
}

void GrowTween::Rewind() {
    tween_.Kill();
    SetSize(1);
}

}  // namespace zs
