#pragma once
// The camera rig: switchable views (the live one takes over the picture), impulse sources that
// shake it, follow targets and confiners. The rig moves the picture in the engine's late-update
// phase, after every component's LateUpdate.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace zs {

/// A virtual camera. Among enabled views the one with the highest priority is live; on a tie the
/// most recently enabled one wins. Switching a view's object on or off is how content switches
/// cameras.
class CameraView : public ComponentT<CameraView> {
  public:
    int priority = 10;
    /// The view centres on this object (plus `offset`); without one, on its own object.
    Ref<GameObject> follow;
    Vec2 offset;
    /// Half the visible height in world units.
    float orthoSize = 6;
    /// Confiner: when `confine` is set the view centre stays inside [min, max].
    bool confine = false;
    Vec2 confineMin, confineMax;
    /// Seconds (scaled) the picture takes to move over when this view goes live; 0 cuts.
    float blendTime = 0;

    /// Where this view wants the picture centre this frame.
    Vec2 TargetPosition() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CameraRig;
    long long enabledSerial_ = 0;
};

/// Fires camera shakes: each impulse has amplitude × force and decays to nothing over `duration`.
class ImpulseSource : public ComponentT<ImpulseSource> {
  public:
    float amplitude = 0.3f;
    float duration = 0.25f;
    void GenerateImpulse();
    void GenerateImpulse(float force);
};

class CameraRig {
  public:
    CameraRig();

    CameraView* liveView() const;
    /// The picture centre this frame, shake included.
    Vec2 position() const { return position_ + shake_; }
    float orthoSize() const { return orthoSize_; }
    /// Starts a shake of `amplitude` world units fading out over `duration` scaled seconds.
    void AddImpulse(float amplitude, float duration);
    /// Impulses generated since the engine started.
    int impulseCount() const { return impulseCount_; }
    Vec2 shakeOffset() const { return shake_; }
    /// True while the picture is moving over to a newly live view.
    bool blending() const { return blendLength_ > 0; }

    void LateUpdate(double dt);

  private:
    friend class CameraView;
    void Enabled(CameraView& v);
    void Disabled(CameraView& v);

    Vec2 position_, shake_;
    float orthoSize_ = 6;
    long long serial_ = 0;
    int impulseCount_ = 0;
    struct Impulse {
        float amplitude, duration, age;
        int seed;
    };
    std::vector<Impulse> impulses_;
    std::vector<Ref<CameraView>> views_;  // enabled views
    Ref<CameraView> lastLive_;
    // Blend from the picture at the switch towards the new live view.
    Vec2 blendFrom_;
    float blendFromSize_ = 6;
    double blendElapsed_ = 0, blendLength_ = 0;
    double clock_ = 0;  // scaled seconds seen by the rig; drives the shake pattern
};

}  // namespace zs
