/*
 * Runs a coin from launch to return, and the spawner that takes coins out of the pool. OnEnable
 * launches the coin and looks up the layers that OnTriggerEnter2D compares, so it has to run
 * before the first contact.
 */
#include "game/economy/GoldCoin.h"

#include "game/economy/Coins.h"
#include "game/pools/ObjectPools.h"
#include "platform/engine/Engine.h"

namespace game {

void GoldCoin::OnEnable() {
    zs::PhysicsWorld& physics = engine().physics();
    playerLayer_ = physics.NameToLayer("Player");
    carBulletLayer_ = physics.NameToLayer("CarBullet");
    zombieDeathLayer_ = physics.NameToLayer("ZombieDeath");
    zs::Random& random = engine().random();
    // The x range leans to the positive side, its middle being 5, and y is at least 30.
    dirX = random.Range(kMinDirX, kMaxDirX);
    dirY = random.Range(kMinDirY, kMaxDirY);
    if (!rbG) return;
    // A coin back from the pool may still carry the speed it had when it was taken out of play;
    // every launch starts from rest.
    rbG->SetVelocity({0, 0});
    rbG->AddForce({dirX, dirY}, zs::ForceMode::Impulse);
}

// Without a pool the coin is only switched off.
void GoldCoin::BackToPool() {
    if (ObjectPoolCoin::instance)
        ObjectPoolCoin::instance->ReturnCoin(gameObject());
    else
        gameObject().SetActive(false);
}

void GoldCoin::OnTriggerEnter2D(zs::Collider2D& other) {
    const int layer = other.gameObject().layer();
    if (layer == playerLayer_ || layer == carBulletLayer_) {
        if (Coins::coinsScript) Coins::coinsScript->AddCoins(1);
        // The effect is optional: without one the coin still counts.
        if (ObjectPoolCoinEffect::instance)
            if (zs::Ref<zs::GameObject> effect = ObjectPoolCoinEffect::instance->GetCoinEff())
                effect->transform().SetPosition(transform().position());
        BackToPool();
    }
    // No AddCoins here, so this coin is lost to the player.
    if (layer == zombieDeathLayer_) BackToPool();
}

void CoinSpawner::OnTriggerEnter2D(zs::Collider2D& other) {
    if (playerTouchedIt || !other.gameObject().CompareTag("Player")) return;
    playerTouchedIt = true;
    SpawnCoins();
}

void CoinSpawner::SpawnCoins() {
    if (!ObjectPoolCoin::instance) return;
    for (const auto& point : spawnPoints) {
        if (!point) continue;
        zs::Ref<zs::GameObject> coin = ObjectPoolCoin::instance->GetCoin();
        // When the pool gives nothing, the remaining points stay empty.
        if (!coin) return;
        const zs::Pose pose = point->transform().worldPose();
        coin->transform().SetPosition(pose.position);
        coin->transform().SetRotation(pose.rotation);
    }
}

}  // namespace game
