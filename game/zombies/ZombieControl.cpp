/*
 * Drives one zombie from enable to its return to the pool: it chases the target along x, attacks
 * in range, jumps at obstacles and dies from bullets, cars or the hero's touch. Contacts lead to
 * Kill, then HandleZombieDeath, which either explodes the zombie at once or plays a death and
 * starts the delayed return. isDead gates chase, jumps and contacts. Since copies are reused,
 * OnEnable and ResetZombie must restore whatever a life changes.
 */
#include "game/zombies/ZombieControl.h"

#include <algorithm>
#include <cmath>

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/HitStop.h"
#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/player/VQCharacterController.h"
#include "game/pools/ObjectPools.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieScriptableObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

namespace {
constexpr double kJumpReset = 0.5;
constexpr float kDyingMass = 20;
constexpr double kPoolDelay = 0.25;
constexpr double kResetDelay = 1.2;
constexpr double kReturnAfterReset = 1.5;
constexpr double kKillZoneDelay = 0.3;

/// The flow controller's hero target, while a hero is registered; otherwise `current` stays.
void TakeTarget(zs::Ref<zs::GameObject>& target) {
    if (!VQCharacterController::instance || !GameManager::gameManager) return;
    target = GameManager::gameManager->playerTgt;
}
}  // namespace

zs::Animator* ZombieControl::anim() const { return _character ? _character->animator.get() : nullptr; }

void ZombieControl::SetSolid(bool on) {
    if (cl) cl->SetEnabled(on);
}

void ZombieControl::SetShadow(bool on) {
    if (shadow) shadow->SetActive(on);
}

// Without attributes, health and jump speed keep their present values. Walking speed is not taken
// here but in OnEnable.
void ZombieControl::TakeAttributes() {
    if (!attributes) return;
    zHealth = attributes->healthNormal;
    jumpSpeedY = static_cast<float>(attributes->jumpSpeedZ);
}

void ZombieControl::LookUpLayers() {
    const zs::PhysicsWorld& ph = engine().physics();
    _groundLayer = ph.NameToLayer("Default");
    _playerLayer = ph.NameToLayer("Player");
    _obstacleLayer = ph.NameToLayer("Obstacle");
    _bulletLayer = ph.NameToLayer("Bullet");
    _zombieDeathLayer = ph.NameToLayer("ZombieDeath");
    _carBullet = ph.NameToLayer("CarBullet");
}

// ---- enable and reset -----------------------------------------------------------------------------

void ZombieControl::OnEnable() {
    // Runs each time the pool hands the zombie out, so it clears what the previous life left
    // behind.
    isDead = false;
    TakeTarget(target);
    if (rb) rb->SetMass(1);
    SetShadow(false);
    if (zs::Animator* a = anim()) {
        a->SetBool("Ready", true);
        a->SetBool("Stand", true);
        if (!walkOrRun.empty()) a->SetBool(walkOrRun, true);
    }
    TakeAttributes();
    Grounded = yellingAtPlayer = Jumping = false;
    SetSolid(true);
    JumpedOn = false;
    // Drawn once per life and compared with the threshold of the killing blow in
    // HandleZombieDeath.
    _resultExplode = engine().random().Range(0.f, 100.f);
    LookUpLayers();
    if (attributes) speed = static_cast<float>(attributes->zombieSpeedNormal);
}

// Puts a dying zombie back in its starting state while it is still active, before it is returned.
// Speed and the walk or run flag are left to the next OnEnable.
void ZombieControl::ResetZombie() {
    TakeAttributes();
    Grounded = yellingAtPlayer = Jumping = false;
    SetSolid(true);
    JumpedOn = false;
    _resultExplode = engine().random().Range(0.f, 100.f);
    if (zs::Animator* a = anim()) {
        // Animator bools hold until they are written, and these are cleared nowhere else in this
        // class. A new death flag in zDieAnims needs an entry here as well.
        for (const char* flag : {"Run", "DieFront", "DieFrontBend", "LegBreak", "DieBack"})
            a->SetBool(flag, false);
        a->SetInteger("Dead", 0);
        a->SetBool("Stand", true);
        a->SetTrigger("Reset");
    }
    TakeTarget(target);
    if (rb) rb->SetMass(1);
    isDead = false;
}

// ---- chase and attack -----------------------------------------------------------------------------

void ZombieControl::Update() {
    if (isDead || !target) return;
    FollowPlayerHorizontally();
    CheckForAttack();
}

void ZombieControl::Face(float x) {
    // Right is 1; left is -1, as is a goal at exactly the same x. The whole scale is replaced, so
    // a figure with another authored size would lose it.
    const zs::Vec2 want{x > transform().position().x ? 1.f : -1.f, 1.f};
    // Written only on a turn: a rewritten scale would make the physics look at the colliders again.
    if (transform().localScale() != want) transform().SetLocalScale(want);
}

// Moves along x and keeps y, which leaves height to the physics.
void ZombieControl::FollowPlayerHorizontally() {
    zs::GameObject* t = target.get();
    if (!t) return;
    const zs::Vec2 own = transform().position();
    const float goalX = t->transform().position().x;
    const float distance = std::abs(own.x - goalX);
    // Also keeps 0 / 0 out of the ratio: with a stopping distance of 0, anything that passes is
    // above 0, so the ratio is infinite and clamps to 1, giving half speed.
    if (distance <= stoppingDistance) return;
    // With a positive stopping distance the ratio is always above 1 here: half speed. With a
    // negative one it is negative: full speed.
    const float factor = 1 - 0.5f * std::clamp(distance / stoppingDistance, 0.f, 1.f);
    const float step = speed * factor * static_cast<float>(engine().time().deltaTime());
    // Lands on the goal when it is within one step, so the zombie does not overshoot and swing
    // back. With a step of 0.1 and a distance of 0.04 it moves 0.04.
    const float x = distance <= step ? goalX : own.x + (goalX > own.x ? step : -step);
    transform().SetPosition({x, own.y});
    Face(goalX);
}

// Uses the full distance, height included, unlike the chase. The attack trigger is set again on
// every update in range, but the scream comes once until yellingAtPlayer is cleared.
void ZombieControl::CheckForAttack() {
    zs::GameObject* t = target.get();
    if (!t) return;
    const float distance = zs::Vec2::Distance(transform().position(), t->transform().position());
    if (distance >= attackDistance) return;
    const int pick = engine().random().Range(0, 2);
    if (zs::Animator* a = anim()) a->SetTrigger(pick == 0 ? "Slash" : "Jab");
    if (!yellingAtPlayer) {
        ScreamToPlayer();
        yellingAtPlayer = true;
    }
}

void ZombieControl::ScreamToPlayer() {
    if (SoundManager::soundManager) SoundManager::soundManager->PlayZombieWinsFromZombies();
}

// ---- jumps ---------------------------------------------------------------------------------------

void ZombieControl::Jump() {
    if (isDead || Jumping) return;
    // Sets the upward speed outright, so the height of the jump does not depend on how the zombie
    // was moving vertically.
    if (rb) rb->SetVelocity({rb->velocity().x, jumpSpeedY});
    Invoke(
        "ResetJump", [this] { ResetJump(); }, kJumpReset);
    Jumping = true;
}

void ZombieControl::ZombieHighJump() {
    if (isDead || Jumping) return;
    // A force adds to the present motion and ignores jumpSpeedY, unlike Jump.
    if (rb) rb->AddForce({rb->velocity().x, 1000});
    Jumping = true;
    Invoke(
        "ResetJump", [this] { ResetJump(); }, kJumpReset);
}

void ZombieControl::ResetJump() {
    // A dead zombie keeps the flag; OnEnable or ResetZombie clears it.
    if (!isDead) Jumping = false;
}

// ---- contacts and triggers -------------------------------------------------------------------------

void ZombieControl::Kill(float explodeThreshold) {
    // Threshold and flag are set before the death is handled: the threshold decides whether the
    // zombie explodes, and isDead stops later contacts from counting a second kill.
    _zExplodeProbability = explodeThreshold;
    isDead = true;
    HandleZombieDeath(DetermineZombieTemplate(gameObject()));
}

void ZombieControl::OnCollisionEnter2D(const zs::Collision2D& c) {
    if (isDead || !c.gameObject) return;
    const int layer = c.gameObject->layer();
    // Jumps do not clear Grounded, so this landing is handled once until the next enable or reset.
    // A landing with Jumping still set leaves the shadow off.
    if (!Grounded && layer == _groundLayer) {
        Grounded = true;
        if (!Jumping) SetShadow(true);
        Jumping = false;
        if (zs::Animator* a = anim(); a && !walkOrRun.empty()) a->SetBool(walkOrRun, true);
    }
    // An obstacle counts as ground when the zombie comes down on it in mid-jump.
    if (!Grounded && Jumping && layer == _obstacleLayer) {
        Grounded = true;
        Jumping = false;
    }
    if (layer == _bulletLayer) {
        zHealth -= 1;
        // One health per bullet: a zombie with 3 health dies on the third hit, with a threshold of
        // 40.
        if (zHealth <= 0) Kill(40);
        if (isDead) return;
    }
    if (layer == _carBullet) {
        // Colliders go off first, and the zombie dies whatever its health was.
        SetSolid(false);
        zHealth = 0;
        Kill(60);
        return;
    }
    if (!JumpedOn && layer == _playerLayer) {
        JumpedOn = true;
        zHealth -= 10;
        // The touch kills even when health remains: 25 drops to 15 and the zombie still dies.
        Kill(60);
    }
}

void ZombieControl::OnCollisionExit2D(const zs::Collision2D&) { SetShadow(false); }

void ZombieControl::OnTriggerEnter2D(zs::Collider2D& other) {
    const int layer = other.gameObject().layer();
    if (!isDead && !Jumping && layer == _obstacleLayer) Jump();
    if (layer == _zombieDeathLayer) {
        // A kill zone takes the zombie whether it is alive or dying; it counts no kill.
        if (isSpecialZombie) {
            zs::Destroy(gameObject());
            return;
        }
        // The template is found now and held through the delays, so it has to outlive them.
        StartRoutine(ReturnZombieToPoolAfterDelay(kKillZoneDelay, DetermineZombieTemplate(gameObject())),
                     "ReturnZombieToPoolAfterDelay");
    }
    // Shares yellingAtPlayer with CheckForAttack, so whichever comes first screams and the other
    // stays silent.
    if (!isDead && !yellingAtPlayer && layer == _playerLayer) {
        if (SoundManager::soundManager) SoundManager::soundManager->PlayZombieWinsFromZombies();
        yellingAtPlayer = true;
    }
}

// ---- death ---------------------------------------------------------------------------------------------

void ZombieControl::HandleZombieDeath(const zs::GameObject* zombieTemplate) {
    // A kinematic body would not respond to forces or gravity, so the corpse is given back to the
    // physics.
    if (rb && rb->isKinematic()) rb->SetKinematic(false);
    if (Coins::coinsScript) Coins::coinsScript->AddZombieKill();
    if (CameraShakeManager* shakes = CameraShakeManager::cameraShakeManager.get()) {
        if (GameManager::playerIsBig)
            shakes->Shake3();
        else
            shakes->Shake2();
    }
    if (HitStop::hitStop) HitStop::hitStop->Stop(0.01f);
    if (GameManager::playerIsBig) SetSolid(false);
    // The draw lies between 0 and 100, so the threshold acts as a percentage: with 40, a draw of
    // 35 explodes and a draw of 70 plays a death animation.
    if (_zExplodeProbability >= _resultExplode) {
        ExplodeZombie(zombieTemplate);
        // The explosion removes the zombie itself, so the delayed return must not be started too.
        return;
    }
    SetShadow(false);
    zs::Engine& eng = engine();
    if (!zDieAnims.empty()) {
        const std::string& flag = zDieAnims[eng.random().Range(0, static_cast<int>(zDieAnims.size()))];
        if (zs::Animator* a = anim()) a->SetBool(flag, true);
    }
    if (!blood.empty())
        eng.ui().Show(blood[eng.random().Range(0, static_cast<int>(blood.size()))], kUiCategory);
    StartRoutine(PoolZombie(zombieTemplate), "PoolZombie");
    // The heavier body lasts until ResetZombie or OnEnable sets the mass back to 1.
    if (rb) rb->SetMass(kDyingMass);
    if (SoundManager* sound = SoundManager::soundManager.get()) {
        if (isBigZombie)
            sound->PlayBigZombieDies();
        else
            sound->PlayZombieDiesFromZombies();
    }
}

void ZombieControl::ExplodeZombie(const zs::GameObject* zombieTemplate) {
    zs::Ref<zs::GameObject> explosion;
    if (ObjectPoolZombieExplosion* pool = ObjectPoolZombieExplosion::instance.get())
        explosion = pool->GetExplosion();
    if (!explosion) {
        engine().log().Error("Explosion object is null!");
        return;
    }
    // Placed before the zombie is returned, because returning moves it under the pool's parent.
    explosion->transform().SetPosition(transform().position());
    explosion->transform().SetRotation(0);
    if (isSpecialZombie) {
        // Special zombies are destroyed instead of being returned to a queue.
        zs::Destroy(gameObject());
        return;
    }
    if (ObjectPoolZombie* pool = ObjectPoolZombie::instance.get())
        pool->ReturnZombie(gameObject(), zombieTemplate);
}

// Finds the template whose name begins the zombie's name, so "Walker 2" belongs to "Walker". The
// first match wins: with "Walker" listed before "WalkerBig", a "WalkerBig 1" is taken for a
// "Walker". Null when there is no pool or no match.
const zs::GameObject* ZombieControl::DetermineZombieTemplate(const zs::GameObject& zombie) {
    const ObjectPoolZombie* pool = ObjectPoolZombie::instance.get();
    if (!pool) return nullptr;
    const std::string& name = zombie.name();
    for (const auto& t : pool->zombieTemplates)
        if (const zs::GameObject* g = t.get(); g && name.compare(0, g->name().size(), g->name()) == 0)
            return g;
    return nullptr;
}

// Same delayed return as in a kill zone, with the template supplied by the caller; it counts no
// kill.
void ZombieControl::OtherFallingZombies(const zs::GameObject* zombieTemplate) {
    StartRoutine(ReturnZombieToPoolAfterDelay(kKillZoneDelay, zombieTemplate),
                 "ReturnZombieToPoolAfterDelay");
}

zs::Routine ZombieControl::PoolZombie(const zs::GameObject* zombieTemplate) {
    co_await zs::Wait(kPoolDelay);
    // The body stays solid for the first quarter second of its death, then stops blocking others
    // until the reset turns its colliders on again.
    SetSolid(false);
    co_await StartRoutine(ReturnZombieToPoolAfterDelay(kResetDelay, zombieTemplate),
                          "ReturnZombieToPoolAfterDelay");
}

zs::Routine ZombieControl::ReturnZombieToPoolAfterDelay(double delay, const zs::GameObject* zombieTemplate) {
    co_await zs::Wait(delay);
    // Resets 1.5 seconds ahead of the return, while the zombie is active and its animator can
    // still act on the Reset trigger.
    ResetZombie();
    SetSolid(true);
    co_await zs::Wait(kReturnAfterReset);
    if (isSpecialZombie) {
        zs::Destroy(gameObject());
        co_return;
    }
    // Returning deactivates the zombie, which ends this routine and every other one it runs.
    if (ObjectPoolZombie* pool = ObjectPoolZombie::instance.get())
        pool->ReturnZombie(gameObject(), zombieTemplate);
}

}  // namespace game
