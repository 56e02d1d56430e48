// Zombie behaviour on the authored kinds: the contact and trigger rules, the death and explosion
// paths with their return to the pool, the chase and attack steps, and the zombie pools.
#include <functional>
#include <string>
#include <vector>

#include "game/economy/Coins.h"
#include "game/pools/ObjectPools.h"
#include "game/zombies/FastZombiePool.h"
#include "game/zombies/ObjectPoolSlowStopZombie.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"
#include "game/zombies/ZombieFollow.h"
#include "game/zombies/ZombieScriptableObject.h"
#include "platform/anim/Animator.h"
#include "platform/content/Assets.h"
#include "zombie_fixture.h"

namespace game::test {
namespace {

// Takes zombies from the real pool, calls their contact, trigger and attack handlers directly or
// lets time run, and then checks the zombie, the kill count and the queues. Contacts lower health,
// and at death the explosion roll is compared with a threshold: the zombie either returns at once
// or plays its death, resets and returns later. Tests fix that roll through _resultExplode before
// the killing contact. The later tests cover pool set-up, growth and refused calls, where a pool's
// static instance must be reset before another can take its place, and the last ones cover the
// follower and the kill target.
TEST_F(ZombieTest, KindsDifferInHealthSpeedAndJump) {
    struct Row {
        const char* kind;
        int health;
        bool big, special;
    };
    for (const Row& r : {Row{"Walker", 2, false, false}, Row{"Runner", 2, false, false},
                         Row{"Brute", 6, true, false}, Row{"Imp", 1, false, false}}) {
        ZombieControl& z = Spawn(r.kind);
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(z.zHealth, r.health);
        // Speed and jump are compared with the zombie's own attributes, which would also pass if
        // the pool had paired it with another kind's set. The name check below closes that gap.
        EXPECT_EQ(z.speed, static_cast<float>(z.attributes->zombieSpeedNormal));
        EXPECT_EQ(z.jumpSpeedY, static_cast<float>(z.attributes->jumpSpeedZ));
        EXPECT_EQ(z.isBigZombie, r.big);
        EXPECT_EQ(z.isSpecialZombie, r.special);
        EXPECT_EQ(z.attributes->gameObject().name(), std::string(r.kind) + " Attributes");
    }
    // The special kind is not pooled: it is destroyed where the others go back.
    const zs::GameObject* screamer = eng().assets().FindTemplate("Zombie Screamer");
    ASSERT_NE(screamer, nullptr);
    EXPECT_TRUE(screamer->GetComponent<ZombieControl>()->isSpecialZombie);
    EXPECT_EQ(pool->GetSpecificZombieTemplate("Zombie Screamer"), nullptr);
}

// A walker has 2 health and a bullet takes 1, so two bullets go 2, 1, 0 and make one kill. A car
// bullet or the hero kills at once and sets the higher explosion threshold of 60 instead of 40.
TEST_F(ZombieTest, KillRulesByLayer) {
    struct Case {
        const char* name;
        std::vector<const char*> contacts;
        int kills;
        float threshold;
    };
    const Case cases[] = {
        {"one bullet of two", {"Bullet"}, 0, 40},
        {"second bullet", {"Bullet", "Bullet"}, 1, 40},
        {"car bullet", {"CarBullet"}, 1, 60},
        {"hero contact", {"Player"}, 1, 60},
        {"hero contact counts once", {"Player", "Player"}, 1, 60},
        {"a dead zombie ignores bullets", {"CarBullet", "Bullet", "Bullet"}, 1, 60},
        {"ground and obstacles do not hurt", {"Default", "Obstacle"}, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kill count is static and would otherwise add up over the cases.
        Coins::zombieKillCount = 0;
        ZombieControl& z = Spawn("Walker");
        // The value lies above both thresholds, 40 and 60, so no case explodes and the zombie can
        // still be inspected after its death.
        z._resultExplode = 100.5f;  // no explosion: the death stays in the scene to be looked at
        // Each contact comes from a new object, so a second hero contact is ignored because the
        // zombie is dead, not because that object was seen before.
        for (const char* layer : c.contacts) Touch(z, On(layer));
        EXPECT_EQ(Coins::zombieKillCount, c.kills);
        EXPECT_EQ(z.isDead, c.kills > 0);
        // The threshold is checked only after a kill, so the value in the rows without one plays
        // no part.
        if (c.kills > 0) {
            EXPECT_EQ(z._zExplodeProbability, c.threshold);
        }
    }
}

TEST_F(ZombieTest, ACarBulletSwitchesTheSolidColliderOffAtOnce) {
    ZombieControl& z = Spawn();
    z._resultExplode = 100.5f;
    Touch(z, On("CarBullet"));
    EXPECT_EQ(z.zHealth, 0);
    // No time has passed since the contact. After a bullet kill the same collider stays on for
    // another 0.25 s, as the next test shows.
    EXPECT_FALSE(z.cl->enabled());
}

TEST_F(ZombieTest, ANonExplodingDeathAnimatesSplatsAndReturnsAfterItsReset) {
    ZombieControl& z = Spawn();
    // Together with the next test, which uses exactly 40, this pins the boundary: 40.01 does not
    // explode, 40 does.
    z._resultExplode = 40.01f;  // just above a bullet kill's threshold
    Touch(z, On("Bullet"));
    Touch(z, On("Bullet"));
    ASSERT_TRUE(z.isDead);
    // Each flag adds 0 or 1, so the sum proves that exactly one death animation was chosen,
    // whichever it was.
    int deathFlags = 0;
    for (const char* f : {"DieBack", "DieFront", "DieFrontBend", "LegBreak"})
        deathFlags += z.anim()->GetBool(f);
    EXPECT_EQ(deathFlags, 1);
    EXPECT_TRUE(Shown("ZSplat 1") || Shown("ZSplat 2") || Shown("ZSplat 3") || Shown("ZSplat 4"));
    EXPECT_EQ(z.rb->mass, 20);

    // The three runs end at 0.3, 1.5 and 3.0 s after the kill, each just past one step: collider
    // off at 0.25 s, reset at 1.45 s, return to the pool at 2.95 s.
    Run(0.3);
    EXPECT_FALSE(z.cl->enabled()) << "the solid collider goes off 0.25 s after the kill";
    Run(1.2);
    EXPECT_FALSE(z.isDead) << "reset 1.45 s after the kill";
    EXPECT_TRUE(z.cl->enabled());
    // Health and collider are restored before the zombie leaves the scene, so it enters the queue
    // ready for its next use.
    EXPECT_EQ(z.zHealth, 2);
    EXPECT_TRUE(z.gameObject().activeSelf());
    Run(1.5);
    EXPECT_FALSE(z.gameObject().activeSelf());
    EXPECT_TRUE(Queued(z.gameObject()));
}

TEST_F(ZombieTest, AnExplodeRollEqualToTheThresholdExplodesAndReturnsAtOnce) {
    ZombieControl& z = Spawn();
    z._resultExplode = 40;
    Touch(z, On("Bullet"));
    Touch(z, On("Bullet"));
    // Nothing is run between the kill and this check, so the return happens inside the contact
    // call itself. An exploding zombie skips the splat and the timed reset.
    EXPECT_FALSE(z.gameObject().activeSelf());
    EXPECT_TRUE(Queued(z.gameObject()));
    EXPECT_EQ(Coins::zombieKillCount, 1);
    EXPECT_FALSE(Shown("ZSplat 1") || Shown("ZSplat 2") || Shown("ZSplat 3") || Shown("ZSplat 4"));
}

TEST_F(ZombieTest, AKillZoneTakesADyingZombieWithoutAnotherKill) {
    ZombieControl& z = Spawn();
    z._resultExplode = 100.5f;
    Touch(z, On("CarBullet"));
    ASSERT_TRUE(z.isDead);
    // The zombie is already dying, so two returns are now under way, and only the earlier one may
    // take effect.
    z.OnTriggerEnter2D(*On("ZombieDeath").GetComponent<zs::BoxCollider2D>());
    // The kill zone's return (0.3 s + 1.5 s) comes before the death's (0.25 + 1.2 + 1.5 s).
    Run(1.85);
    EXPECT_FALSE(z.gameObject().activeSelf());
    EXPECT_EQ(Coins::zombieKillCount, 1);
    // The clock reaches 3.85 s, beyond the 2.95 s at which the death's own return was due. A
    // second return would have made the queue 21 long.
    Run(2);
    EXPECT_EQ(pool->zombiePools.Find(Kind("Walker"))->size(), 20u) << "returned once";
}

TEST_F(ZombieTest, AnObstacleWhileJumpingStartsNoSecondJump) {
    ZombieControl& z = Spawn();
    // Spawn holds the body still. The jump works through velocity, so the body has to be dynamic
    // again.
    z.rb->SetKinematic(false);
    auto& obstacle = *On("Obstacle").GetComponent<zs::BoxCollider2D>();
    z.OnTriggerEnter2D(obstacle);
    ASSERT_TRUE(z.Jumping);
    // A falling speed is set as a marker: a second jump would overwrite it. No step runs before
    // the check, so gravity cannot change it and an exact comparison works.
    z.rb->SetVelocity({0, -3});
    z.OnTriggerEnter2D(obstacle);
    EXPECT_EQ(z.rb->velocity().y, -3);
    Run(0.51);
    EXPECT_FALSE(z.Jumping) << "the jump resets after 0.5 s";
}

TEST_F(ZombieTest, ChaseStepAndStoppingDistance) {
    struct Case {
        float stopping, startX, afterOneSecond, facing;
    };
    // Speed 3 (walker), hero at x = 0: full speed with the default stopping distance, half speed
    // with a positive one, no step (and no turn) inside it.
    const Case cases[] = {{-1, -10, -7, 1}, {-1, 10, 7, -1}, {2, -10, -8.5f, 1}, {2, 1.5f, 1.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stopping << " from " << c.startX);
        ZombieControl& z = Spawn();
        zs::GameObject& hero = eng().CreateObject("Target");
        z.target = &hero;
        z.stoppingDistance = c.stopping;
        // Facing is kept in the sign of the x scale, so it is set to 1 before each chase to make
        // any turn visible.
        z.transform().SetLocalScale({1, 1});
        z.transform().SetPosition({c.startX, 0});
        Run(1);
        EXPECT_NEAR(z.transform().position().x, c.afterOneSecond, 0.05);
        EXPECT_EQ(z.transform().localScale().x, c.facing);
        zs::Destroy(hero);
        // The zombie goes back before the next case, so one zombie at a time takes part in the
        // chase.
        pool->ReturnZombie(z.gameObject(), Kind("Walker"));
    }
}

TEST_F(ZombieTest, AttacksOnlyStrictlyInsideTheAttackDistance) {
    ZombieControl& z = Spawn();
    zs::GameObject& hero = eng().CreateObject("Target");
    z.target = &hero;
    z.speed = 0;
    // At exactly 9 nothing may happen, while at 8.99 both the attack and the yell start, so the
    // comparison is strict.
    hero.transform().SetPosition({9, 0});  // exactly the default attack distance
    z.CheckForAttack();
    EXPECT_FALSE(z.anim()->GetTrigger("Slash") || z.anim()->GetTrigger("Jab"));
    EXPECT_FALSE(z.yellingAtPlayer);
    hero.transform().SetPosition({8.99f, 0});
    z.CheckForAttack();
    // Either attack may be chosen, so the check accepts both triggers.
    EXPECT_TRUE(z.anim()->GetTrigger("Slash") || z.anim()->GetTrigger("Jab"));
    EXPECT_TRUE(z.yellingAtPlayer);
}

TEST_F(ZombieTest, TheTemplateIsFoundByNamePrefix) {
    ZombieControl& z = Spawn("Runner");
    // The copy is named "Zombie Runner(Clone)", which begins with its template's name. "Walker
    // Zombie" below contains the same words as a template but does not begin with its name, so it
    // finds nothing.
    EXPECT_EQ(ZombieControl::DetermineZombieTemplate(z.gameObject()), Kind("Runner"));
    zs::GameObject& stranger = eng().CreateObject("Walker Zombie");
    EXPECT_EQ(ZombieControl::DetermineZombieTemplate(stranger), nullptr);
    // A copy made by a spawner of its own templates goes to the ordinary pool too.
    zs::GameObject& copy = eng().Instantiate(*Kind("Brute"));
    EXPECT_EQ(ZombieControl::DetermineZombieTemplate(copy), Kind("Brute"));
}

// ---- pools ------------------------------------------------------------------------------------------

TEST_F(ZombieTest, PoolsKeepTheirCopiesUnderOneManagerObject) {
    EXPECT_EQ(pool->poolParent->name(), "PooledZombies");
    const zs::GameObject* manager = pool->poolParent->parent();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->name(), "PooledObjectsManager");
    // Several pools hang their parents under this object, so the loop checks that they share one
    // instead of making one each. Objects awaiting destruction are left out.
    int managers = 0;
    for (auto& o : eng().objects()) managers += o->name() == "PooledObjectsManager" && !o->destroyPending();
    EXPECT_EQ(managers, 1);
    for (const char* parent :
         {"PooledFastZombies", "PooledSlowZombies", "PooledStopZombies", "PooledBullets"}) {
        const zs::GameObject* p = Live(parent);
        ASSERT_NE(p, nullptr) << parent;
        EXPECT_EQ(p->parent(), manager) << parent;
    }
    // No zombie has been taken in this test, so every queue still holds its full starting stock.
    for (const auto& t : pool->zombieTemplates) EXPECT_EQ(pool->zombiePools.Find(t.get())->size(), 20u);
}

TEST_F(ZombieTest, TheTwentyFirstZombieIsANewCopyAndTheQueueThenHoldsTwentyOne) {
    const zs::GameObject* walker = Kind("Walker");
    ClearEvents();
    std::vector<zs::GameObject*> out;
    // These twenty calls empty the walker queue without a single creation event, so the next call
    // has to make a copy.
    for (int i = 0; i < 20; ++i) out.push_back(pool->GetZombie(walker));
    EXPECT_EQ(Count("object.create", "Zombie Walker(Clone)"), 0) << "spawning from the queue creates nothing";
    out.push_back(pool->GetZombie(walker));
    EXPECT_EQ(Count("object.create", "Zombie Walker(Clone)"), 1);
    ASSERT_NE(out.back(), nullptr);
    EXPECT_TRUE(out.back()->activeSelf());
    // The extra copy is made outside the initial set-up, so it needs its attributes assigned as
    // well, or its speed and health would have no source.
    EXPECT_EQ(out.back()->GetComponent<ZombieControl>()->attributes->gameObject().name(),
              "Walker Attributes");
    // The extra zombie is queued like the others, so the pool keeps its larger size and does not
    // shrink back to 20.
    for (zs::GameObject* g : out) pool->ReturnZombie(*g, walker);
    EXPECT_EQ(pool->zombiePools.Find(walker)->size(), 21u);
}

TEST_F(ZombieTest, ReturnsThatThePoolRefuses) {
    const zs::GameObject* walker = Kind("Walker");
    zs::GameObject* g = pool->GetZombie(walker);
    pool->ReturnZombie(*g, walker);
    pool->ReturnZombie(*g, walker);
    EXPECT_EQ(pool->zombiePools.Find(walker)->size(), 20u) << "a double return is refused";
    int handedOut = 0;
    // Drawing all twenty and counting this one object proves it is queued once. A duplicate entry
    // would hand the same zombie to two users at the same time.
    for (int i = 0; i < 20; ++i) handedOut += pool->GetZombie(walker) == g;
    EXPECT_EQ(handedOut, 1);

    zs::GameObject& stray = eng().Instantiate(*walker);
    pool->ReturnZombie(stray, nullptr);
    // The screamer has no queue, so the return is refused just as for a null template, and the
    // zombie stays active instead of vanishing.
    pool->ReturnZombie(stray, eng().assets().FindTemplate("Zombie Screamer"));
    EXPECT_TRUE(stray.activeSelf()) << "no queue for that template: it stays in the scene";
    EXPECT_EQ(pool->GetZombie(nullptr), nullptr);
}

TEST_F(ZombieTest, PoolSetUpEdgeCases) {
    const zs::GameObject* walker = Kind("Walker");
    const zs::GameObject* runner = Kind("Runner");
    // A second pool gives way to the first.
    auto& second = eng().CreateObject("Second").AddComponent<ObjectPoolZombie>();
    EXPECT_TRUE(second.gameObject().destroyPending());
    EXPECT_EQ(ObjectPoolZombie::instance.get(), pool);

    // A template listed twice gets one queue and the attributes of its first position.
    ObjectPoolZombie::instance.reset();
    zs::GameObject& holder = eng().CreateObject("Twice");
    // Queues are built on activation, so the arrays and the start size have to be in place before
    // the holder is switched on.
    holder.SetActive(false);
    auto& twice = holder.AddComponent<ObjectPoolZombie>();
    twice.zombieTemplates = {Mutable(walker), Mutable(walker)};
    // The attributes are listed in swapped order so that the two positions can be told apart: the
    // walker must get entry [1] of the original pool, which comes first here.
    twice.zombieAttributes = {pool->zombieAttributes[1], pool->zombieAttributes[0]};
    twice.poolStartSize = 2;
    holder.SetActive(true);
    EXPECT_EQ(twice.zombiePools.map.size(), 1u);
    EXPECT_EQ(twice.GetZombie(walker)->GetComponent<ZombieControl>()->attributes, pool->zombieAttributes[1]);

    // Arrays of different lengths build nothing, and say nothing.
    ObjectPoolZombie::instance.reset();
    // The log is cleared before activation, so the empty check below speaks for this set-up alone.
    eng().log().Clear();
    zs::GameObject& odd = eng().CreateObject("Odd");
    odd.SetActive(false);
    auto& uneven = odd.AddComponent<ObjectPoolZombie>();
    uneven.zombieTemplates = {Mutable(walker), Mutable(runner)};
    // Two templates face one attribute set. No queue at all is built, not even for the walker,
    // which does have a partner.
    uneven.zombieAttributes = {pool->zombieAttributes[0]};
    odd.SetActive(true);
    EXPECT_TRUE(uneven.zombiePools.map.empty());
    EXPECT_TRUE(eng().log().lines().empty());

    // This pool belongs to no object and was never set up, so it has no templates to pick from.
    // The random pick must return null rather than index an empty list.
    ObjectPoolZombie empty;
    EXPECT_EQ(empty.GetRandomZombieTemplate(), nullptr);
}

TEST_F(ZombieTest, TheOtherPoolsLogTheirFaults) {
    const zs::GameObject* walker = Kind("Walker");
    FastZombiePool& fast = *FastZombiePool::instance;
    ObjectPoolSlowZombie& slow = *ObjectPoolSlowZombie::instance;
    ObjectPoolStopZombie& stop = *ObjectPoolStopZombie::instance;
    zs::GameObject& stray = eng().Instantiate(*walker);
    // The calls capture the pools and the stray by reference, so a case may run only inside this
    // test, while they exist.
    struct Case {
        const char* message;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Prefab not found in fastZombiePools dictionary.", [&] { fast.GetFastZombie(walker); }},
        {"Prefab not found in fastZombiePools dictionary.", [&] { fast.ReturnFastZombie(stray, walker); }},
        {"Zombie type not found in fastZombiePrefabs array.",
         [&] { fast.GetSpecificFastZombieTemplate("Nobody"); }},
        {"SlowZombie prefab is null", [&] { slow.GetSlowZombie(nullptr); }},
        {"SlowZombie prefab not found in slowZombiePools dictionary: Zombie Runner",
         [&] { slow.GetSlowZombie(Kind("Runner")); }},
        {"SlowZombie prefab not found in slowZombiePools dictionary.",
         [&] { slow.ReturnSlowZombie(stray, nullptr); }},
        {"StopZombie prefab is null", [&] { stop.GetStopZombie(nullptr); }},
        {"StopZombie prefab not found in stopZombiePools dictionary: Zombie Walker",
         [&] { stop.GetStopZombie(walker); }},
        {"StopZombie prefab not found in stopZombiePools dictionary.",
         [&] { stop.ReturnStopZombie(stray, walker); }},
    };
    for (const Case& c : cases) {
        // Clearing before each call makes the size check mean exactly one line per fault. That
        // check is an ASSERT because the next line reads element 0.
        eng().log().Clear();
        c.call();
        ASSERT_EQ(eng().log().lines().size(), 1u) << c.message;
        EXPECT_EQ(eng().log().lines()[0].text, c.message);
    }
    eng().log().Clear();
    // With its templates gone, the random pick has to log and return null instead of choosing from
    // an empty list.
    stop.templates.clear();
    EXPECT_EQ(stop.GetRandomStopZombie(), nullptr);
    EXPECT_TRUE(eng().log().Contains("StopZombie prefab pool is empty!"));

    // The fast pool's set-up with arrays of different lengths.
    FastZombiePool::instance.reset();
    eng().log().Clear();
    zs::GameObject& holder = eng().CreateObject("Uneven");
    holder.SetActive(false);
    auto& uneven = holder.AddComponent<FastZombiePool>();
    // One template and no attributes: unlike the ordinary pool, which stays silent on a mismatch,
    // this one logs it. Neither builds a queue.
    uneven.fastZombieTemplates = {Mutable(walker)};
    holder.SetActive(true);
    EXPECT_TRUE(
        eng().log().Contains("FastZombiePrefabs and FastZombieAttributes arrays must have the same length!"));
    EXPECT_TRUE(uneven.fastZombiePools.map.empty());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(ZombieTest, AFollowerChasesInBothAxesAndStopsAtItsDistance) {
    zs::GameObject& hero = eng().CreateObject("Target");
    zs::GameObject& g = eng().CreateObject("Follower");
    // The direction to the hero is 0.6 across and 0.8 down. One second at speed 4 therefore covers
    // 2.4 and 3.2 units and ends at (6, 8), 10 units away.
    g.transform().SetPosition({8.4f, 11.2f});  // 14 units from the hero
    auto& f = g.AddComponent<ZombieFollow>();
    f.target = &hero;
    eng().Step();
    f.speed3 = 4;
    Run(1);
    EXPECT_NEAR(g.transform().position().x, 6, 0.05);
    EXPECT_NEAR(g.transform().position().y, 8, 0.05);
    EXPECT_FALSE(f.yellAtPlayer) << "not yet within the attack distance of 8";
    EXPECT_EQ(g.transform().localScale().x, -1);
    // Three seconds allow 12 units of travel while only 9 are needed to come within 1, so the
    // final distance shows that the follower stops instead of running into the hero.
    Run(3);
    EXPECT_NEAR(zs::Vec2::Distance(g.transform().position(), {0, 0}), 1, 0.05) << "stops at 1";
    EXPECT_TRUE(f.yellAtPlayer);
}

TEST_F(ZombieTest, TheKillTargetPlaysTheOneStarTimeline) {
    auto& m = eng().CreateObject("Kills").AddComponent<ZombieManager>();
    EXPECT_EQ(m.zombieKillTarget, 10);
    // The script and its star are dereferenced below, so the test has to stop here if either is
    // absent.
    ASSERT_TRUE(Coins::coinsScript && Coins::coinsScript->Star1);
    // One below the target of 10, this must leave the star off. The count is set by hand, so the
    // manager has to notice the change while frames run.
    Coins::zombieKillCount = 9;
    Run(0.1);
    EXPECT_FALSE(Coins::coinsScript->Star1->activeSelf());
    Coins::zombieKillCount = 10;
    Run(0.1);
    EXPECT_TRUE(Coins::coinsScript->Star1->activeSelf()) << "the one-star timeline with its star";
    EXPECT_FALSE(Coins::coinsScript->Star2->activeSelf());
}

}  // namespace
}  // namespace game::test
