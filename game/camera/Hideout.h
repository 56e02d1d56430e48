#pragma once
// The hideout set piece: a close view cut in when the hero reaches the door (the zombies inside
// appear), and the blackout sequence of shots, screams and blood splats that follows.
#include <array>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class HideoutCamCut : public zs::ComponentT<HideoutCamCut> {
  public:
    static constexpr double kCutSeconds = 3.5;
    zs::Ref<zs::GameObject> hideCutCamera;
    zs::Ref<zs::GameObject> z1, z2, z3, z4;
    bool cameraOff = true;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

class BlackOutZHideoutSc : public zs::ComponentT<BlackOutZHideoutSc> {
  public:
    zs::Ref<zs::AudioSource> ElementSource;
    zs::ClipRef shoot1, zScream1, zScream2;
    /// The splat screens, one shown at random with each shot.
    std::array<std::string, 4> blood{"ZSplat 1", "ZSplat 2", "ZSplat 3", "ZSplat 4"};

    void PlayZHOut();

  private:
    zs::Routine ZHOut();
    void ShotAndScream(const zs::ClipRef& scream);
};

}  // namespace game
