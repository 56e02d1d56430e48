/*
 * Views and impulse sources report to the CameraRig service, which turns them into one picture
 * centre, one size and one shake. Views enter and leave the rig's list through OnEnable and
 * OnDisable; LateUpdate then picks the live one, cuts or blends towards its target and sums the
 * shakes still running. The centre and the shake are stored apart, so a blend that starts during a
 * shake sets out from the unshaken centre.
 */
#include "platform/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace zs {

namespace {
constexpr size_t kMaxImpulses = 64;
constexpr float kTwoPi = 6.28318530718f;

float Bound(float v, float lo, float hi) {
    if (lo > hi) return (lo + hi) * 0.5f;  // a confiner narrower than nothing pins the centre
    return std::min(std::max(v, lo), hi);
}
}  // namespace

// ---- views ---------------------------------------------------------------------------------

Vec2 CameraView::TargetPosition() const {
    const GameObject* f = follow.get();
    Vec2 p = (f ? f->transform().position() : transform().position()) + offset;
    // The offset is already in `p`, so it cannot push the centre out of the confiner.
    if (confine) p = {Bound(p.x, confineMin.x, confineMax.x), Bound(p.y, confineMin.y, confineMax.y)};
    return p;
}

void CameraView::OnEnable() { service<CameraRig>().Enabled(*this); }
void CameraView::OnDisable() { service<CameraRig>().Disabled(*this); }

void ImpulseSource::GenerateImpulse() { GenerateImpulse(1.f); }
void ImpulseSource::GenerateImpulse(float force) {
    service<CameraRig>().AddImpulse(amplitude * force, duration);
}

// ---- rig -----------------------------------------------------------------------------------

CameraRig::CameraRig() {
    impulses_.reserve(kMaxImpulses);
    views_.reserve(16);
}

void CameraRig::Enabled(CameraView& v) {
    // A view that is already listed still gets a new serial, so enabling it again makes it win
    // ties.
    v.enabledSerial_ = ++serial_;
    for (auto& r : views_)
        if (r.get() == &v) return;
    views_.emplace_back(&v);
}

void CameraRig::Disabled(CameraView& v) {
    std::erase_if(views_, [&](const Ref<CameraView>& r) { return !r || r.get() == &v; });
}

CameraView* CameraRig::liveView() const {
    CameraView* best = nullptr;
    for (auto& r : views_) {
        CameraView* v = r.get();
        if (!v || !v->isActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enabledSerial_ > best->enabledSerial_))
            best = v;
    }
    return best;
}

void CameraRig::AddImpulse(float amplitude, float duration) {
    // Counted before the early return, so an impulse without length or strength still raises
    // impulseCount().
    ++impulseCount_;
    if (duration <= 0 || amplitude == 0) return;
    // When 64 are running the oldest makes room, which also keeps the vector within its reserved
    // capacity.
    if (impulses_.size() >= kMaxImpulses) impulses_.erase(impulses_.begin());
    impulses_.push_back({amplitude, duration, 0, impulseCount_});
}

void CameraRig::LateUpdate(double dt) {
    clock_ += dt;
    if (CameraView* live = liveView()) {
        if (live != lastLive_.get()) {
            // The very first view cuts; later switches move over as the new view asks.
            const bool hadView = lastLive_.raw() != nullptr;
            blendLength_ = hadView && live->blendTime > 0 ? live->blendTime : 0;
            blendElapsed_ = 0;
            // `position_` still holds the last picture here, so a switch in the middle of a blend
            // carries on from the point reached.
            blendFrom_ = position_;
            blendFromSize_ = orthoSize_;
            lastLive_ = live;
        }
        const Vec2 target = live->TargetPosition();
        if (blendLength_ > 0) {
            blendElapsed_ += dt;
            const float t = Clamp01(static_cast<float>(blendElapsed_ / blendLength_));
            // Smoothstep eases both ends: a quarter of the way through, t = 0.25 gives k =
            // 0.15625. The target is read anew each frame, so the blend also lands on a moving
            // one.
            const float k = t * t * (3 - 2 * t);
            position_ = blendFrom_ + (target - blendFrom_) * k;
            orthoSize_ = Lerp(blendFromSize_, live->orthoSize, k);
            if (t >= 1) blendLength_ = 0;
        } else {
            position_ = target;
            orthoSize_ = live->orthoSize;
        }
    }

    // Shake: each impulse swings along a fixed pair of sines (a function of the rig's clock and
    // the impulse's number, so replays match) and fades out linearly.
    shake_ = {};
    const float now = static_cast<float>(clock_);
    std::erase_if(impulses_, [&](Impulse& im) {
        im.age += static_cast<float>(dt);
        if (im.age >= im.duration) return true;
        // An impulse of amplitude 0.3 and duration 0.25 has fade 0.6 at age 0.1, so it swings by
        // at most 0.18 per axis.
        const float fade = 1 - im.age / im.duration;
        const float phase = static_cast<float>(im.seed) * 2.39996323f;  // golden angle
        const float a = im.amplitude * fade;
        shake_ +=
            Vec2{a * std::sin(kTwoPi * 23.f * now + phase), a * std::sin(kTwoPi * 29.f * now + phase * 1.7f)};
        return false;
    });
}

}  // namespace zs
