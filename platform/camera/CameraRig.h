#pragma once
// The camera rig: switchable views (the live one takes over the picture), impulse sources that
// shake it, follow targets and confiners.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zs {

class Engine;

/// A virtual camera. Among enabled views the one with the highest priority is live; on a tie the
/// most recently enabled one wins.
class CameraView : public ComponentT<CameraView> {
public:
    int priority = 10;
    Ref<GameObject> follow;
    Vec2 offset;
    /// Half the visible height in world units.
    float orthoSize = 6;
    /// Confiner: when `confine` is set the view centre stays inside [min, max].
    bool confine = false;
    Vec2 confineMin, confineMax;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    long long enabledSerial_ = 0;
};

/// Fires camera shakes.
class ImpulseSource : public ComponentT<ImpulseSource> {
public:
    float amplitude = 0.3f;
    float duration = 0.25f;
    void GenerateImpulse();
    void GenerateImpulse(float force);
};

class CameraRig {
public:
    explicit CameraRig(Engine& engine) : engine_(engine) {}

    CameraView* liveView() const;
    /// The picture centre this frame, shake included.
    Vec2 position() const { return position_ + shake_; }
    float orthoSize() const { return orthoSize_; }
    void AddImpulse(float amplitude, float duration);
    int impulseCount() const { return impulseCount_; }
    Vec2 shakeOffset() const { return shake_; }

    void LateUpdate(double dt);

private:
    friend class CameraView;
    Engine& engine_;
    Vec2 position_, shake_;
    float orthoSize_ = 6;
    long long serial_ = 0;
    int impulseCount_ = 0;
    struct Impulse { float amplitude, duration, age; };
    std::vector<Impulse> impulses_;
};

}  // namespace zs
