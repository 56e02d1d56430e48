#pragma once
// Debris pieces that fly off a broken prop with a random push and spin, and two pooled effects
// that switch themselves off (a bullet impact) or go back to their pool (a crate explosion).
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// The launch ranges of one debris kind (uniform draws, both ends included).
struct DebrisLaunch {
    float minX, maxX, minY, maxY, minTorque, maxTorque;
    bool drawsZ;  ///< a third value in [-5, 15] is drawn (and not used) before the torque
};

/// Once before its first frame: draws (dirX, dirY), then the torque, applies the torque (as a
/// force over the next step) and then the impulse (dirX, dirY).
template <class Derived>
class RandomForce : public zs::ComponentT<Derived> {
  public:
    zs::Ref<zs::Rigidbody2D> rb;
    float dirX = 0, dirY = 0, dirZ = 0, torque = 0;

    void Start() override;
};

class AddRandomForceAny : public RandomForce<AddRandomForceAny> {
  public:
    static constexpr DebrisLaunch kLaunch{-10, 10, 5, 25, -30, 30, false};
};

class AddRandomForceBack : public RandomForce<AddRandomForceBack> {
  public:
    static constexpr DebrisLaunch kLaunch{-10, 10, 10, 30, -50, 50, true};
};

class AddRandomForceSc : public RandomForce<AddRandomForceSc> {
  public:
    static constexpr DebrisLaunch kLaunch{5, 8, 8, 13, -30, 30, false};
};

/// A pooled bullet impact: switches its object off `DisableTime` scaled seconds after each
/// activation (its pool takes it back then).
class BulletImpact : public zs::ComponentT<BulletImpact> {
  public:
    float DisableTime = 0.3f;
    float timer = 0;

    void OnEnable() override { timer = 0; }
    void Update() override;
};

/// A pooled crate explosion: 2 s after each activation it goes back to the explosion pool.
class CrateExplosion : public zs::ComponentT<CrateExplosion> {
  public:
    static constexpr double kReturnAfter = 2;
    void OnEnable() override;

  private:
    zs::Routine ReturnLater();
};

}  // namespace game
