/*
 * Runs one tween of the object's own position or scale through the Tweens service, holding its
 * handle and the pose saved by Play so that Rewind can restore it.
 */
#include "platform/anim/TweenAnimation.h"

#include "platform/core/Scene.h"

namespace zs {

void TweenAnimation::Play() {
    if (rt_.handle.active()) return;
    Transform& t = transform();
    // Position and scale are both saved whatever the kind, because Rewind writes both back.
    rt_.startPosition = t.localPosition();
    rt_.startScale = t.localScale();
    rt_.started = true;
    Tweens& tw = service<Tweens>();
    switch (kind) {
        case Kind::LocalMoveX:
            // A relative move from x = 3 with to.x = 2 ends at 5.
            rt_.handle = tw.LocalMoveX(t, relative ? rt_.startPosition.x + to.x : to.x, duration);
            break;
        case Kind::LocalMove:
            rt_.handle = tw.LocalMove(t, relative ? rt_.startPosition + to : to, duration);
            break;
        case Kind::LocalScale:
            rt_.handle = tw.LocalScale(t, relative ? rt_.startScale + to : to, duration);
            break;
    }
    rt_.handle.SetEase(ease).SetLoops(loops, loopType);
}

void TweenAnimation::Rewind() {
    rt_.handle.Kill();
    if (!rt_.started) return;
    transform().SetLocalPosition(rt_.startPosition);
    transform().SetLocalScale(rt_.startScale);
}

void TweenAnimation::Kill() { rt_.handle.Kill(); }

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() { rt_.handle.Kill(); }

}  // namespace zs
