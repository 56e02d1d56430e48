/*
 * Named shake methods each fire one impulse source through a shared helper that skips an
 * unassigned source. Awake publishes the object in the static slot, which is empty until a manager
 * has woken, so callers test it before use.
 */
#pragma once
// The shake singleton gameplay code fires camera impulses through.
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"

namespace game {

class CameraShakeManager : public zs::ComponentT<CameraShakeManager> {
  public:
    static zs::Ref<CameraShakeManager> cameraShakeManager;
    zs::Ref<zs::ImpulseSource> screenShake1, screenShake2, screenShake3, screenShake4, screenShake5;

    void Awake() override;
    void Shake1() { Fire(screenShake1); }
    void Shake2() { Fire(screenShake2); }
    void Shake3() { Fire(screenShake3); }
    void ShootShake() { Fire(screenShake4); }
    void ZombieHeadJumpShake() { Fire(screenShake5); }

  private:
    static void Fire(const zs::Ref<zs::ImpulseSource>& s) {
        if (s) s->GenerateImpulse();
    }
};

}  // namespace game
