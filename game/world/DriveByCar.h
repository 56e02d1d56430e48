#pragma once
// The drive-by car that can ride through a level; the flow removes it at death and completion.
#include "platform/core/Component.h"

namespace game {

class DriveByCar : public zs::ComponentT<DriveByCar> {
  public:
    static zs::Ref<DriveByCar> instance;
    void Awake() override;
    void DestroyDriveByCar();
};

}  // namespace game
