#pragma once
// Small components connecting level objects and on-screen buttons to the hero: the fire and big
// pick-ups, the jump pad's sound, a zombie's obstacle sensor, the shoot button's hold state,
// control hand-over hooks, and a button group that blocks double presses.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIManager.h"

namespace game {

/// One-shot pick-up: the first hero to touch it gets the fire power-up.
class FirePower : public zs::ComponentT<FirePower> {
  public:
    bool isFiring = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// One-shot pick-up: spawns its effect and makes the hero big for a while.
class GetBigPowerUp : public zs::ComponentT<GetBigPowerUp> {
  public:
    zs::Ref<zs::GameObject> collect;
    float pauseDuration = 0;
    bool playerIsBig = false;  ///< this pick-up was taken
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// The pad's sound; the bounce itself is the hero's reaction to the "JumpPad" layer.
class JumpPad : public zs::ComponentT<JumpPad> {
  public:
    zs::Ref<zs::AudioSource> JumpSource;
    void Awake() override;
    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    int playerLayer_ = -1;
};

/// A zombie's sensor: an obstacle entering it makes the zombie jump. `zControl` is the zombie
/// behaviour's jump operation, bound in content.
class EnemyJump : public zs::ComponentT<EnemyJump> {
  public:
    zs::Binding zControl;
    void Awake() override;
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    int obstacleLayer_ = -1;
};

/// Press and release of the shoot button: freezes the hero's facing while firing. Every frame it
/// reads the press and the release of the virtual button "Jump" (fire), which every input source
/// feeds; it must update before the hero does, so that a press and a walk in the same frame find
/// the facing already frozen (content puts it in the player systems scene, live before any hero).
class ShootButtonStrafeAnim : public zs::ComponentT<ShootButtonStrafeAnim> {
  public:
    static constexpr const char* kShootButton = "Jump";
    void Update() override;
    void TurnIsShootingOn();
    void TurnIsShootingOff();
};

/// Control hand-over hooks for authored sequences.
class ControlPLControls : public zs::ComponentT<ControlPLControls> {
  public:
    void TakeOutPlayerControls();
    void GiveTheControlsBack();
};

/// A group of buttons of which a press disables the whole group for 0.5 s (scaled).
class UIButtonHandlers : public zs::ComponentT<UIButtonHandlers> {
  public:
    std::vector<zs::Ref<zs::Button>> buttons;
    /// The buttons interactable at set-up: the only ones this group ever toggles.
    std::vector<zs::Ref<zs::Button>> initiallyEnabledButtons;

    void Start() override;
    void OnButtonPressed(zs::Button& pressedButton);
    void EnableButtons();
};

}  // namespace game
