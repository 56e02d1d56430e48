#pragma once
// The game scene without a level, its zombie and effect pools built: zombies of the authored kinds
// from the pool, and objects on any layer to touch them with.
#include <string>

#include "../flow/flow_fixture.h"
#include "game/pools/ObjectPools.h"
#include "game/zombies/FastZombiePool.h"
#include "game/zombies/ObjectPoolSlowStopZombie.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"

namespace game::test {

class ZombieTest : public GameTest {
  protected:
    /// The game scene without a level, run until the zombie pools have built their queues.
    void SetUp() override {
        BuildAndStart();
        ASSERT_TRUE(RunUntil(
            [] {
                return ObjectPoolZombie::instance && ObjectPoolStopZombie::instance &&
                       ObjectPoolZombieExplosion::instance;
            },
            8));
        pool = ObjectPoolZombie::instance.get();
    }

    const zs::GameObject* Kind(const std::string& name) {
        const zs::GameObject* t = pool->GetSpecificZombieTemplate("Zombie " + name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    /// A zombie of `kind` from the pool, standing at the origin with its body held still.
    ZombieControl& Spawn(const std::string& kind = "Walker") {
        zs::GameObject* g = pool->GetZombie(Kind(kind));
        EXPECT_NE(g, nullptr);
        g->transform().SetPosition({0, 0});
        auto* z = g->GetComponent<ZombieControl>();
        z->rb->SetKinematic(true);
        return *z;
    }
    /// An object on `layer`, with a trigger box so it can also enter triggers.
    zs::GameObject& On(const char* layer, zs::Vec2 at = {50, 50}) {
        zs::GameObject& g = eng().CreateObject(std::string("Other ") + layer);
        g.SetLayer(eng().physics().NameToLayer(layer));
        g.transform().SetPosition(at);
        g.AddComponent<zs::BoxCollider2D>().isTrigger = true;
        return g;
    }
    static void Touch(ZombieControl& z, zs::GameObject& other) {
        zs::Collision2D c;
        c.gameObject = &other;
        z.OnCollisionEnter2D(c);
    }
    static zs::GameObject* Mutable(const zs::GameObject* t) { return const_cast<zs::GameObject*>(t); }
    static bool Queued(const zs::GameObject& g) { return PoolQueue::IsQueued(g); }

    ObjectPoolZombie* pool = nullptr;
};

}  // namespace game::test
