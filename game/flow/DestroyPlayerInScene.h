#pragma once
// A drive-by figure inside a cutscene: removes the hero, drives the car figure and ends itself at
// the end trigger.
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"

namespace game {

class DestroyPlayerInScene : public zs::ComponentT<DestroyPlayerInScene> {
  public:
    zs::Ref<zs::SkeletonAnimation> driveBy;
    bool touchedEnd = false;

    void RemovePlayerInScennne();
    void FixDriveByAnimation();
    void PlayRollAnims();
    void DriveByFaster();
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

}  // namespace game
