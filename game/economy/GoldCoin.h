#pragma once
// A pooled coin: pops up with a random impulse each time the pool hands it out, falls and
// bounces, and is collected when the hero or a shot fired from a vehicle touches it; a coin that
// falls into a zombie death zone goes back to the pool uncounted.
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class GoldCoin : public zs::ComponentT<GoldCoin> {
  public:
    /// The launch impulse is drawn from these ranges (both ends included).
    static constexpr float kMinDirX = -10, kMaxDirX = 20, kMinDirY = 30, kMaxDirY = 38;

    zs::Ref<zs::Rigidbody2D> rbG;
    /// The last launch.
    float dirX = 0, dirY = 0;

    void OnEnable() override;
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    void BackToPool();
    int playerLayer_ = -1, carBulletLayer_ = -1, zombieDeathLayer_ = -1;
};

/// Scatters pooled coins on its spawn points the first time the hero walks into it.
class CoinSpawner : public zs::ComponentT<CoinSpawner> {
  public:
    std::vector<zs::Ref<zs::GameObject>> spawnPoints;
    bool playerTouchedIt = false;

    void OnTriggerEnter2D(zs::Collider2D& other) override;
    /// One coin from the pool on every spawn point, in list order.
    void SpawnCoins();
};

}  // namespace game
