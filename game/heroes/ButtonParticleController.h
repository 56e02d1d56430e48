#pragma once
// A one-time attention effect on a button: shown each time its screen opens until the button has
// been pressed once (remembered in the preference store).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIManager.h"

namespace game {

class ButtonParticleController : public zs::ComponentT<ButtonParticleController> {
  public:
    zs::Ref<zs::GameObject> particleEffect;
    /// Its presses dismiss the effect.
    zs::Ref<zs::Button> yourButton;
    std::string particlePlayedKey = "ParticlePlayed";

    void Start() override;
    /// The owning screen starts opening.
    void OnOpenStart();
    /// The button was pressed.
    void OnThissButtonClick();

  private:
    bool listening_ = false;
};

}  // namespace game
