// The hero controller: jumps and their timing, walking, contacts (stomp, hurt, spikes, pads,
// cars) and the death.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "game/economy/Coins.h"
#include "game/player/HeroTestSupport.h"
#include "game/player/PowerUps.h"
#include "game/survival/StopWatcher.h"

namespace game::test {
namespace {

// The step length that StepTo counts with. It stops one frame early because Tap steps once itself:
// for 0.1 s, frame 12, it runs 11 steps and the tap makes the twelfth. The 1e-9 there keeps
// rounding from adding a step.
constexpr double kFrame = 1.0 / 120;

/// Steps until `seconds` after `t0`, so that a tap issued now lands on the frame at that time.
void StepTo(zs::Engine& e, double t0, double seconds) {
    while (e.time().time() + kFrame < t0 + seconds - 1e-9) e.Step();
}

// ---- jumps -----------------------------------------------------------------------------------

TEST_F(HeroTest, GroundJumpLaunchesPlaysAClipAndArmsTheDoubleJumpAfterAQuarterSecond) {
    auto& c = Street();
    Tap("J1");
    EXPECT_FLOAT_EQ(Velocity().y, 14);
    EXPECT_TRUE(c.Jumping);
    EXPECT_FALSE(c.Grounded);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_TRUE(jumpCamera->activeSelf());
    EXPECT_EQ(JumpSoundCount(), 1);
    // The pool starts with 4 effects, so one handed out leaves 3.
    EXPECT_EQ(ObjectPoolJumpEffect::instance->JumpPool().size(), 3u) << "one jump effect handed out";
    EXPECT_FALSE(c.dJump);
    // The two runs bracket the arming time: still unarmed about 0.24 s after the jump, armed by
    // about 0.26 s.
    Run(0.24);
    EXPECT_FALSE(c.dJump);
    Run(0.02);
    EXPECT_TRUE(c.dJump);
}

struct JumpTiming {
    // Must ascend, because StepTo cannot go back: a time already past would be tapped at once.
    std::vector<double> presses;  // seconds after the ground jump
    bool doubleJump;              // the last press gives a double jump
    // Read 0.2 s after the last press, not right after it.
    bool armedAfter;              // a double jump is still to come in this jump
};

// GoogleTest finds this by argument lookup and prints the press times in place of raw bytes when a
// case fails.
void PrintTo(const JumpTiming& j, std::ostream* os) {
    for (double t : j.presses) *os << t << "s ";
}

class SecondPress : public HeroTest, public ::testing::WithParamInterface<JumpTiming> {};

TEST_P(SecondPress, AfterAGroundJump) {
    auto& c = Street();
    Tap("J1");
    // Taken after the tap's own step, so it is the time of the take-off frame, the same value the
    // controller keeps in lastJumpTime.
    const double t0 = eng().time().time();
    for (double at : GetParam().presses) {
        StepTo(eng(), t0, at);
        Tap("J1");
    }
    if (GetParam().doubleJump) {
        EXPECT_FLOAT_EQ(Velocity().y, 8);
        // The ground jump played the first clip and the double jump plays the second, so the count
        // shows whether a press was accepted.
        EXPECT_EQ(JumpSoundCount(), 2);
    } else {
        EXPECT_NE(Velocity().y, 8);
        EXPECT_EQ(JumpSoundCount(), 1);
    }
    // Gives a pending arming time to come through. After a press at 0.1 s the check falls near 0.3
    // s, past the quarter second, so the double jump is armed; after one at 0.22 s it falls near
    // 0.42 s and finds the arming cancelled.
    Run(0.2);
    EXPECT_EQ(c.dJump, GetParam().armedAfter);
    EXPECT_NEAR(c.lastJumpTime, t0, 1e-9) << "no press in the air counts as a ground jump";
}

// The press at 0.22 s lies in the narrow gap between the end of the cooldown, which is over by
// then, and the arming at 0.25 s.
INSTANTIATE_TEST_SUITE_P(
    Timings, SecondPress,
    ::testing::Values(JumpTiming{{0.1}, false, true},         // inside the cooldown: ignored
                      JumpTiming{{0.22}, false, false},       // cancels the pending arming
                      JumpTiming{{0.22, 0.3}, false, false},  // ... for the rest of the jump
                      JumpTiming{{0.3}, true, false},         // armed: double jump, used up
                      JumpTiming{{0.1, 0.3}, true, false}));  // the ignored press changes nothing

TEST_F(HeroTest, CooldownRefusesAGroundJumpWhileTheFeetStillTouchTheGround) {
    BuildGround();
    BuildShake();
    BuildJumpPool();
    auto& c = BuildHero();
    // At 14 units per second the feet rise at most about 2.94 in 0.21 s, before gravity is taken
    // off, so a radius of 3 still reaches the ground. That leaves the cooldown as the only thing
    // that can refuse the early press.
    c.groundCheckRadius = 3;  // the feet probe still finds the ground well after take-off
    Run(0.5);
    Tap("J1");
    const double t0 = eng().time().time();
    StepTo(eng(), t0, 0.1);
    Tap("J1");
    // An accepted jump would have set the speed back to 14; a lower value shows that the first
    // jump is simply slowing down.
    EXPECT_LT(Velocity().y, 14);
    EXPECT_EQ(JumpSoundCount(), 1);
    StepTo(eng(), t0, 0.21);
    Tap("J1");
    EXPECT_FLOAT_EQ(Velocity().y, 14) << "past the cooldown the probe allows a new ground jump";
    EXPECT_EQ(JumpSoundCount(), 2);
}

TEST_F(HeroTest, LandingEndsTheJumpAndDisarmsTheDoubleJump) {
    auto& c = Street();
    Tap("J1");
    // Long enough for the whole rise and fall. The checks below then look for landing to undo each
    // state that take-off changed.
    Run(3.5);
    EXPECT_FALSE(c.Jumping);
    EXPECT_TRUE(c.Grounded);
    EXPECT_FALSE(c.dJump);
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_FALSE(jumpCamera->activeSelf());
    EXPECT_FALSE(c.anim()->GetBool("Jump"));
}

// ---- walking ---------------------------------------------------------------------------------

TEST_F(HeroTest, WalkingMovesFlipsAndSwitchesTheLookLeftView) {
    auto& c = Street();
    Press("L1");
    Run(0.5);
    EXPECT_FLOAT_EQ(Velocity().x, -7.5f);
    EXPECT_FALSE(c.facingRight);
    // The hero turns by mirroring: a negative x scale means facing left.
    EXPECT_LT(c.transform().localScale().x, 0);
    EXPECT_TRUE(lookLeftCam->activeSelf());
    EXPECT_TRUE(c.anim()->GetBool("Run"));
    Release("L1");
    eng().Step();
    // The walking speed drops to zero in the first step after the release.
    EXPECT_EQ(c.speed, 0);
    EXPECT_FALSE(c.anim()->GetBool("Run"));
    Press("R1");
    Run(0.2);
    EXPECT_FLOAT_EQ(Velocity().x, 7.5f);
    EXPECT_TRUE(c.facingRight);
    EXPECT_FALSE(lookLeftCam->activeSelf());
}

struct Switch {
    const char *from, *to;
    // Signed: negative walks left. The sign also gives the expected facing.
    float velocity;
};

void PrintTo(const Switch& s, std::ostream* os) { *os << s.from << " to " << s.to; }

class WalkSwitch : public HeroTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(WalkSwitch, ReleasingOneWalkButtonAndPressingTheOtherInOneFrameWalksTheNewWay) {
    auto& c = Street();
    Press(GetParam().from);
    Run(0.3);
    // Both changes are made before a single step, so the controller meets the release and the new
    // press in the same frame. If the release were applied last, it would zero the speed that the
    // new button had just set.
    Release(GetParam().from);
    Press(GetParam().to);
    eng().Step();
    EXPECT_EQ(c.speed, GetParam().velocity);
    EXPECT_TRUE(c.anim()->GetBool("Run"));
    Run(0.3);
    EXPECT_FLOAT_EQ(Velocity().x, GetParam().velocity);
    EXPECT_EQ(c.facingRight, GetParam().velocity > 0);
    Release(GetParam().to);
    eng().Step();
    EXPECT_EQ(c.speed, 0) << "releasing the new button still stops";
}

INSTANTIATE_TEST_SUITE_P(BothWays, WalkSwitch,
                         ::testing::Values(Switch{"R1", "L1", -7.5f}, Switch{"L1", "R1", 7.5f}));

TEST_F(HeroTest, ShootingFreezesTheFacing) {
    auto& c = Street();
    // Set directly, with no shot fired, so the hero backs away to the left while still facing
    // right.
    c.isShooting = true;
    Press("L1");
    Run(0.2);
    EXPECT_FLOAT_EQ(Velocity().x, -7.5f);
    EXPECT_TRUE(c.facingRight);
    EXPECT_FALSE(lookLeftCam->activeSelf()) << "no look-left view while shooting";
}

TEST_F(HeroTest, CrouchTogetherWithLookUpRefusesWalkingButTheLeftViewStillTurns) {
    auto& c = Street();
    c.anim()->SetBool("Crouch", true);
    c.anim()->SetBool("UseSupply", true);
    // Called directly, with no engine step between the calls, so the animator flags stay as the
    // test set them.
    c.WalkLeft(false);
    EXPECT_EQ(c.speed, 0);
    EXPECT_TRUE(lookLeftCam->activeSelf());
    // Makes sure the view is on, so that the check after the right walk can tell a view left alone
    // from one switched off.
    lookLeftCam->SetActive(true);
    c.WalkRight(false);
    EXPECT_EQ(c.speed, 0);
    EXPECT_TRUE(lookLeftCam->activeSelf()) << "a refused right walk leaves the view alone";
    c.anim()->SetBool("UseSupply", false);
    c.WalkLeft(false);
    EXPECT_EQ(c.speed, -7.5f) << "crouching alone does not refuse";
}

TEST_F(HeroTest, DashPushesAlongTheFacingOnlyOnTheGround) {
    auto& c = Street();
    // Held in the air: no dash, no push.
    Tap("J1");
    Press("D1");
    Run(0.25);
    ASSERT_FALSE(c.Grounded);
    EXPECT_FALSE(c.anim()->GetBool("RunDash"));
    EXPECT_EQ(Velocity().x, 0);
    // Still held on landing: the dash starts. The movement step resets the horizontal velocity each
    // frame; the push moves the hero within each physics step.
    Run(3.5);
    ASSERT_TRUE(c.Grounded);
    EXPECT_TRUE(c.anim()->GetBool("RunDash"));
    // Position is compared, not velocity, because the horizontal velocity is reset every frame.
    float x0 = c.transform().position().x;
    Run(0.25);
    EXPECT_GT(c.transform().position().x, x0 + 0.05f);
    // Facing left, it pushes left.
    Tap("L1");
    eng().Step();  // the turn comes with the next frame
    ASSERT_FALSE(c.facingRight);
    // Measured again after the turn, so the distance walked by the tap itself does not count as
    // dash movement.
    x0 = c.transform().position().x;
    Run(0.25);
    EXPECT_LT(c.transform().position().x, x0 - 0.05f);
    Release("D1");
    eng().Step();
    EXPECT_FALSE(c.anim()->GetBool("RunDash"));
}

TEST_F(HeroTest, LookingUpOnlyOnTheGround) {
    auto& c = Street();
    Tap("J1");
    Press("LKU");
    Run(0.25);
    ASSERT_FALSE(c.Grounded);
    EXPECT_FALSE(c.anim()->GetBool("UseSupply"));
    EXPECT_FALSE(upCam->activeSelf());
    // No new press is made, so this shows that looking up follows the held state and begins once
    // the hero has landed.
    Run(3.5);  // landed, still held
    ASSERT_TRUE(c.Grounded);
    EXPECT_TRUE(c.anim()->GetBool("UseSupply"));
    EXPECT_TRUE(upCam->activeSelf());
    Release("LKU");
    eng().Step();
    EXPECT_FALSE(c.anim()->GetBool("UseSupply"));
    EXPECT_FALSE(upCam->activeSelf());
}

// ---- contacts ----------------------------------------------------------------------------------

/// Drops the hero from `height` above a zombie box standing at x = 3 and steps until the contact.
void DropOnZombie(zs::Engine& e, VQCharacterController& c, float height) {
    // The zombie's top is at y = 1 and the hero's centre is 1 above its feet, so a height of 1
    // puts the centre at 3 and the feet one unit above the zombie.
    c.rb->SetPosition({3, 1 + 1 + height});
    c.Jumping = true;  // airborne, so the movement step leaves the fall alone
    // Gives up after 240 frames, 2 s, without failing; the caller's checks then show that nothing
    // happened. The loop runs only while health is 1 and the Jump flag is off, so the caller must
    // clear that flag first or no step is taken.
    for (int i = 0; i < 240 && c.healthPlayer == 1 && !c.anim()->GetBool("Jump"); ++i) e.Step();
}

class StompOrHurt : public HeroTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StompOrHurt, AContactWithTheFeetCircleOnAZombieIsAStompEvenWhenBig) {
    eng().CreateObject("Coins").AddComponent<Coins>();
    auto& c = Street();
    if (GetParam()) c.MakePlayerBig(10);
    c.anim()->SetBool("Jump", false);
    Box("Zombie", "Zombie", {3, 0.5f}, {1, 1});
    // The count is static and can carry over from earlier tests, so only the difference is
    // checked.
    const int before = Coins::headStompCount;
    DropOnZombie(eng(), c, 1.0f);
    EXPECT_EQ(Coins::headStompCount, before + 1);
    EXPECT_FLOAT_EQ(Velocity().y, 8);
    EXPECT_EQ(c.healthPlayer, 1);
    EXPECT_FALSE(c.isDead);
}

TEST_P(StompOrHurt, AZombieAtChestHeightHurtsUnlessBig) {
    auto& c = Street();
    const bool big = GetParam();
    if (big) c.MakePlayerBig(10);
    BuildScreen("DieSplat");
    // This box spans x 0.4 to 1.4 and y 1 to 2, while the hero spans x -0.5 to 0.5 and y 0 to 2.
    // They overlap by 0.1 from the start, at the chest and well above the feet point, so the
    // contact is no stomp.
    Box("Zombie", "Zombie", {0.9f, 1.5f}, {1, 1});
    Run(0.1);
    EXPECT_FALSE(c.isZombieHead);
    EXPECT_EQ(c.isDead, !big);
    EXPECT_EQ(VQCharacterController::stillAlive, big);
    EXPECT_EQ(VQCharacterController::GameOverNow, !big);
    // The death screen, camera and animation are checked only for a normal hero, since a big one
    // survives this contact.
    if (!big) {
        EXPECT_TRUE(eng().ui().IsShown("DieSplat", "VQG"));
        EXPECT_TRUE(dieCam->activeSelf());
        EXPECT_TRUE(c.anim()->GetBool("DieBack"));
        EXPECT_FALSE(c.anim()->GetBool("Run"));
    }
}

INSTANTIATE_TEST_SUITE_P(BigOrNot, StompOrHurt, ::testing::Bool());

TEST_F(HeroTest, SpikesKillABigHero) {
    auto& c = Street();
    c.MakePlayerBig(10);
    // Without this the test could pass on a hero that was never protected; it has to show that
    // spikes kill in spite of invincibility.
    ASSERT_TRUE(c.invincible);
    Box("Spikes", "Spikes", {0.9f, 0.5f}, {1, 1});
    Run(0.1);
    EXPECT_TRUE(c.isDead);
    EXPECT_FALSE(VQCharacterController::stillAlive);
    EXPECT_NEAR(c.rb->mass, 15, 1e-4);
}

class DeathBy : public HeroTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DeathBy, StopsTheLevelStopwatch) {
    auto& watch = eng().CreateObject("Stopwatch").AddComponent<StopWatcher>();
    auto& c = Street();
    BuildScreen("DieSplat");
    watch.isRunning = true;
    Run(0.2);
    // Shows that the watch keeps running while the hero lives, so the stop seen later comes from
    // the death.
    ASSERT_TRUE(watch.isRunning);
    Box("Killer", GetParam(), {0.9f, 1.5f}, {1, 1});
    Run(0.1);
    ASSERT_TRUE(c.isDead);
    EXPECT_FALSE(watch.isRunning);
    const float stopped = watch.currentTime;
    Run(0.5);
    // Exact equality is right here: a stopped watch adds nothing, so no rounding can creep in.
    EXPECT_EQ(watch.currentTime, stopped);
}

INSTANTIATE_TEST_SUITE_P(SpikesOrZombie, DeathBy, ::testing::Values("Spikes", "Zombie"));

TEST_F(HeroTest, ADeadHeroIgnoresInputAndContacts) {
    eng().CreateObject("Coins").AddComponent<Coins>();
    auto& c = Street();
    Box("Spikes", "Spikes", {0.9f, 0.5f}, {1, 1});
    Run(0.1);
    ASSERT_TRUE(c.isDead);
    // Taken after the death, so only stomps counted for a dead hero would change it.
    const int stomps = Coins::headStompCount;
    Tap("J1");
    EXPECT_EQ(JumpSoundCount(), 0);
    // Spans x -1 to 1 and y 0 to 0.6, around the feet point of a hero at x = 0, where a living
    // hero would score a stomp.
    Box("Zombie", "Zombie", {0, 0.3f}, {2, 0.6f});
    Run(0.2);
    EXPECT_EQ(Coins::headStompCount, stomps);
}

TEST_F(HeroTest, AJumpPadBouncesTheHeroAndPlaysThePadSound) {
    BuildGround();
    BuildShake();
    BuildJumpPool();
    zs::GameObject& pad = Box("Pad", "JumpPad", {4, 0.25f}, {2, 0.5f});
    auto& src = pad.AddComponent<zs::AudioSource>();
    src.clip = MakeClip("PadBoing");
    pad.AddComponent<JumpPad>().JumpSource = &src;
    auto& c = BuildHero(4);
    // BuildHero leaves the feet at 0.3, inside the pad, whose top is at 0.5. Raising the centre to
    // 2.5 before the first step gives a fall of one unit onto it.
    c.rb->SetPosition({4, 2.5f});
    bool bounced = false;
    for (int i = 0; i < 120 && !bounced; ++i) {
        eng().Step();
        // Stops on the very frame of the bounce, before gravity reduces the speed that is compared
        // below. The limit of 17 is above a ground jump's 14, so only the pad can pass it.
        bounced = Velocity().y > 17;
    }
    ASSERT_TRUE(bounced);
    EXPECT_FLOAT_EQ(Velocity().y, 17.5f);
    EXPECT_TRUE(c.Jumping);
    EXPECT_FALSE(c.Grounded);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "PadBoing"), sounds.end());
}

TEST_F(HeroTest, AnObstacleIsLandedOnWithoutTheGroundShadowAndAllowsAGroundJump) {
    BuildShake();
    BuildJumpPool();
    Box("Crate", "Obstacle", {0, 0.5f}, {6, 1});
    auto& c = BuildHero();
    // The crate's top is at y = 1, so the feet start at 1.2 and drop 0.2. No ground is built,
    // which leaves the crate as the only surface to land on.
    c.rb->SetPosition({0, 2.2f});
    shadow->SetActive(false);
    Run(0.5);
    ASSERT_TRUE(c.Grounded);
    EXPECT_TRUE(c.isOnObstacle);
    // Grounded is true on any of these surfaces, while isGrounded stays false on an obstacle; the
    // jump below needs only the first.
    EXPECT_FALSE(c.isGrounded);
    EXPECT_FALSE(shadow->activeSelf()) << "only ground brings the shadow back";
    Tap("J1");
    EXPECT_FLOAT_EQ(Velocity().y, 14);
}

TEST_F(HeroTest, AMovingCarCarriesTheHeroAndAllowsAGroundJump) {
    BuildShake();
    BuildJumpPool();
    zs::GameObject& car = Box("Car", "MovingCar", {0, 0.5f}, {6, 1});
    auto& c = BuildHero();
    c.rb->SetPosition({0, 2.2f});
    Run(0.5);
    ASSERT_TRUE(c.Grounded);
    // Riding is done by parenting: the hero's transform becomes a child of the car's, so it
    // follows the car.
    EXPECT_EQ(c.transform().parent(), &car.transform()) << "the hero rides the car";
    EXPECT_TRUE(c.isOnMovingCar);
    Tap("J1");
    EXPECT_FLOAT_EQ(Velocity().y, 14);
    // Gives the hero time to rise clear of the car, so that the contact ends and the parent is
    // dropped.
    Run(0.3);
    EXPECT_EQ(c.transform().parent(), nullptr) << "leaving the car detaches the hero";
}

}  // namespace
}  // namespace game::test
