// The pooled effect family, the staged pool warm-up, the hero-selection effect pool and the
// once-only particle.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/pools/ObjectPools.h"
#include "game/pools/PlEffectPool.h"
#include "game/pools/PlayOnceAndDestroy.h"
#include "game/pools/PoolManagerDelay.h"
#include "game/pools/ReturnToPool.h"
#include "platform/content/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

// Exercises object pools from warm-up through hand-out to return, along with the staged activation
// of pool objects and a particle that plays once. A pool copies its template into a queue at its
// first frame; a copy handed out is activated, and deactivating it puts it back through its own
// return component, which must have lived through a frame to know its pool. Most tests therefore
// build a pool, step once, and then follow one copy by its identity and the queue's length. A flag
// on each copy keeps it from being queued twice.
class PoolTest : public zs::test::EngineTest {
  protected:
    PoolTest() {
        RegisterGameTypes();
        // The engine's trace reports object creation, so a test can tell a newly made copy from a
        // queued one by the change in this counter.
        eng().trace().SetListener([this](const std::string& ev, const std::string&) {
            if (ev == "object.create") ++creates;
        });
    }

    // The fold adds the listed components in order, and an empty list is allowed, as in
    // Template<>("Spark"). The asset store takes ownership, so the returned pointer is only
    // borrowed.
    template <class... C>
    zs::GameObject* Template(const std::string& name) {
        auto t = std::make_unique<zs::GameObject>(name);
        (t->AddComponent<C>(), ...);
        return eng().assets().AddTemplate(std::move(t));
    }

    // The template and the size are set after the component has been added. That is early enough
    // because the queue is filled at the pool's first frame, so call this before stepping the
    // engine.
    template <class Pool, class Return>
    Pool& MakePool(int size) {
        auto& p = eng().CreateObject("Pool").AddComponent<Pool>();
        p.effectTemplate = Template<Return>("Fx");
        p.poolStartSize = size;
        return p;
    }

    int creates = 0;
};

TEST_F(PoolTest, WarmUpMakesTheStartSizeOfInactiveCopiesUnderTheirParent) {
    auto& pool = MakePool<ObjectPoolBullet, ReturnBulletToPl>(60);
    // The parent object exists as soon as the pool is added, while the copies under it appear only
    // with the step below.
    ASSERT_TRUE(pool.poolParent);
    EXPECT_EQ(pool.poolParent->name(), "PooledBullets");
    EXPECT_EQ(pool.poolParent->parent()->name(), "PooledObjectsManager");
    eng().Step();
    ASSERT_EQ(pool.bulletPool().size(), 60u);
    EXPECT_EQ(pool.poolParent->transform().childCount(), 60);
    for (zs::Transform* t : pool.poolParent->transform().children())
        EXPECT_FALSE(t->gameObject().activeSelf());
}

// The pools are constructed bare, without an engine object, so these are the defaults that hold
// when nothing sets a size.
TEST_F(PoolTest, StartSizesOfTheFamily) {
    EXPECT_EQ(ObjectPoolBullet().poolStartSize, 60);
    EXPECT_EQ(ObjectPoolCoin().poolStartSize, 20);
    EXPECT_EQ(ObjectPoolCoinEffect().poolStartSize, 20);
    EXPECT_EQ(ObjectPoolDracoShell().poolStartSize, 40);
    EXPECT_EQ(ObjectPoolExp().poolStartSize, 60);
    EXPECT_EQ(ObjectPoolImpact().poolStartSize, 60);
    EXPECT_EQ(ObjectPoolJumpEffect().poolStartSize, 20);
    EXPECT_EQ(ObjectPoolShotgunShell().poolStartSize, 10);
    EXPECT_EQ(ObjectPoolZombieExplosion().poolStartSize, 20);
}

TEST_F(PoolTest, ASecondPoolOfAKindRemovesItself) {
    auto& first = MakePool<ObjectPoolImpact, ReturnImpactToPl>(1);
    // Uniqueness is settled while the component is being added: the second pool is already marked
    // for destruction with no frame run in between.
    auto& second = MakePool<ObjectPoolImpact, ReturnImpactToPl>(1);
    EXPECT_EQ(ObjectPoolImpact::instance.get(), &first);
    EXPECT_TRUE(second.gameObject().destroyPending());
}

TEST_F(PoolTest, HandOutIsFirstInFirstOutAndADeactivatedCopyComesBack) {
    auto& pool = MakePool<ObjectPoolBullet, ReturnBulletToPl>(3);
    eng().Step();
    zs::Ref<zs::GameObject> a = pool.GetBullet();
    zs::Ref<zs::GameObject> b = pool.GetBullet();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.bulletPool().size(), 1u);
    eng().Step();  // their first frame: the return components find the pool
    // With copies A, B and C, the two hand-outs took A and B and left [C]. Returning A makes the
    // queue [C, A], so the next hand-out is C and the one after it is A.
    a->SetActive(false);
    EXPECT_EQ(pool.bulletPool().size(), 2u);
    EXPECT_NE(pool.GetBullet().get(), a.get()) << "the older queued copy goes first";
    EXPECT_EQ(pool.GetBullet().get(), a.get());
}

// Queued copies are parked: the physics world holds no body for them, so a large pool costs its
// steps nothing. A copy handed out is in the world, flies, and leaves it again when it comes back.
TEST_F(PoolTest, QueuedCopiesAreNoBodiesOfThePhysicsWorld) {
    auto& pool = eng().CreateObject("Pool").AddComponent<ObjectPoolBullet>();
    pool.effectTemplate = Template<zs::Rigidbody2D, zs::CircleCollider2D, ReturnBulletToPl>("Fx");
    // Without gravity the shot keeps its velocity, so 12 units per second for 0.5 s gives the x of
    // 6 expected below.
    pool.effectTemplate->GetComponent<zs::Rigidbody2D>()->gravityScale = 0;
    pool.poolStartSize = 50;
    // Counted before the warm-up, so the 50 copies would show up as a difference if they entered
    // the physics world.
    const int before = eng().physics().world().GetBodyCount();
    eng().Step();
    ASSERT_EQ(pool.bulletPool().size(), 50u);
    EXPECT_EQ(eng().physics().world().GetBodyCount(), before);

    zs::Ref<zs::GameObject> shot = pool.GetBullet();
    ASSERT_TRUE(shot);
    shot->GetComponent<zs::Rigidbody2D>()->SetVelocity({12, 0});
    EXPECT_EQ(eng().physics().world().GetBodyCount(), before + 1);
    Run(0.5);
    EXPECT_NEAR(shot->transform().position().x, 6.f, 0.2f);
    shot->SetActive(false);
    // The copy is back in the queue and its body is gone: a returned copy gives up its body
    // instead of keeping a sleeping one.
    EXPECT_EQ(pool.bulletPool().size(), 50u);
    EXPECT_EQ(eng().physics().world().GetBodyCount(), before);
    EXPECT_EQ(shot->GetComponent<zs::Rigidbody2D>()->body(), nullptr);
}

TEST_F(PoolTest, AnEmptyQueueHandsOutANewCopyThatJoinsOnlyWhenDeactivated) {
    auto& pool = MakePool<ObjectPoolBullet, ReturnBulletToPl>(0);
    eng().Step();
    // Read after the pool's first frame, so that the only creation counted from here on is the one
    // the hand-out causes.
    const int before = creates;
    zs::Ref<zs::GameObject> copy = pool.GetBullet();
    ASSERT_TRUE(copy);
    EXPECT_EQ(creates, before + 1);
    EXPECT_EQ(pool.bulletPool().size(), 0u);
    EXPECT_EQ(copy->parent(), pool.poolParent.get());
    EXPECT_TRUE(copy->activeSelf()) << "active as its template is";
    // This frame lets the copy's return component start. It also shows that merely living through
    // a frame does not queue the copy; only the deactivation does.
    eng().Step();
    EXPECT_EQ(pool.bulletPool().size(), 0u);
    copy->SetActive(false);
    EXPECT_EQ(pool.bulletPool().size(), 1u);
}

TEST_F(PoolTest, ACopyDeactivatedBeforeItsFirstFrameDoesNotReturn) {
    auto& pool = MakePool<ObjectPoolBullet, ReturnBulletToPl>(0);
    eng().Step();
    zs::Ref<zs::GameObject> copy = pool.GetBullet();
    // No frame has run since the hand-out, so the return component has not found the pool yet and
    // the queue stays empty. A caller that gives up a copy this early cannot count on getting it
    // back.
    copy->SetActive(false);
    EXPECT_EQ(pool.bulletPool().size(), 0u);
}

TEST_F(PoolTest, ZombieExplosionIsActiveWhenNewAndNeverQueuedTwice) {
    auto t = std::make_unique<zs::GameObject>("ZExp");
    t->SetActive(false);  // an inactive template: the pool activates what it hands out anyway
    t->AddComponent<StopZexplodeParticle>();
    auto& pool = eng().CreateObject("Pool").AddComponent<ObjectPoolZombieExplosion>();
    pool.effectTemplate = eng().assets().AddTemplate(std::move(t));
    pool.poolStartSize = 0;
    eng().Step();
    zs::Ref<zs::GameObject> e = pool.GetExplosion();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->activeInHierarchy());
    pool.ReturnExplosion(*e);
    // The second return finds the copy already queued and must do nothing, or two later callers
    // would be given the same object.
    pool.ReturnExplosion(*e);
    EXPECT_EQ(pool.zombieExplosionPool().size(), 1u);
    EXPECT_FALSE(e->activeSelf());
}

TEST_F(PoolTest, AnExplicitReturnOfACopyWithAReturnComponentQueuesItOnce) {
    auto& pool = MakePool<ObjectPoolExp, ReturnExplToPool>(0);
    eng().Step();
    zs::Ref<zs::GameObject> e = pool.GetExplosion();
    eng().Step();
    pool.ReturnExplosion(*e);  // deactivating makes its own return component return it too
    EXPECT_EQ(pool.ExplosionPool().size(), 1u);
    pool.ReturnExplosion(*e);
    EXPECT_EQ(pool.ExplosionPool().size(), 1u);
    // One hand-out yields the copy and leaves the queue empty, which confirms that the three ways
    // it came back made a single entry.
    EXPECT_EQ(pool.GetExplosion().get(), e.get());
    EXPECT_EQ(pool.ExplosionPool().size(), 0u);
}

TEST_F(PoolTest, TheDoubleReturnGuardIsAFlagOnTheCopy) {
    auto& pool = MakePool<ObjectPoolImpact, ReturnImpactToPl>(3);
    eng().Step();
    zs::Ref<zs::GameObject> a = pool.GetImpact();
    ASSERT_TRUE(a);
    EXPECT_FALSE(PoolQueue::IsQueued(*a));
    pool.ReturnImpact(*a);
    EXPECT_TRUE(PoolQueue::IsQueued(*a));
    // The queue held two copies after the hand-out and three after the first return. Further
    // returns of the same copy must leave it at 3.
    for (int i = 0; i < 3; ++i) pool.ReturnImpact(*a);
    EXPECT_EQ(pool.ImpactPool().size(), 3u);
    // The queue hands out each copy once: three different copies, then a new one.
    std::vector<zs::GameObject*> out;
    // One more than the queue holds, so the fourth request has to create a copy.
    for (int i = 0; i < 4; ++i) out.push_back(pool.GetImpact().get());
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(out[i], out[j]);
    for (zs::GameObject* g : out) EXPECT_FALSE(PoolQueue::IsQueued(*g));
    // A copy made of a queued object is a new object outside every queue.
    pool.ReturnImpact(*a);
    zs::GameObject& twin = eng().Instantiate(*a);
    EXPECT_FALSE(PoolQueue::IsQueued(twin));
    pool.ReturnImpact(twin);
    // The four hand-outs emptied the queue, so it now holds the returned copy and its twin. Had
    // the twin inherited the queued flag, its return would have been ignored and the size would be
    // 1.
    EXPECT_EQ(pool.ImpactPool().size(), 2u);

    // The hero-selection effects keep the same guard.
    auto& fx = eng().CreateObject("Effects").AddComponent<PlEffectPool>();
    zs::GameObject& sparkle = eng().CreateObject("Sparkle");
    // Indexing creates an empty queue under this name. Without it the returns would be ignored,
    // because an effect is taken back only under a name that has a queue.
    fx.effectPools["Sparkle"];
    fx.ReturnEffect("Sparkle", sparkle);
    fx.ReturnEffect("Sparkle", sparkle);
    EXPECT_EQ(fx.effectPools["Sparkle"].size(), 1u);
}

// One row of the timed test: the kind selects the pool and its return component, and the delay is
// the time in seconds after which the copy must come back.
struct Timed {
    const char* kind;
    double delay;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind for a failing row instead
// of the struct's raw bytes.
void PrintTo(const Timed& t, std::ostream* os) { *os << t.kind; }

class TimedReturn : public PoolTest, public ::testing::WithParamInterface<Timed> {
  protected:
    // This and the two functions below branch on the same names and treat any other name as the
    // zombie explosion, so a new kind has to be added to all three.
    void MakeKind(const std::string& kind) {
        if (kind == "jump")
            MakePool<ObjectPoolJumpEffect, ReturnJump>(2);
        else if (kind == "coinEffect")
            MakePool<ObjectPoolCoinEffect, ReturnCoinEffToPool>(2);
        else
            MakePool<ObjectPoolZombieExplosion, StopZexplodeParticle>(2);
    }
    zs::Ref<zs::GameObject> HandOut(const std::string& kind) {
        if (kind == "jump") return ObjectPoolJumpEffect::instance->GetJumpEffect();
        if (kind == "coinEffect") return ObjectPoolCoinEffect::instance->GetCoinEff();
        return ObjectPoolZombieExplosion::instance->GetExplosion();
    }
    size_t Queued(const std::string& kind) {
        if (kind == "jump") return ObjectPoolJumpEffect::instance->JumpPool().size();
        if (kind == "coinEffect") return ObjectPoolCoinEffect::instance->coinEffPool().size();
        return ObjectPoolZombieExplosion::instance->zombieExplosionPool().size();
    }
};

TEST_P(TimedReturn, ComesBackAFixedTimeAfterEachActivation) {
    const std::string kind = GetParam().kind;
    const double delay = GetParam().delay;
    MakeKind(kind);
    eng().Step();
    ASSERT_EQ(Queued(kind), 2u);
    zs::Ref<zs::GameObject> fx = HandOut(kind);
    ASSERT_TRUE(fx);
    // The checks bracket the delay by 0.05 s on either side: for the jump effect the copy is still
    // active at 1.70 s and gone at 1.80 s.
    Run(delay - 0.05);
    EXPECT_TRUE(fx->activeSelf());
    Run(0.1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(Queued(kind), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimedReturn,
                         ::testing::Values(Timed{"jump", 1.75}, Timed{"coinEffect", 3.0},
                                           Timed{"zombieExplosion", 3.25}));

TEST_F(PoolTest, ATimedCopyReturnedEarlyIsNotReturnedAgainByItsTimer) {
    auto& pool = MakePool<ObjectPoolJumpEffect, ReturnJump>(1);
    eng().Step();
    zs::Ref<zs::GameObject> fx = pool.GetJumpEffect();
    Run(1.0);
    pool.ReturnJumpEffect(*fx);
    // The pool holds a single copy, so the second hand-out at 1.0 s is the same object with a new
    // activation. Its own timer is due at 2.75 s: still active at 2.0 s, back at 2.8 s.
    zs::Ref<zs::GameObject> again = pool.GetJumpEffect();
    ASSERT_EQ(again.get(), fx.get());
    Run(1.0);  // the first activation's timer would have fired at 1.75 s
    EXPECT_TRUE(fx->activeSelf());
    Run(0.8);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(PoolTest, StagedWarmUpActivatesEachPoolObjectHalfASecondApartSkippingEmptyEntries) {
    std::vector<zs::GameObject*> objs;
    for (int i = 0; i < 2; ++i) {
        zs::GameObject& g = eng().CreateObject("PoolObject");
        // Inactive from the start, so that an active object later can only be the work of the
        // staged warm-up.
        g.SetActive(false);
        objs.push_back(&g);
    }
    auto& d = eng().CreateObject("Delay").AddComponent<PoolManagerDelay>();
    d.poolObjects = {objs[0], nullptr, objs[1]};
    eng().Step();
    EXPECT_TRUE(objs[0]->activeSelf());
    EXPECT_FALSE(objs[1]->activeSelf());
    Run(0.45);
    EXPECT_FALSE(objs[1]->activeSelf());
    // The second object is due at 0.5 s: off at 0.45 s, on by 0.55 s. Had the null entry taken a
    // stage of its own, it would come at 1.0 s.
    Run(0.1);
    EXPECT_TRUE(objs[1]->activeSelf()) << "the empty entry adds no delay";
}

TEST_F(PoolTest, HeroEffectPoolLendsAtMostItsSizeAndTakesBackByName) {
    auto& g = eng().CreateObject("EffectPool");
    // Inactive while the configs are filled in, because activating the object is what builds the
    // queues from them; effects can be borrowed right after that, without a frame.
    g.SetActive(false);
    auto& p = g.AddComponent<PlEffectPool>();
    p.effectConfigs = {{"Spark", Template<>("Spark"), 1}};
    g.SetActive(true);
    zs::Ref<zs::GameObject> a = p.GetEffect("Spark");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->activeSelf());
    // A lent effect hangs under no parent, so it does not depend on the pool's object in the
    // hierarchy.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(p.GetEffect("Spark")) << "never makes a copy";
    EXPECT_FALSE(p.GetEffect("Unknown"));
    p.ReturnEffect("Unknown", *a);
    EXPECT_TRUE(a->activeSelf()) << "a name without a queue leaves the effect alone";
    p.ReturnEffect("Spark", *a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(p.GetEffect("Spark").get(), a.get());
}

TEST_F(PoolTest, OnceOnlyParticleStoresItsFlagAndIsGoneOnTheNextStart) {
    // Emission and particle life are 0.2 s each, so the effect is over after about 0.4 s, well
    // within the time run below. The returned reference turns false once the object is destroyed.
    auto make = [&] {
        zs::GameObject& g = eng().CreateObject("Star");
        auto& ps = g.AddComponent<zs::ParticleSystem>();
        ps.loop = false;
        ps.duration = 0.2f;
        ps.lifetime = 0.2f;
        g.AddComponent<PlayOnceAndDestroy>();
        return zs::Ref<zs::GameObject>(g);
    };
    zs::Ref<zs::GameObject> first = make();
    Run(0.1);
    EXPECT_EQ(eng().prefs().GetInt("HasPlayedParticle"), 1);
    ASSERT_TRUE(first);
    Run(1.0);
    EXPECT_FALSE(first) << "gone once its particles are";

    // A new object of the same make: only the flag kept in the preferences tells it that the
    // particle has already played.
    zs::Ref<zs::GameObject> second = make();
    eng().Step();
    EXPECT_FALSE(second) << "destroyed before it shows anything";
}

}  // namespace
}  // namespace game::test
