#pragma once
// Maps the hero's inputs onto the held weapon every frame: the virtual buttons "Jump" (fire) and
// "Reload" for firearms, `FireButton` for melee, bow and supplies. Locked while the figure is not
// ready or is dead.
#include <string>

#include "platform/core/Component.h"
#include "platform/rig/Character.h"

namespace game {

class WeaponControls : public zs::ComponentT<WeaponControls> {
  public:
    /// The figure; absent means the one on this object.
    zs::Ref<zs::Character> character;
    std::string FireButton = "Jump";
    std::string ReloadButton = "Reload";
    bool _locked = false;

    void Update() override;

  private:
    /// A locked weapon gets no input at all, not even a held button from before the lock.
    void ClearFirearmInput(zs::Character& ch);
};

}  // namespace game
