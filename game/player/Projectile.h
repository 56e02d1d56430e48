#pragma once
// A flying bullet and an ejected shell case; both go back to their pools by deactivating.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class Projectile : public zs::ComponentT<Projectile> {
  public:
    zs::ClipRef impactClip;
    /// The drawn part (a child) that turns to face the flight. The body itself does not turn:
    /// turning a body every frame re-inserts it into the broadphase. Absent: the bullet's body
    /// turns instead.
    zs::Ref<zs::GameObject> visual;

    void Awake() override;
    /// Turns the drawn part (or else the body) to face its flight.
    void Update() override;
    /// A solid hit leaves an impact (and its sound) and ends the flight.
    void OnCollisionEnter2D(const zs::Collision2D& c) override;
    /// A kill wall ends the flight without an impact.
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    zs::Ref<zs::Rigidbody2D> rb_;
    int bulletWallKillLayer_ = -1;
};

class Shell : public zs::ComponentT<Shell> {
  public:
    float Lifetime = 1.5f;
    float dirX = 0, dirY = 0;

    void OnEnable() override;
    zs::Routine Eject();
};

}  // namespace game
