#pragma once
// Points its camera view at the live hero whenever the view has nothing to follow.
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"

namespace game {

class CameraFollowHero : public zs::ComponentT<CameraFollowHero> {
  public:
    void LateUpdate() override;
};

}  // namespace game
