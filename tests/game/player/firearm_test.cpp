// The hero's firearm: rate of fire, magazine and reload, shotgun spread, facing, the input lock,
// and the pooled projectiles, shells and impacts of steady firing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/player/FirearmFire.h"
#include "game/player/HeroTestSupport.h"
#include "game/player/Projectile.h"
#include "game/player/WeaponControls.h"
#include "support/TraceJson.h"

namespace game::test {
namespace {

// Fixture for a gunner driven through the engine's buttons. A test calls BuildGunner first, then
// adjusts arm->Params, presses or taps "Jump" to fire, advances time with Run, and reads the
// outcome from shotTimes, the pool sizes and the flags on the components. The pointers below stay
// null until BuildGunner has run.
class FirearmTest : public HeroTest {
  protected:
    FirearmTest() {
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            const auto f = zs::test::TraceFieldsJson(fields);
            // The time is taken from the engine clock as the sound is traced, so the gaps between
            // shots are game time, whatever the speed of the test run. The clip name must match
            // the one BuildGunner gives SoundFire, or no shot is recorded.
            if (ev == "sound" && f.value("clip", "") == "Shot") shotTimes.push_back(eng().time().time());
            if (ev == "object.create") created.push_back(f.value("name", ""));
        });
    }

    /// A template with a body that ignores gravity, a small collider on `layer`, and `extra`.
    template <class... Extra>
    zs::GameObject* PooledTemplate(const std::string& name, const char* layer, float life) {
        auto t = std::make_unique<zs::GameObject>(name);
        t->SetLayer(Layer(layer));
        auto& rb = t->AddComponent<zs::Rigidbody2D>();
        rb.gravityScale = 0;
        t->AddComponent<zs::CircleCollider2D>().radius = 0.1f;
        (t->AddComponent<Extra>(), ...);
        t->AddComponent<DeactivateAfter>().lifetime = life;
        // Ownership passes to the asset store here and t is empty afterwards, so every component
        // has to be added and set up before this line.
        return eng().assets().AddTemplate(std::move(t));
    }

    void BuildPools(int bullets = 60) {
        auto& bp = eng().CreateObject("Bullets").AddComponent<ObjectPoolBullet>();
        bp.effectTemplate = PooledTemplate<Projectile, ReturnBulletToPl>("Bullet", "Bullet", 2);
        bp.poolStartSize = bullets;
        auto& ip = eng().CreateObject("Impacts").AddComponent<ObjectPoolImpact>();
        auto impact = std::make_unique<zs::GameObject>("Impact");
        impact->AddComponent<ReturnImpactToPl>();
        impact->AddComponent<DeactivateAfter>().lifetime = 0.2f;
        ip.effectTemplate = eng().assets().AddTemplate(std::move(impact));
        auto& rs = eng().CreateObject("RifleShells").AddComponent<ObjectPoolDracoShell>();
        rs.effectTemplate = PooledTemplate<Shell, ReturnDracoShell>("Shell", "Default", 5);
        auto& ss = eng().CreateObject("ShotgunShells").AddComponent<ObjectPoolShotgunShell>();
        ss.effectTemplate = PooledTemplate<Shell, ReturnShotgunShell>("SShell", "Default", 5);
        // Set on the templates before the first Step fills the pools, so the pooled copies start
        // with it. At ten shots a second a 5 s life would keep about 50 shells out, more than the
        // 40 in the rifle pool; at 0.3 s it is about three.
        for (auto* shellTemplate : {rs.effectTemplate.get(), ss.effectTemplate.get()})
            shellTemplate->GetComponent<Shell>()->Lifetime = 0.3f;
    }

    /// A figure holding a firearm with its muzzle 1 unit ahead; 600 rpm automatic rifle.
    void BuildGunner() {
        BuildShake();
        BuildPools();
        zs::GameObject& root = eng().CreateObject("Gunner");
        root.transform().SetPosition({0, 1});
        anim = &root.AddComponent<zs::Animator>();
        // WeaponControls locks the input of a figure that is not ready, so without this flag no
        // button would reach the weapon.
        anim->SetBool("Ready", true);
        figure = &root.AddComponent<zs::Character>();
        figure->animator = anim;
        figure->WeaponType = zs::WeaponType::Firearms2H;
        root.AddComponent<WeaponControls>();
        zs::GameObject& gun = root.CreateChild("Gun");
        zs::GameObject& muzzle = gun.CreateChild("Muzzle");
        // The muzzle hangs below the figure through the gun, so a figure scaled by -1 in x carries
        // it from 1 unit on the right to 1 unit on the left. The Facing tests rely on that.
        muzzle.transform().SetLocalPosition({1, 0});
        gun.AddComponent<zs::AudioSource>();
        arm = &gun.AddComponent<zs::Firearm>();
        arm->FireTransform = &muzzle;
        arm->character = figure;
        zs::FirearmParams& p = arm->Params;
        p.Type = zs::FirearmType::AssaultRifle;
        p.AutomaticFire = true;
        p.AutomaticLoad = true;
        p.FireRateInMinute = 600;
        p.MagazineCapacity = 100;
        p.MuzzleVelocity = 60;
        p.Accuracy = 1;
        p.SoundFire = MakeClip("Shot");
        p.ReloadAnimation = {"Reload", 0.5f};
        p.LoadAnimation = {"Load", 0.3f};
        fire = &gun.AddComponent<FirearmFire>();
        reload = &gun.AddComponent<FirearmReload>();
        figure->firearm = arm;
        eng().Step();  // pools warm up, components start
    }

    // Bullets waiting in the pool. With the default 60, the number in flight is 60 minus this: 58
    // queued means two are out.
    size_t Queued() const { return ObjectPoolBullet::Instance->bulletPool().size(); }
    // Relies on the search leaving out the bullets that wait in the pool: the Facing tests expect
    // exactly 8 results although 60 bullets exist.
    std::vector<zs::Rigidbody2D*> FlyingBullets() {
        std::vector<zs::Rigidbody2D*> out;
        for (auto* p : eng().FindObjectsOfType<Projectile>())
            out.push_back(p->GetComponent<zs::Rigidbody2D>());
        return out;
    }

    zs::Animator* anim = nullptr;
    zs::Character* figure = nullptr;
    zs::Firearm* arm = nullptr;
    FirearmFire* fire = nullptr;
    FirearmReload* reload = nullptr;
    std::vector<double> shotTimes;
};

struct Rate {
    int rpm;
    zs::LoadType cycle;
};

void PrintTo(const Rate& r, std::ostream* os) { *os << r.rpm << " rpm, cycle " << static_cast<int>(r.cycle); }

class RateOfFire : public FirearmTest, public ::testing::WithParamInterface<Rate> {};

TEST_P(RateOfFire, HeldFireShootsOncePerSixtyOverRpmSecondsToTheNearestFrame) {
    BuildGunner();
    // Params change after the components have started, so the weapon must read them when it fires
    // and not keep a copy from its start.
    arm->Params.FireRateInMinute = GetParam().rpm;
    arm->Params.LoadType = GetParam().cycle;
    Press("Jump");
    Run(2.0);
    const double interval = 60.0 / GetParam().rpm;
    // The engine steps 120 times a second, so a shot can only fall on a frame. 850 rpm gives
    // 0.0706 s, or 8.47 frames, which rounds to 8 frames and 0.0667 s; 700 rpm gives 10.29 frames,
    // which rounds to 10. 600 rpm is exactly 12.
    const double expected = std::round(interval * 120) / 120;
    // Guards the loop below, which would check nothing with fewer than two shots. The slowest
    // rate, 400 rpm, fires every 0.15 s and so gets about 13 shots into the 2 s.
    ASSERT_GE(shotTimes.size(), 10u);
    for (size_t i = 1; i < shotTimes.size(); ++i)
        EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], expected, 1e-6)
            << "between shots " << i << " and " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Rates, RateOfFire,
                         ::testing::Values(Rate{400, zs::LoadType::Bolt}, Rate{600, zs::LoadType::Bolt},
                                           Rate{700, zs::LoadType::Bolt}, Rate{850, zs::LoadType::Bolt},
                                           Rate{850, zs::LoadType::Lamp}, Rate{850, zs::LoadType::Drum},
                                           Rate{1200, zs::LoadType::Bolt}));

TEST_F(FirearmTest, ASemiAutomaticWeaponFiresOncePerPress) {
    BuildGunner();
    arm->Params.AutomaticFire = false;
    Press("Jump");
    // Long enough for about ten automatic shots at 600 rpm, so a single one shows that holding the
    // button does not repeat. The button must then be released before another press counts.
    Run(1.0);
    EXPECT_EQ(shotTimes.size(), 1u);
    Release("Jump");
    Run(0.1);
    Tap("Jump");
    EXPECT_EQ(shotTimes.size(), 2u);
}

TEST_F(FirearmTest, TheShotThatFindsTheMagazineEmptyFiresNothingAndReloads) {
    BuildGunner();
    arm->Params.MagazineCapacity = 2;
    Press("Jump");
    // At 600 rpm the two rounds leave at about 0 and 0.1 s, and the attempt at about 0.2 s finds
    // nothing left and starts the 0.5 s reload. It is still running at 0.3 s and over by 0.75 s,
    // the next check.
    Run(0.3);
    ASSERT_EQ(shotTimes.size(), 2u);
    EXPECT_EQ(Queued(), 58u);
    EXPECT_TRUE(reload->Reloading);
    EXPECT_TRUE(anim->GetBool("Reloading"));
    Run(0.45);
    EXPECT_FALSE(reload->Reloading);
    EXPECT_FALSE(anim->GetBool("Reloading"));
    Run(0.3);
    EXPECT_GE(shotTimes.size(), 3u) << "the held trigger fires again once reloaded";
}

TEST_F(FirearmTest, ReloadButtonRefillsAfterAShotAndAnIntegralMagazineTakesLongerPerRound) {
    BuildGunner();
    arm->Params.MagazineType = zs::MagazineType::Integral;
    // An integral magazine spends the whole reload animation on each round, so three spent rounds
    // take 3 x 0.2 = 0.6 s. The checks at 0.55 s and 0.65 s bracket that; a reload timed once for
    // the whole magazine would be over after 0.2 s.
    arm->Params.ReloadAnimation.length = 0.2f;
    arm->Params.AutomaticFire = false;
    Tap("Reload");
    EXPECT_FALSE(reload->Reloading) << "nothing to reload";
    for (int i = 0; i < 3; ++i) {
        Tap("Jump");
        Run(0.2);
    }
    ASSERT_EQ(arm->AmmoShooted, 3);
    Tap("Reload");
    EXPECT_TRUE(reload->Reloading);
    Run(0.55);
    EXPECT_TRUE(reload->Reloading) << "three rounds of 0.2 s";
    Run(0.1);
    EXPECT_FALSE(reload->Reloading);
    EXPECT_EQ(arm->AmmoShooted, 0);
}

TEST_F(FirearmTest, AShotgunWithSpreadFiveTakesFiveBulletsAndShakesFiveTimes) {
    BuildGunner();
    arm->Params.Type = zs::FirearmType::Shotgun;
    arm->Params.Meta = {{"Spread", "5"}};
    arm->Params.Accuracy = 0.5f;
    // Taken as a base value because only the difference caused by this shot matters.
    const int impulses = eng().camera().impulseCount();
    Tap("Jump");
    // Each pellet is a bullet of its own from the pool, 60 - 5 = 55, while the magazine loses a
    // single round for the whole shot.
    EXPECT_EQ(Queued(), 55u);
    EXPECT_EQ(eng().camera().impulseCount() - impulses, 5);
    EXPECT_EQ(arm->AmmoShooted, 1);
}

TEST_F(FirearmTest, ASpreadOfZeroFiresNothingButCountsTheShot) {
    BuildGunner();
    arm->Params.Type = zs::FirearmType::Shotgun;
    arm->Params.Meta = {{"Spread", "0"}};
    Tap("Jump");
    // With no pellets the pool stays full, yet the sound plays and the round is spent: the count
    // of pellets decides only what flies.
    EXPECT_EQ(Queued(), 60u);
    EXPECT_EQ(arm->AmmoShooted, 1);
    EXPECT_EQ(shotTimes.size(), 1u);
}

class ShellKind : public FirearmTest, public ::testing::WithParamInterface<zs::FirearmType> {};

TEST_P(ShellKind, EachShotEjectsOneShellFromTheWeaponsOwnPool) {
    BuildGunner();
    const bool shotgun = GetParam() == zs::FirearmType::Shotgun;
    arm->Params.Type = GetParam();
    arm->Params.AutomaticFire = false;
    const size_t rifle = ObjectPoolDracoShell::instance->drPool().size();
    const size_t shotgunShells = ObjectPoolShotgunShell::instance->sgunPool().size();
    // Both pools must hold something before the shot. The sizes are unsigned, so the "- 1" in the
    // expected values would wrap round to a huge number on an empty pool.
    ASSERT_GT(rifle, 0u);
    ASSERT_GT(shotgunShells, 0u);
    Tap("Jump");
    EXPECT_EQ(ObjectPoolDracoShell::instance->drPool().size(), shotgun ? rifle : rifle - 1);
    EXPECT_EQ(ObjectPoolShotgunShell::instance->sgunPool().size(),
              shotgun ? shotgunShells - 1 : shotgunShells);
}

INSTANTIATE_TEST_SUITE_P(RifleOrShotgun, ShellKind,
                         ::testing::Values(zs::FirearmType::AssaultRifle, zs::FirearmType::Shotgun),
                         [](const auto& info) {
                             // Becomes part of the test's name, where gtest accepts only letters,
                             // digits and underscores and wants each name to be different.
                             return info.param == zs::FirearmType::Shotgun ? "Shotgun" : "Rifle";
                         });

TEST_F(FirearmTest, AFigureThatIsNotReadyGetsNoInput) {
    BuildGunner();
    anim->SetBool("Ready", false);
    Press("Jump");
    Run(0.5);
    EXPECT_TRUE(shotTimes.empty());
    EXPECT_TRUE(eng().FindObjectOfType<WeaponControls>()->_locked);
    EXPECT_FALSE(fire->FireButtonPressed) << "not even the held button gets through";
    anim->SetBool("Ready", true);
    // Half a frame interval would not do, but 0.05 s is six frames: enough for the unlocked input
    // to fire once, and less than the 0.1 s to a second shot. The button was never released, so
    // the held state alone must start the fire.
    Run(0.05);
    EXPECT_EQ(shotTimes.size(), 1u);
    EXPECT_FALSE(eng().FindObjectOfType<WeaponControls>()->_locked);
}

class Facing : public FirearmTest, public ::testing::WithParamInterface<float> {};

TEST_P(Facing, ProjectilesFlyTheWayTheFigureFacesWithinTheSpread) {
    BuildGunner();
    const float facing = GetParam();
    figure->transform().SetLocalScale({facing, 1});
    arm->Params.Type = zs::FirearmType::Shotgun;
    arm->Params.Meta = {{"Spread", "8"}};
    arm->Params.Accuracy = 0.5f;
    Tap("Jump");
    auto bullets = FlyingBullets();
    ASSERT_EQ(bullets.size(), 8u);
    for (auto* rb : bullets) {
        const zs::Vec2 v = rb->velocity();
        // Multiplying by the facing turns a leftward speed positive, so one pair of limits serves
        // both directions: 60 gives 51 to 69 along the facing. The sideways part may reach half of
        // the forward part, at most 30 for a pellet flying at 60.
        EXPECT_GT(v.x * facing, 0.85f * 60 - 1e-3f);
        EXPECT_LE(v.x * facing, 1.15f * 60 + 1e-3f);
        EXPECT_LE(std::fabs(v.y), std::fabs(v.x) * 0.5f + 1e-3f);
        EXPECT_NEAR(rb->transform().position().x, facing * 1.0f, 1e-3f) << "placed at the muzzle";
    }
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, Facing, ::testing::Values(1.f, -1.f));

TEST_F(FirearmTest, ADeadFigureGetsNoInputEvenWithTheButtonStillHeld) {
    BuildGunner();
    Press("Jump");
    // Shorter than the 0.1 s between shots, so exactly one has been fired when the figure dies.
    // The next second would bring about ten more if the held button still got through.
    Run(0.05);
    ASSERT_EQ(shotTimes.size(), 1u);
    anim->SetInteger("Dead", 1);
    Run(1.0);
    EXPECT_EQ(shotTimes.size(), 1u);
    EXPECT_TRUE(eng().FindObjectOfType<WeaponControls>()->_locked);
}

TEST_F(FirearmTest, ManualLoadingWaitsThenCrossFadesToTheLoadState) {
    BuildGunner();
    arm->Params.AutomaticLoad = false;
    arm->Params.AutomaticFire = false;
    Tap("Jump");
    EXPECT_TRUE(fire->_fire);
    // _fire stays set from the shot to the end of the loading, which holds back the next shot. The
    // cross-fade comes between 0.45 and 0.55 s after the shot, and the 0.3 s load animation then
    // ends before the last check at 0.9 s.
    Run(0.45);
    EXPECT_NE(anim->currentState(), "Load");
    Run(0.1);
    EXPECT_EQ(anim->currentState(), "Load");
    Run(0.35);
    EXPECT_FALSE(fire->_fire) << "the bolt cycle lasts the load animation";
}

TEST_F(FirearmTest, AnUpgradeUndoneBelowTheShotsFiredCountsAsAnEmptyMagazine) {
    BuildGunner();
    arm->Params.MagazineCapacity = 65;
    // 50 rounds fired against a capacity of 40 leaves a negative remainder. An empty check that
    // only asked whether the two are equal would miss this and go on firing.
    arm->AmmoShooted = 50;
    arm->Params.MagazineCapacity = 40;
    Tap("Jump");
    EXPECT_TRUE(reload->Reloading);
    EXPECT_TRUE(shotTimes.empty());
}

TEST_F(FirearmTest, DrumAndLampCyclesReadyTheNextShotAfterHalfAndOneCycleOfAtMostATenthOfASecond) {
    BuildGunner();
    arm->Params.AutomaticFire = false;
    arm->Params.FireRateInMinute = 300;  // the cycles still last at most 0.1 s
    std::vector<zs::GameObject*> drum;
    for (int i = 0; i < 8; ++i) {
        drum.push_back(&eng().CreateObject("Drum"));
        arm->DrumSprites.push_back(drum.back());
    }
    arm->Params.LoadType = zs::LoadType::Drum;
    Tap("Jump");
    EXPECT_TRUE(drum[7]->activeSelf());
    EXPECT_TRUE(fire->_fire);
    // At 300 rpm the shots are 0.2 s apart, but the cycle is capped at 0.1 s. The drum turns to
    // the next sprite, from index 7 to 6, after half of it, 0.05 s, so 0.06 s is just past the
    // change.
    Run(0.06);
    EXPECT_TRUE(drum[6]->activeSelf());
    EXPECT_FALSE(drum[7]->activeSelf());
    EXPECT_FALSE(fire->_fire);

    arm->Params.LoadType = zs::LoadType::Lamp;
    arm->Params.Meta = {{"LampFire", "#ff0000"}, {"LampReady", "#00ff00"}, {"LampReload", "#0000ff"}};
    // Lets the 0.2 s between shots pass, or the next tap would come too early to fire.
    Run(0.2);
    Tap("Jump");
    EXPECT_FLOAT_EQ(arm->lampColor.r, 1);
    // The lamp needs the full 0.1 s cycle: at 0.06 s the weapon is still busy, where the drum was
    // already done, and at 0.11 s it shows the ready colour.
    Run(0.06);
    EXPECT_TRUE(fire->_fire);
    Run(0.05);
    EXPECT_FLOAT_EQ(arm->lampColor.g, 1);
    EXPECT_FALSE(fire->_fire);
    Tap("Reload");
    EXPECT_FLOAT_EQ(arm->lampColor.b, 1);
    Run(0.6);
    EXPECT_FLOAT_EQ(arm->lampColor.g, 1);
}

class BulletEnd : public FirearmTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BulletEnd, ASolidHitLeavesAnImpactAKillWallNone) {
    BuildGunner();
    const bool killWall = GetParam();
    // The near face stands at x = 7.5 and the bullet leaves the muzzle at x = 1 with speed 60, so
    // it arrives after 6.5 / 60, about 0.11 s. At 0.15 s the hit has happened and the impact,
    // which lasts 0.2 s, is still out of its pool.
    zs::GameObject& wall = Box("Wall", killWall ? "BulletWallKill" : "Ground", {8, 1}, {1, 10});
    wall.GetComponent<zs::Collider2D>()->isTrigger = killWall;
    const size_t impacts = ObjectPoolImpact::instance->ImpactPool().size();
    Tap("Jump");
    Run(0.15);
    EXPECT_EQ(ObjectPoolImpact::instance->ImpactPool().size(), killWall ? impacts : impacts - 1);
    EXPECT_EQ(Queued(), 60u) << "the bullet went back to its pool";
}

INSTANTIATE_TEST_SUITE_P(SolidOrKillWall, BulletEnd, ::testing::Bool());

TEST_F(FirearmTest, SteadyFiringCreatesNoObjectsWhileThePoolsLast) {
    BuildGunner();
    Box("Wall", "Ground", {8, 1}, {1, 10});
    Tap("Jump");  // the first shot makes the weapon's one muzzle flash copy, if any
    Run(0.5);
    created.clear();
    const int impactsBefore = static_cast<int>(ObjectPoolImpact::instance->ImpactPool().size());
    Press("Jump");
    // About 50 shots, which together with the first one stay below the magazine's 100, so no
    // reload interrupts the fire.
    Run(5.0);
    Release("Jump");
    EXPECT_GE(shotTimes.size(), 45u);
    // gtest evaluates the streamed message only when the check fails, so front() is reached only
    // with at least one name in the list.
    EXPECT_TRUE(created.empty()) << created.size() << " objects created, first " << created.front();
    EXPECT_LE(static_cast<int>(ObjectPoolImpact::instance->ImpactPool().size()), impactsBefore);
    // The last bullets, shells and impacts need time to return. Pools back at full size show that
    // none was lost during the firing.
    Run(3.0);
    EXPECT_EQ(Queued(), 60u) << "every bullet came back";
    EXPECT_EQ(ObjectPoolDracoShell::instance->drPool().size(), 40u);
    EXPECT_EQ(ObjectPoolImpact::instance->ImpactPool().size(), 60u);
}

}  // namespace
}  // namespace game::test
