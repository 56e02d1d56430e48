/*
 * Shows an effect on a button until its first press, which is stored as 1 under particlePlayedKey.
 * Start subscribes to the button, OnOpenStart reads the flag and the click handler sets it.
 */
#include "game/heroes/ButtonParticleController.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

void ButtonParticleController::Start() {
    // The flag keeps a repeated Start from adding a second listener.
    if (!yourButton || listening_) return;
    listening_ = true;
    // The listener belongs to the button and may outlast this component, so it holds a reference
    // it can test instead of a bare this.
    zs::Ref<ButtonParticleController> self(this);
    yourButton->AddListener([self] {
        if (self) self->OnThissButtonClick();
    });
}

void ButtonParticleController::OnOpenStart() {
    if (!particleEffect) return;
    if (engine().prefs().GetInt(particlePlayedKey, 0) != 1) particleEffect->SetActive(true);
}

void ButtonParticleController::OnThissButtonClick() {
    if (particleEffect) particleEffect->SetActive(false);
    // No flush of its own: the next save by anyone keeps it.
    engine().prefs().SetInt(particlePlayedKey, 1);
}

}  // namespace game
