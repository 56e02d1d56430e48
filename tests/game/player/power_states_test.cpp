// The hero's big state, the fire power-up with its firearm upgrades, the knock-back, the throw out
// of a car, removal, and the hero's figures in the trace's end line.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameTypes.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/player/HeroTestSupport.h"
#include "game/player/PowerUps.h"
#include "platform/anim/Timeline.h"
#include "platform/rig/Firearm.h"

namespace game::test {
namespace {

class PowerTest : public HeroTest {
  protected:
    /// A hero on the street holding a weapon of kind `weapon` (2 rifle, 1 shotgun) at 400 rpm.
    VQCharacterController& ArmedHero(int weapon) {
        BuildScreen("RedFlash");
        auto& c = Street();
        zs::GameObject& gun = c.gameObject().CreateChild("Gun");
        auto& f = gun.AddComponent<zs::Firearm>();
        // These base figures all differ from the rifle upgrade's 850, 65 and 80, so a test can
        // tell an applied upgrade from an undone one by each value.
        f.Params.FireRateInMinute = 400;
        f.Params.MagazineCapacity = 40;
        f.Params.MuzzleVelocity = 60;
        f.Params.AutomaticLoad = false;
        c.weapon = weapon;
        c.playerFireArm = &f;
        return c;
    }
    const zs::FirearmParams& Params() { return hero->playerFireArm->Params; }
    int Shown(const char* name) { return static_cast<int>(std::count(shown.begin(), shown.end(), name)); }
};

TEST_F(PowerTest, RifleUpgradeIsKeptThroughABigStateAndUndoneByGoBack) {
    auto& c = ArmedHero(2);
    // Outside the big state the upgrade is applied and the flag dropped again. MakePlayerBig
    // instead leaves poweredUp set until GoBack, and that is what turns the second FirePowerUp
    // away: the flash count stays at 1.
    c.FirePowerUp();
    EXPECT_EQ(Params().FireRateInMinute, 850);
    EXPECT_EQ(Params().MagazineCapacity, 65);
    EXPECT_FLOAT_EQ(Params().MuzzleVelocity, 80);
    EXPECT_FALSE(c.poweredUp) << "the flag is cleared once the upgrade is applied";
    EXPECT_EQ(Shown("RedFlash"), 1);

    c.MakePlayerBig(1);
    EXPECT_TRUE(c.playerBig);
    EXPECT_TRUE(c.poweredUp);
    EXPECT_EQ(Params().FireRateInMinute, 850);
    EXPECT_TRUE(GameManager::playerIsBig);
    EXPECT_FLOAT_EQ(c.speedX, 12);
    EXPECT_NEAR(c.rb->mass, 24, 1e-4);
    EXPECT_TRUE(bigCamFar->activeSelf());
    EXPECT_TRUE(c.anim()->GetBool("StandBig"));

    c.FirePowerUp();  // refused while the big state holds the upgrade flag
    EXPECT_EQ(Shown("RedFlash"), 1);

    // Returns to the base figures in one go, although the upgrade came from a power-up taken
    // before the big state began.
    c.GoBack();
    EXPECT_EQ(Params().FireRateInMinute, 400);
    EXPECT_EQ(Params().MagazineCapacity, 40);
    EXPECT_FLOAT_EQ(Params().MuzzleVelocity, 60);
    EXPECT_FALSE(c.poweredUp);
    EXPECT_FALSE(c.playerBig);
    EXPECT_FALSE(c.invincible);
    EXPECT_FALSE(GameManager::playerIsBig);
    EXPECT_FLOAT_EQ(c.speedX, 7.5f);
    EXPECT_NEAR(c.rb->mass, 1, 1e-4);
    EXPECT_FALSE(c.anim()->GetBool("RunBig"));
}

TEST_F(PowerTest, ShotgunUpgradeTurnsAutomaticLoadingOnAndTheBigStateEndTurnsItOff) {
    auto& c = ArmedHero(1);
    c.MakePlayerBig(1);
    EXPECT_TRUE(Params().AutomaticLoad);
    c.GoBack();
    EXPECT_FALSE(Params().AutomaticLoad);
}

TEST_F(PowerTest, FirePowerUpDoesNothingAtAllForOtherWeapons) {
    auto& c = ArmedHero(0);
    c.FirePowerUp();
    EXPECT_EQ(Shown("RedFlash"), 0);
    EXPECT_EQ(Params().FireRateInMinute, 400);
    EXPECT_FALSE(c.poweredUp);
}

TEST_F(PowerTest, MakePlayerBigIsRefusedWhileBigOrDead) {
    auto& c = ArmedHero(2);
    c.MakePlayerBig(1);
    // 5 is neither the big speed, 12, nor the normal one, 7.5, so a second call that did its work
    // would overwrite it and show up.
    c.speedX = 5;
    c.MakePlayerBig(1);
    EXPECT_FLOAT_EQ(c.speedX, 5) << "a second call while big changes nothing";
    // Ends the big state before the spikes, as GoBack also clears the invincible flag. With
    // playerBig false again, the last refusal can only be due to the death.
    c.GoBack();
    Box("Spikes", "Spikes", {0.9f, 0.5f}, {1, 1});
    Run(0.1);
    ASSERT_TRUE(c.isDead);
    c.MakePlayerBig(1);
    EXPECT_FALSE(c.playerBig);
}

TEST_F(PowerTest, BigStateHoldsItsTimelineAfterThreeSecondsForThePauseDuration) {
    auto& c = ArmedHero(2);
    auto& tl = c.gameObject().CreateChild("BigTimeline").AddComponent<zs::PlayableDirector>();
    tl.playOnAwake = true;
    tl.duration = 20;
    // Switched off so that playOnAwake does not start it early; MakePlayerBig is what sets it
    // going.
    tl.SetEnabled(false);
    c._getBigTLp = &tl;
    c.MakePlayerBig(2);
    EXPECT_TRUE(tl.isPlaying());
    // The timeline plays for 3 s, is held for the 2 s passed in, then goes on. The checks at 2.9,
    // 3.1, 4.8 and 5.0 s stand on both sides of each change, and the 20 s duration keeps it from
    // ending by itself meanwhile.
    Run(2.9);
    EXPECT_TRUE(tl.isPlaying());
    Run(0.2);
    EXPECT_EQ(tl.state(), zs::PlayState::Paused);
    Run(1.7);
    EXPECT_EQ(tl.state(), zs::PlayState::Paused);
    Run(0.2);
    EXPECT_TRUE(tl.isPlaying());
}

TEST_F(PowerTest, ASecondBigStatePlaysItsTimelineAgain) {
    auto& c = ArmedHero(2);
    auto& tl = c.gameObject().CreateChild("BigTimeline").AddComponent<zs::PlayableDirector>();
    tl.playOnAwake = true;
    tl.duration = 1;
    tl.wrap = zs::WrapMode::None;
    tl.SetEnabled(false);
    c._getBigTLp = &tl;
    c.MakePlayerBig(0);
    // Long enough for the 1 s timeline to run out with no hold, so the second big state starts
    // from a finished timeline and not from one still playing.
    Run(1.5);
    c.GoBack();
    ASSERT_FALSE(tl.isPlaying());
    c.MakePlayerBig(0);
    EXPECT_TRUE(tl.isPlaying()) << "the timeline that ends the state must run again";
}

TEST_F(PowerTest, GrowingOnTheGroundIsNoLanding) {
    zs::GameObject& sm = eng().CreateObject("SoundManager");
    auto& sound = sm.AddComponent<SoundManager>();
    sound.SoundSource = &sm.AddComponent<zs::AudioSource>();
    sound.groundHit = MakeClip("GroundHit");
    sound.landShake = &sm.AddComponent<zs::ImpulseSource>();
    auto& c = ArmedHero(2);
    auto& grow = c.gameObject().AddComponent<zs::GrowTween>();
    grow.toScale = 1.5f;
    grow.duration = 0.4f;
    c.tweenPlayer = &grow;
    // Forgets the sounds made while the hero was set up, so that only those from here on count.
    sounds.clear();
    const int shakes = eng().camera().impulseCount();

    c.MakePlayerBig(1);
    // Covers the 0.4 s growth to 1.5 times the size, during which the hero must count as standing
    // all along.
    Run(0.6);
    EXPECT_NEAR(c.transform().localScale().y, 1.5f, 1e-4f);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GroundHit"), 0);
    EXPECT_EQ(eng().camera().impulseCount(), shakes);
    EXPECT_TRUE(c.Grounded);

    c.GoBack();  // shrinks at once, still standing
    Run(0.3);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GroundHit"), 0);
    Tap("J1");
    // The counter-check: with the same sound manager a jump gives exactly one landing sound, so
    // the zeros above do not come from a broken setup.
    Run(3.5);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GroundHit"), 1) << "a real landing still counts";
}

TEST_F(PowerTest, WalkingHeroTakesTheBigSpeedAtOnceAndDropsBackAfterGoBack) {
    auto& c = ArmedHero(2);
    Press("R1");
    Run(0.2);
    c.MakePlayerBig(1);
    // "R1" stays down throughout, so the new speed has to reach a walk already under way, without
    // another press.
    Run(0.1);
    EXPECT_FLOAT_EQ(Velocity().x, 12);
    c.GoBack();
    Run(0.1);
    EXPECT_FLOAT_EQ(Velocity().x, 7.5f);
}

TEST_F(PowerTest, ThrowLeavesTheHeroFlyingRightAtWalkingSpeedWithRunOff) {
    auto& c = ArmedHero(2);
    // Switched on first, so that finding it off afterwards shows the throw did it.
    lookLeftCam->SetActive(true);
    c.ThrowPlayer();
    EXPECT_EQ(c.speed, 0);
    EXPECT_FALSE(c.anim()->GetBool("Run"));
    EXPECT_TRUE(c.anim()->GetBool("Jump"));
    EXPECT_TRUE(c.Jumping);
    EXPECT_FALSE(lookLeftCam->activeSelf());
    EXPECT_TRUE(jumpCamera->activeSelf());
    Run(0.3);
    EXPECT_GT(c.transform().position().y, 1.5f) << "launched up";
    EXPECT_NEAR(Velocity().x, 7.5f, 0.1f) << "the movement step does not stop the flight";
}

TEST_F(PowerTest, KnockBackRecoversAfterAQuarterSecondUnlessAJumpCancelsTheRecovery) {
    auto& c = ArmedHero(2);
    c.beingHit = true;
    c.PlayerWasHit();
    EXPECT_LT(Velocity().x, -50);
    // The recovery is a delayed call, due a quarter of a second after the hit, so 0.3 s is just
    // past it.
    Run(0.3);
    EXPECT_FALSE(c.beingHit);

    c.beingHit = true;
    c.PlayerWasHit();
    // Comes while the recovery is still waiting. Code that relies on a delayed call of the hero
    // has to allow for a jump dropping it.
    c.Jump();
    Run(0.3);
    EXPECT_TRUE(c.beingHit) << "a jump cancels every pending delayed call, the recovery included";
}

TEST_F(PowerTest, TerminatePlayerRemovesTheHeroAtTheEndOfTheFrame) {
    auto& c = ArmedHero(2);
    c.TerminatePlayer();
    EXPECT_TRUE(VQCharacterController::instance) << "still registered until the frame ends";
    c.TerminatePlayer();  // a second call in the same frame is harmless
    // The object is removed as the frame ends, so c must not be used after this step.
    eng().Step();
    EXPECT_FALSE(VQCharacterController::instance);
}

TEST_F(PowerTest, In1secTerminatePlayerHidesNowAndRemovesAfterTwoPointTwoSeconds) {
    auto& c = ArmedHero(2);
    zs::GameObject& body = c.gameObject().CreateChild("Body");
    c.playerToHide = &body;
    Press("R1");
    Run(0.1);
    c.In1secTerminatePlayer();
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(c.speed, 0);
    // 2.1 s and then 2.3 s in total bracket the 2.2 s delay. Until then the hero is hidden and
    // stopped but still registered as the instance.
    Run(2.1);
    EXPECT_TRUE(VQCharacterController::instance);
    Run(0.2);
    EXPECT_FALSE(VQCharacterController::instance);
}

TEST_F(PowerTest, EndLineCarriesTheLiveHeroOrAliveFalse) {
    zs::TraceFields fields;
    AddHeroEndFields(eng(), fields);
    auto end = zs::test::TraceFieldsJson(fields.Json());
    EXPECT_EQ(end["hero"], nlohmann::ordered_json({{"alive", false}}));
    auto& c = ArmedHero(2);
    // Five decimals go in and three come out: 1.23456 is written as 1.235.
    c.rb->SetPosition({1.23456f, 2.0f});
    AddHeroEndFields(eng(), fields);
    end = zs::test::TraceFieldsJson(fields.Json());
    EXPECT_DOUBLE_EQ(end["hero"]["x"].get<double>(), 1.235);
    EXPECT_DOUBLE_EQ(end["hero"]["y"].get<double>(), 2.0);
    EXPECT_EQ(end["hero"]["alive"], true);
}

// ---- pick-ups ------------------------------------------------------------------------------------

TEST_F(PowerTest, FirePickUpTouchedTwiceInOneFrameGivesOnePowerUpAndGoes) {
    auto& c = ArmedHero(2);
    zs::GameObject& pick = Box("FirePower", "Default", {5, 1}, {1, 1});
    auto& fp = pick.AddComponent<FirePower>();
    zs::Collider2D& heroCollider = *c.gameObject().GetComponent<zs::Collider2D>();
    fp.OnTriggerEnter2D(heroCollider);
    // The object is only marked for removal by the first touch, so a second one in the same frame
    // still arrives. The hero would not refuse it, as poweredUp is cleared once the upgrade is
    // applied, so the pick-up itself has to remember that it was taken.
    fp.OnTriggerEnter2D(heroCollider);
    EXPECT_EQ(Shown("RedFlash"), 1);
    EXPECT_EQ(Params().FireRateInMinute, 850);
    EXPECT_TRUE(pick.destroyPending());
}

TEST_F(PowerTest, BigPickUpIsConsumedEvenWhenTheHeroIsAlreadyBig) {
    auto& c = ArmedHero(2);
    c.MakePlayerBig(1);
    c.speedX = 5;  // shows whether the hero reacts
    for (int i = 0; i < 2; ++i) {
        zs::GameObject& pick = Box("GetBig", "Default", {0, 1}, {1, 1});
        pick.GetComponent<zs::Collider2D>()->isTrigger = true;
        pick.AddComponent<GetBigPowerUp>().pauseDuration = 1;
        // The object may be gone after the run, so it is looked at through a Ref, which turns
        // false then, and not through the plain reference.
        zs::Ref<zs::GameObject> held(pick);
        Run(0.05);
        // Taken: destroyed by now, or at least switched off.
        EXPECT_TRUE(!held || held->destroyPending() || !held->activeInHierarchy());
    }
    EXPECT_FLOAT_EQ(c.speedX, 5);
}

TEST_F(PowerTest, GroupedButtonsIgnoreASecondPressWithinHalfASecond) {
    ArmedHero(2);
    int clicks = 0;
    zs::GameObject& a = eng().CreateObject("A");
    zs::GameObject& b = eng().CreateObject("B");
    auto& ba = a.AddComponent<zs::Button>();
    auto& bb = b.AddComponent<zs::Button>();
    // Set before the group starts, which is when it notes the buttons that can be pressed. Only
    // those may be switched back on later, so this one must still be off at the end.
    bb.interactable = false;  // never touched by the group
    ba.AddListener([&] { ++clicks; });
    auto& group = eng().CreateObject("Group").AddComponent<UIButtonHandlers>();
    group.buttons = {&ba, &bb};
    eng().Step();
    EXPECT_EQ(group.initiallyEnabledButtons.size(), 1u);
    eng().ui().Click("A");
    eng().ui().Click("A");
    EXPECT_EQ(clicks, 1);
    Run(0.45);
    // At 0.45 s the press is still ignored, and it does not start the wait anew: the press at 0.55
    // s counts, only 0.1 s after this one.
    eng().ui().Click("A");
    EXPECT_EQ(clicks, 1);
    Run(0.1);
    eng().ui().Click("A");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(bb.interactable);
}

}  // namespace
}  // namespace game::test
