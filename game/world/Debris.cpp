/*
 * Launches debris at random and ends two pooled effects on time. RandomForce is compiled here for
 * the three kinds listed below it, so a new kind needs its own instantiation line.
 */
#include "game/world/Debris.h"

#include "game/pools/ObjectPools.h"
#include "platform/engine/Engine.h"

namespace game {

template <class Derived>
void RandomForce<Derived>::Start() {
    constexpr DebrisLaunch L = Derived::kLaunch;
    zs::Random& rnd = this->engine().random();
    dirX = rnd.Range(L.minX, L.maxX);
    dirY = rnd.Range(L.minY, L.maxY);
    // This draw uses up one number of the generator, so dropping it would change the torque and
    // later draws.
    if constexpr (L.drawsZ) dirZ = rnd.Range(-5.f, 15.f);
    torque = rnd.Range(L.minTorque, L.maxTorque);
    if (!rb) rb = this->template GetComponent<zs::Rigidbody2D>();
    if (!rb) return;
    rb->AddTorque(torque, zs::ForceMode::Force);
    rb->AddForce({dirX, dirY}, zs::ForceMode::Impulse);
}

template class RandomForce<AddRandomForceAny>;
template class RandomForce<AddRandomForceBack>;
template class RandomForce<AddRandomForceSc>;

void BulletImpact::Update() {
    timer += static_cast<float>(engine().time().deltaTime());
    // The pool resets nothing here; OnEnable zeroes the timer for the next use.
    if (timer > DisableTime) gameObject().SetActive(false);
}

void CrateExplosion::OnEnable() { StartRoutine(ReturnLater(), "ReturnExplosion"); }

zs::Routine CrateExplosion::ReturnLater() {
    co_await zs::Wait(kReturnAfter);
    if (auto& pool = ObjectPoolExp::instance) pool->ReturnExplosion(gameObject());
}

}  // namespace game
