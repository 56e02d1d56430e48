// Coin pickups: the launch from the pool, who collects a coin, the death zone, the spawners of
// the story levels and the bonus label.
#include "../flow/flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/economy/CoinsToEarn.h"
#include "game/economy/GoldCoin.h"
#include "game/flow/LevelManagerScript.h"
#include "game/pools/ObjectPools.h"
#include "platform/content/Assets.h"
#include "platform/physics/PhysicsWorld.h"

namespace game::test {
namespace {

// Exercises coins through the live pool and calls the trigger handlers directly with made-up
// touching bodies, so no movement or collision is needed. Coins are taken from the pool and handed
// back, and CoinsOut measures both by counting the coins active in the scene. SetUp has to wait
// for the pool, which may appear only some time after the game starts. The remaining cases read
// the level templates and the bonus label.
class Pickups : public GameTest {
  protected:
    void SetUp() override {
        BuildAndStart();
        ASSERT_TRUE(RunUntil([] { return ObjectPoolCoin::instance != nullptr; }, 6));
        eng().Step();
    }
    // Coins are tested by layer alone, with the tag left at its default; the spawner case sets
    // both.
    zs::Collider2D& Toucher(const std::string& layer, const std::string& tag = "Untagged") {
        zs::GameObject& g = eng().CreateObject("Toucher " + layer);
        g.SetLayer(eng().physics().NameToLayer(layer));
        g.SetTag(tag);
        return g.AddComponent<zs::BoxCollider2D>();
    }
    GoldCoin& TakeCoin() {
        zs::Ref<zs::GameObject> coin = ObjectPoolCoin::instance->GetCoin();
        EXPECT_TRUE(coin);
        return *coin->GetComponent<GoldCoin>();
    }
    // A coin waiting in the pool is inactive, and one being destroyed may still be listed, so
    // neither counts.
    int CoinsOut() {
        int n = 0;
        for (auto& o : eng().objects())
            if (o->GetComponent<GoldCoin>() && o->activeInHierarchy() && !o->destroyPending()) ++n;
        return n;
    }
};

TEST_F(Pickups, EachCoinFromThePoolPopsUpWithItsOwnImpulse) {
    for (int i = 0; i < 8; ++i) {
        GoldCoin& coin = TakeCoin();
        EXPECT_GE(coin.dirX, -10.f);
        EXPECT_LE(coin.dirX, 20.f);
        EXPECT_GE(coin.dirY, 30.f);
        EXPECT_LE(coin.dirY, 38.f);
        // The impulse values are set when the coin is taken, but the velocity is read only after a
        // step.
        eng().Step();
        EXPECT_GT(coin.rbG->velocity().y, 0.f) << "launched upwards";
    }
}

struct ContactCase {
    const char* layer;
    int expectCoins;
};

TEST_F(Pickups, TheHeroAndVehicleShotsCollectADeathZoneLosesTheCoin) {
    const ContactCase cases[] = {{"Player", 1}, {"CarBullet", 1}, {"ZombieDeath", 0}, {"Zombie", 0}};
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.layer);
        Coins::levelCoinCount = 0;
        GoldCoin& coin = TakeCoin();
        const int out = CoinsOut();
        coin.OnTriggerEnter2D(Toucher(c.layer));
        EXPECT_EQ(Coins::levelCoinCount, c.expectCoins);
        // The death zone credits no coin yet still takes it out of play; only the zombie leaves it
        // lying.
        const bool backInPool = std::string(c.layer) != "Zombie";
        EXPECT_EQ(CoinsOut(), backInPool ? out - 1 : out);
    }
}

TEST_F(Pickups, ASpawnerScattersItsCoinsOnceAndOnlyForTheHero) {
    const zs::GameObject* templ = eng().assets().FindTemplate("Coin Spawner");
    ASSERT_NE(templ, nullptr);
    zs::GameObject& placed = eng().Instantiate(*templ, zs::Vec2{50, 1}, 0);
    eng().Step();
    CoinSpawner& spawner = *placed.GetComponent<CoinSpawner>();
    const int before = CoinsOut();
    // A zombie must not use up the spawner's single release, or the hero would get nothing
    // afterwards.
    spawner.OnTriggerEnter2D(Toucher("Zombie", "Zombie"));
    EXPECT_EQ(CoinsOut(), before);
    spawner.OnTriggerEnter2D(Toucher("Player", "Player"));
    EXPECT_EQ(CoinsOut(), before + static_cast<int>(spawner.spawnPoints.size()));
    spawner.OnTriggerEnter2D(Toucher("Player", "Player"));
    EXPECT_EQ(CoinsOut(), before + static_cast<int>(spawner.spawnPoints.size()));
}

TEST_F(Pickups, EveryStoryLevelHasCoinSpawners) {
    for (int n = 1; n <= 100; ++n) {
        const zs::GameObject* level = eng().assets().FindTemplate("Level " + std::to_string(n));
        ASSERT_NE(level, nullptr) << n;
        std::vector<CoinSpawner*> spawners;
        level->GetComponentsInChildren<CoinSpawner>(spawners, true);
        // A spawner without points would scatter nothing, since it releases one coin for each
        // point.
        for (const CoinSpawner* s : spawners) EXPECT_FALSE(s->spawnPoints.empty());
        EXPECT_GE(spawners.size(), 1u) << n;
    }
}

TEST_F(Pickups, TheBonusLabelShowsTheStoredBonusOrTheTables) {
    // The index counts from 0, while the keys and the table rows count from 1.
    LevelManagerScript::Instance->SetLevel(4);  // level 5, whose key was never written
    eng().ui().Show("InGame", "VQG");
    eng().Step();
    EXPECT_EQ(CoinsToEarn::coinsBonus, LevelManagerScript::TableRow(5).coinsBonus);
    EXPECT_EQ(CoinsToEarn::instance->textCoinsToE->text, std::to_string(CoinsToEarn::coinsBonus));
    // The bonus is read again when the screen opens, so a changed key needs a hide and a show.
    eng().ui().Hide("InGame", "VQG");
    eng().prefs().SetInt("BonusLevel_5_CoinsBonus", 10);
    eng().ui().Show("InGame", "VQG");
    eng().Step();
    EXPECT_EQ(CoinsToEarn::coinsBonus, 10);
    EXPECT_EQ(CoinsToEarn::instance->textCoinsToE->text, "10");
}

}  // namespace
}  // namespace game::test
