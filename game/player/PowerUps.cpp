/*
 * Turns contacts, button states and sequence calls into actions on the hero or on a bound target.
 * The hero is reached through its static reference, which is tested before use, so these
 * components also run while no hero is present. The pick-ups latch a flag and destroy themselves,
 * while the button group locks on a press and unlocks by timer.
 */
#include "game/player/PowerUps.h"

#include "game/player/SceneOps.h"
#include "game/player/VQCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/VirtualButtons.h"

namespace game {

void FirePower::OnTriggerEnter2D(zs::Collider2D& other) {
    if (isFiring || !other.gameObject().CompareTag("Player")) return;
    // Latched before the hero is called, so another contact with this pick-up is ignored. The
    // pick-up is used up even if no hero is registered.
    isFiring = true;
    if (auto& hero = VQCharacterController::instance) hero->FirePowerUp();
    zs::Destroy(gameObject());
}

void GetBigPowerUp::OnTriggerEnter2D(zs::Collider2D& other) {
    if (playerIsBig || !other.gameObject().CompareTag("Player")) return;
    playerIsBig = true;
    if (collect) engine().Instantiate(*collect, transform().position(), 0);
    if (auto& hero = VQCharacterController::instance) hero->MakePlayerBig(pauseDuration);
    zs::Destroy(gameObject());
}

void JumpPad::Awake() { playerLayer_ = engine().physics().NameToLayer("Player"); }

void JumpPad::OnCollisionEnter2D(const zs::Collision2D& c) {
    // The sound reference is optional, and a contact may carry no object, so both are tested.
    if (c.gameObject && c.gameObject->layer() == playerLayer_ && JumpSource) JumpSource->Play();
}

void EnemyJump::Awake() { obstacleLayer_ = engine().physics().NameToLayer("Obstacle"); }

void EnemyJump::OnTriggerEnter2D(zs::Collider2D& other) {
    if (other.gameObject().layer() == obstacleLayer_) zControl.Invoke();
}

void ShootButtonStrafeAnim::Update() {
    const zs::VirtualButtons& in = engine().input();
    if (in.GetButtonDown(kShootButton)) TurnIsShootingOn();
    // The release is tested last, so a press and release within one frame leave the flag off.
    if (in.GetButtonUp(kShootButton)) TurnIsShootingOff();
}

void ShootButtonStrafeAnim::TurnIsShootingOn() {
    if (auto& hero = VQCharacterController::instance) hero->isShooting = true;
}

void ShootButtonStrafeAnim::TurnIsShootingOff() {
    if (auto& hero = VQCharacterController::instance) hero->isShooting = false;
}

void ControlPLControls::TakeOutPlayerControls() { CallSceneOp("InGameMenuManagerVQ", "TakeControls"); }

void ControlPLControls::GiveTheControlsBack() { CallSceneOp("InGameMenuManagerVQ", "GiveControls"); }

void UIButtonHandlers::Start() {
    zs::Ref<UIButtonHandlers> self(this);
    for (auto& b : buttons) {
        zs::Button* button = b.get();
        if (!button) continue;
        // Buttons already disabled at this point never join the list, so unlocking cannot switch
        // them on: of three buttons with one disabled, a press locks and later frees two.
        if (button->interactable) initiallyEnabledButtons.push_back(b);
        // The button's authored click actions run first, once; this listener then locks the group.
        zs::Ref<zs::Button> pressed(button);
        // The listener holds references instead of bare pointers and tests both, since the group
        // or the button may be gone when a click arrives.
        button->AddListener([self, pressed] {
            if (self && pressed) self->OnButtonPressed(*pressed);
        });
    }
}

void UIButtonHandlers::OnButtonPressed(zs::Button&) {
    // The whole list is locked, including the pressed button, which blocks a second press on it
    // too.
    for (auto& b : initiallyEnabledButtons)
        if (b) b->interactable = false;
    Invoke(
        "EnableButtons", [this] { EnableButtons(); }, 0.5);
}

void UIButtonHandlers::EnableButtons() {
    for (auto& b : initiallyEnabledButtons)
        if (b) b->interactable = true;
}

}  // namespace game
