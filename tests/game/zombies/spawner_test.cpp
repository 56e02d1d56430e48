// Where zombies come from: the trigger spawners, the gate, the scripted spawner, the wave spawner,
// and the small cues that animate figures on their own.
#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/zombies/WaveSpawner.h"
#include "game/zombies/ZombieAnimCues.h"
#include "game/zombies/ZombieCar.h"
#include "game/zombies/ZombieSpawners.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/content/Assets.h"
#include "zombie_fixture.h"

namespace game::test {
namespace {

// Checks how many zombies each kind of spawner brings in, and when. Handlers are called directly
// with made-up visitors, or an authored template is instantiated and time is run. Results are read
// in two ways: HandedOut compares the pool's queues with their starting stock, while Copies counts
// creation events for spawners that bypass the pool, so ClearEvents has to come before the action
// being counted. The wave tests extend the fixture with a spawner that is filled while inactive,
// and steer it through the static kill count, which they zero first.
class ZombieSpawnerTest : public ZombieTest {
  protected:
    /// Zombies handed out by the pool and not back yet.
    int HandedOut() {
        // The result is the starting stock minus what is still queued. With 20 per kind, one
        // walker taken leaves 19 in its queue and raises the result by 1. It holds only while no
        // queue runs dry: a 21st walker is a new copy outside that stock, so the figure stays at
        // 20.
        int free = 0;
        for (const auto& [t, q] : pool->zombiePools.map) free += static_cast<int>(q.size());
        return static_cast<int>(pool->zombieTemplates.size()) * pool->poolStartSize - free;
    }
    /// New zombie copies made since the last ClearEvents().
    int Copies() {
        // A pool that has to grow creates objects with these same names, so this figure separates
        // copies from pooled zombies only while the queues have stock.
        int n = 0;
        for (const char* kind : {"Walker", "Runner", "Brute", "Imp", "Screamer"})
            n += Count("object.create", std::string("Zombie ") + kind + "(Clone)");
        return n;
    }
    // Each call makes a new visitor, known only by its tag. Its position does not matter because
    // the tests pass the collider straight to the handlers.
    zs::Collider2D& Entering(const char* tag) {
        zs::GameObject& g = eng().CreateObject(std::string("Visitor ") + tag);
        g.SetTag(tag);
        return g.AddComponent<zs::BoxCollider2D>();
    }
    zs::GameObject& Point(zs::Vec2 at) {
        zs::GameObject& p = eng().CreateObject("Point");
        p.transform().SetPosition(at);
        return p;
    }
};

TEST_F(ZombieSpawnerTest, TriggerSpawnersActOnceAndOnlyForTheHero) {
    struct Case {
        const char* spawner;
        bool pooled;
    };
    for (const Case& c : {Case{"Zombie Trigger Spawner", true}, Case{"Fast Zombie Spawner", false},
                          Case{"Slow Zombie Spawner", false}, Case{"Stop Zombie Spawner", false}}) {
        SCOPED_TRACE(c.spawner);
        const zs::GameObject* t = eng().assets().FindTemplate(c.spawner);
        ASSERT_NE(t, nullptr);
        zs::GameObject& s = eng().Instantiate(*t, {100, 5});
        ClearEvents();
        // Taken just before the entries, so zombies that are already out do not count towards this
        // spawner's six.
        const int before = HandedOut();
        auto spawned = [&] { return c.pooled ? HandedOut() - before : Copies(); };
        // Every component receives the event, so the test need not know which one holds the spawn
        // logic.
        for (auto& comp : s.components()) comp->OnTriggerEnter2D(Entering("MovingCar"));
        EXPECT_EQ(spawned(), 0) << "not the hero";
        for (auto& comp : s.components()) comp->OnTriggerEnter2D(Entering("Player"));
        EXPECT_EQ(spawned(), 6) << "one at each of its points";
        for (auto& comp : s.components()) comp->OnTriggerEnter2D(Entering("Player"));
        EXPECT_EQ(spawned(), 6) << "a second entry spawns nothing";
    }
}

TEST_F(ZombieSpawnerTest, CopySpawnsSkipEmptyPointsAndTemplates) {
    zs::GameObject& p = Point({3, 4});
    const zs::GameObject* walker = Kind("Walker");
    ClearEvents();
    // One of the two points is null, so two points and one template give a single copy.
    SpawnCopiesAtPoints({nullptr, &p}, {Mutable(walker)});
    EXPECT_EQ(Copies(), 1);
    // Events are not cleared again, so the count checked below is cumulative: neither an empty
    // template list nor a null template may add to the one copy already made.
    SpawnCopiesAtPoints({&p, &p}, {});
    SpawnCopiesAtPoints({&p}, {nullptr});
    EXPECT_EQ(Copies(), 1);
}

TEST_F(ZombieSpawnerTest, TheGateSendsNineZombiesFromItsStart) {
    const zs::GameObject* t = eng().assets().FindTemplate("Zombie Gate");
    ASSERT_NE(t, nullptr);
    ClearEvents();
    const double start = eng().time().time();
    eng().Instantiate(*t, {100, 2});
    // The ninth zombie is due at 11.5 s, so the remaining 2.5 s would reveal a tenth.
    Run(14);
    std::vector<double> times;
    for (const char* kind : {"Walker", "Runner"})
        for (double at : Times("object.create", std::string("Zombie ") + kind + "(Clone)"))
            times.push_back(at - start);
    // The times were gathered kind by kind, so they must be put in order before each can be
    // matched to its slot.
    std::sort(times.begin(), times.end());
    ASSERT_EQ(times.size(), 9u);
    // The first zombie comes at 3.5 s and one follows every second, so index 8 is expected at 11.5
    // s, give or take two frames.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 3.5 + i, 2 * kFrame);
}

TEST_F(ZombieSpawnerTest, TheScriptedSpawnerPassesEverySecondForItsDuration) {
    zs::GameObject& s = eng().CreateObject("Script");
    auto& spawner = s.AddComponent<ZombieSpawnFromScript>();
    spawner.spawnPoints = {&Point({100, 3})};
    spawner.SpawnZombiesHere();
    EXPECT_EQ(HandedOut(), 1);
    spawner.SpawnZombiesInSeconds();  // defaults: 10 s, every 1 s
    // Two seconds longer than the spawner's duration, so passes that ran on would show. The ten
    // timed zombies and the immediate one make eleven.
    Run(12);
    EXPECT_EQ(HandedOut(), 11);
}

TEST_F(ZombieSpawnerTest, TheWreckedCarSoundsOnlyWhileTheHeroTouchesIt) {
    zs::GameObject& car = eng().CreateObject("Car");
    auto& wreck = car.AddComponent<ZombieCar>();
    zs::GameObject& sound = eng().CreateObject("CarSound");
    wreck.ZCarAudio = {&sound.AddComponent<zs::AudioSource>()};
    sound.SetActive(false);
    // Only gameObject is filled in, since the visitor's tag is what tells the hero from the ground
    // here.
    zs::Collision2D hero, other;
    hero.gameObject = &Entering("Player").gameObject();
    other.gameObject = &Entering("Ground").gameObject();
    wreck.OnCollisionEnter2D(other);
    EXPECT_FALSE(sound.activeSelf());
    wreck.OnCollisionEnter2D(hero);
    EXPECT_TRUE(sound.activeSelf());
    // Something else leaving must not silence the car while the hero is still in contact.
    wreck.OnCollisionExit2D(other);
    EXPECT_TRUE(sound.activeSelf());
    wreck.OnCollisionExit2D(hero);
    EXPECT_FALSE(sound.activeSelf());
}

// ---- wave spawner -----------------------------------------------------------------------------------

class WaveTest : public ZombieSpawnerTest {
  protected:
    WaveSpawner& Waves(int w1, int w2, int w3) {
        zs::GameObject& holder = eng().CreateObject("Waves");
        // The holder stays inactive while the fields are filled, so the spawner cannot start with
        // empty points or zero counts. Switching it on at the end starts the wave clock.
        holder.SetActive(false);
        auto& w = holder.AddComponent<WaveSpawner>();
        w.wave1SpawnPoints = w.wave2SpawnPoints = w.wave3SpawnPoints = {&Point({100, 3}), &Point({120, 3})};
        w.wave1Zombies = w1;
        w.wave2Zombies = w2;
        w.wave3Zombies = w3;
        for (auto* obj :
             {&w.coinsTocollect1, &w.coinsTocollect2, &w.coinsTocollect3, &w.endTrig, &w.camera1}) {
            zs::GameObject& g = eng().CreateObject("Part");
            // All five parts start off, so a part found active later was switched on by the
            // spawner.
            g.SetActive(false);
            *obj = &g;
        }
        holder.SetActive(true);
        return w;
    }
};

TEST_F(WaveTest, WavesRunOnKillsAndTheEndComesBeforeTheLastCoins) {
    Coins::zombieKillCount = 0;
    const double start = eng().time().time();
    WaveSpawner& w = Waves(0, 2, 1);
    // Runs up to an absolute time after the start, so frame rounding in earlier runs does not add
    // up. Calls must use increasing times, or the duration turns negative.
    auto at = [&](double t) { Run(start + t - eng().time().time()); };

    // Wave 1 has no zombies: over at once, then the post-wave pause.
    at(3.1);
    EXPECT_TRUE(w.camera1->activeSelf());
    EXPECT_FALSE(w.coinsTocollect1->activeSelf());
    at(5.05);
    EXPECT_TRUE(w.coinsTocollect1->activeSelf());
    EXPECT_EQ(w.currentWave, 1);

    // Wave 2 starts 5 s later; kills made while it still spawns count.
    at(10.1);
    EXPECT_EQ(HandedOut(), 1);
    // The count is set by hand to the wave's full number while only one zombie is out. The second
    // must still spawn, and both stay handed out because no real zombie was killed.
    Coins::zombieKillCount = 2;
    at(11.1);
    EXPECT_EQ(HandedOut(), 2) << "the wave still spawns its number";
    at(13.1);
    EXPECT_EQ(Coins::zombieKillCount, 0) << "reset after the second wave";
    EXPECT_TRUE(w.coinsTocollect2->activeSelf());

    // Wave 3 at 18 s, spawned by 18.5 s; its last kill at 20 s; end 5 s later with the coins.
    at(20);
    // The count went back to 0 after wave 2, so one kill is enough for this wave of one.
    Coins::zombieKillCount = 1;
    at(24.9);
    EXPECT_FALSE(w.endTrig->activeSelf());
    EXPECT_FALSE(w.coinsTocollect3->activeSelf());
    at(25.1);
    EXPECT_TRUE(w.endTrig->activeSelf());
    EXPECT_TRUE(w.coinsTocollect3->activeSelf());
    EXPECT_EQ(Coins::zombieKillCount, 1) << "not reset after the third wave";
    EXPECT_EQ(w.currentWave, 3);
}

TEST_F(WaveTest, ADeadHeroEndsTheWaitAndGetsNoEndTrigger) {
    Coins::zombieKillCount = 0;
    // Wave 1 waits for three kills that never come, so only the hero's death can end it. The later
    // waves have no zombies and cannot hold the spawner back.
    WaveSpawner& w = Waves(3, 0, 0);
    Run(3.1);
    GameManager::gameManager->playerDead = true;
    Run(30);
    EXPECT_TRUE(w.coinsTocollect1->activeSelf()) << "the wave's coins still appear";
    EXPECT_EQ(w.currentWave, 3);
    EXPECT_FALSE(w.endTrig->activeSelf());
}

// ---- animation cues -------------------------------------------------------------------------------

TEST_F(ZombieSpawnerTest, OnEnableCuesWaitAfreshAndDieWithTheirObject) {
    ZombieControl& z = Spawn();
    auto& cue = z.gameObject().AddComponent<ZombieSetAnyAnimOnEnable>();
    cue.thisAnim = "ZombieStand";
    z.gameObject().SetActive(false);
    z.gameObject().SetActive(true);
    z.gameObject().SetActive(false);  // before its delay: the flag is not set
    // This is longer than the cue's half second, so a wait that outlived the switch-off would have
    // set the flag before the check below.
    Run(1);
    z.gameObject().SetActive(true);
    EXPECT_FALSE(z.anim()->GetBool("ZombieStand"));
    // Counted from the latest enable, this is just past the delay. The flag was still false right
    // after enabling, so it was set by this fresh wait.
    Run(0.51);
    EXPECT_TRUE(z.anim()->GetBool("ZombieStand"));
    // Cleared by hand, because otherwise the flag left from the first round would satisfy the last
    // check.
    z.anim()->SetBool("ZombieStand", false);
    z.gameObject().SetActive(false);
    z.gameObject().SetActive(true);
    Run(0.51);
    EXPECT_TRUE(z.anim()->GetBool("ZombieStand")) << "set again after a new enable";
}

TEST_F(ZombieSpawnerTest, TheStandCueComesWithinFourSeconds) {
    ZombieControl& z = Spawn();
    z.gameObject().AddComponent<ZombieStandAnim>()._character = z._character;
    // Only the upper limit is checked: the cue may come at any moment before, and the extra 0.02 s
    // leaves room for the last frame.
    Run(4.02);
    EXPECT_TRUE(z.anim()->GetBool("ZombieStand"));
}

}  // namespace
}  // namespace game::test
