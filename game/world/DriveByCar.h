#pragma once
// The drive-by car that can ride through a level. It lives on its own (a level removed under it
// does not take it along) until the flow removes it at the hero's death or the level's end.
#include "platform/core/Component.h"

namespace game {

class DriveByCar : public zs::ComponentT<DriveByCar> {
  public:
    static zs::Ref<DriveByCar> instance;
    /// Registers; a second drive-by car removes itself.
    void Awake() override;
    /// Leaves the level's tree for the top of the scene, keeping its place.
    void Start() override;
    void DestroyDriveByCar();
};

}  // namespace game
