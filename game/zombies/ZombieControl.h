#pragma once
// A zombie: chases the hero along the street, swings at it when close, jumps over obstacles, dies
// from bullets, car fire and the hero's touch, explodes or plays a death with a blood splat, and
// goes back to its pool to be used again (special zombies are destroyed instead).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rig/Character.h"

namespace zs {
class Animator;
}

namespace game {

class ZombieScriptableObject;

class ZombieControl : public zs::ComponentT<ZombieControl> {
  public:
    // ---- authored ----------------------------------------------------------------------------
    /// The shadow child: shown on the first ground landing, hidden by every contact that ends.
    zs::Ref<zs::GameObject> shadow;
    /// The zombie's kind; the pools set it on every copy they make.
    zs::Ref<ZombieScriptableObject> attributes;
    /// Screen elements shown as blood splats.
    std::vector<std::string> blood{"ZSplat 1", "ZSplat 2", "ZSplat 3", "ZSplat 4"};
    /// Animator flags that play a death.
    std::vector<std::string> zDieAnims{"DieBack", "DieFront", "DieFrontBend", "LegBreak"};
    /// The animator flag of the zombie's locomotion.
    std::string walkOrRun;
    zs::Ref<zs::Character> _character;
    zs::Ref<zs::Rigidbody2D> rb;
    /// The solid collider, switched off while dying.
    zs::Ref<zs::Collider2D> cl;
    bool isBigZombie = false;
    /// Destroyed instead of returned to a pool.
    bool isSpecialZombie = false;
    /// Horizontal distance within which the zombie stops chasing; negative never stops.
    float stoppingDistance = -1;
    /// Distance below which the zombie attacks.
    float attackDistance = 9;

    // ---- state -------------------------------------------------------------------------------
    float jumpSpeedY = 0;
    bool Jumping = false;
    bool isDead = false;
    bool Grounded = false;
    bool yellingAtPlayer = false;
    bool JumpedOn = false;
    float speed = 0;
    int zHealth = 0;
    /// Explode threshold: 40 for a bullet kill, 60 for car fire or the hero's touch.
    float _zExplodeProbability = 40;
    /// The explode roll, uniform in 0..100, drawn at every enable and reset.
    float _resultExplode = 0;
    int _groundLayer = -1, _playerLayer = -1, _obstacleLayer = -1, _bulletLayer = -1, _zombieDeathLayer = -1,
        _carBullet = -1;
    /// What the zombie chases: the flow controller's hero target.
    zs::Ref<zs::GameObject> target;

    // ---- engine callbacks -------------------------------------------------------------------
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const zs::Collision2D& c) override;
    void OnCollisionExit2D(const zs::Collision2D& c) override;
    void OnTriggerEnter2D(zs::Collider2D& other) override;

    // ---- operations --------------------------------------------------------------------------
    void ResetZombie();
    void HandleZombieDeath(const zs::GameObject* zombieTemplate);
    void ExplodeZombie(const zs::GameObject* zombieTemplate);
    /// The first template of the ordinary zombie pool whose name the zombie's name begins with
    /// (copies are named after their template); null when none matches or there is no pool.
    static const zs::GameObject* DetermineZombieTemplate(const zs::GameObject& zombie);
    /// Back to the pool (or destroyed, if special) 0.3 s after a reset, for authored events.
    void OtherFallingZombies(const zs::GameObject* zombieTemplate);
    void FollowPlayerHorizontally();
    void CheckForAttack();
    void Jump();
    void ZombieHighJump();
    void ResetJump();
    void ScreamToPlayer();

    zs::Routine PoolZombie(const zs::GameObject* zombieTemplate);
    zs::Routine ReturnZombieToPoolAfterDelay(double delay, const zs::GameObject* zombieTemplate);

    /// The figure's animator, or null.
    zs::Animator* anim() const;

  private:
    void TakeAttributes();
    void LookUpLayers();
    void Kill(float explodeThreshold);
    void SetSolid(bool on);
    void SetShadow(bool on);
    void Face(float x);
};

}  // namespace game
