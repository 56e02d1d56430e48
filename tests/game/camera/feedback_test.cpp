// Hit-stop, slow motion, thunder, the lightning trigger and the scripted views: what they do to the
// global time scale, the screens and the camera views.
#include <gtest/gtest.h>

#include "game/camera/CameraSwitches.h"
#include "game/camera/Hideout.h"
#include "game/camera/MirrorFlip.h"
#include "game/camera/ThunderFlash.h"
#include "game/camera/TimeSloMo.h"
#include "game/camera/TrapCameraController.h"
#include "game/flow/DestroyLevel.h"
#include "game/world/Explosives.h"
#include "game/world/WorldTestSupport.h"
#include "platform/prefs/Prefs.h"

namespace game::test {
namespace {

using FeedbackTest = WorldTest;

// The cases set off an effect, move the world on with Run and read the outcome from the global
// time scale, the logs of played sounds and shown views, or the active flags of view objects. Run
// counts real seconds, so it also gets past a freeze at scale 0. Hit-stop, slow motion and the
// slow button write the same global scale, which is why several cases check what it returns to.
TEST_F(FeedbackTest, TwoStopsCloseTogetherGiveOneFreezeOfTheFirstLength) {
    hitStop->Stop(0.15f);
    Run(0.01);
    hitStop->Stop(0.5f);  // ignored: a running freeze is neither extended nor restarted
    EXPECT_EQ(Scale(), 0);
    // 0.01 + 0.13 = 0.14 s, still inside the first 0.15 s.
    Run(0.13);
    EXPECT_EQ(Scale(), 0);
    // Now 0.17 s in: a freeze extended or restarted with 0.5 s would still read 0 here.
    Run(0.03);
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(hitStop->waiting);
    // One 0 and one 1: the second Stop wrote nothing to the scale.
    EXPECT_EQ(scales, (std::vector<double>{0, 1}));
}

TEST_F(FeedbackTest, AFreezeDuringSlowMotionEndsAtFullSpeed) {
    auto& slow = eng().CreateObject("Slow").AddComponent<TimeSloMo>();
    // 3 s of scaled time take 5 real seconds at 0.6, so the slow motion is still due to run when
    // the freeze ends.
    slow.slowTime = 3;
    Run(0.05);
    ASSERT_DOUBLE_EQ(Scale(), TimeSloMo::kSlowScale);
    hitStop->Stop(0.15f);
    Run(0.1);
    EXPECT_EQ(Scale(), 0);
    Run(0.07);
    EXPECT_EQ(Scale(), 1) << "the freeze writes 1, not the 0.6 it interrupted";
}

TEST_F(FeedbackTest, SlowMotionLastsItsScaledTimeThenReturnsToOne) {
    auto& slow = eng().CreateObject("Slow").AddComponent<TimeSloMo>();
    slow.slowTime = 0.6f;  // one real second at 0.6
    // 0.9 real seconds are 0.54 scaled ones, short of 0.6; a countdown in real time would have
    // ended already.
    Run(0.9);
    EXPECT_DOUBLE_EQ(Scale(), TimeSloMo::kSlowScale);
    // 1.1 real seconds make 0.66 scaled ones, past the end.
    Run(0.2);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(FeedbackTest, ASlowButtonSetPieceRemovedMidwayLeavesTheGameAtFullSpeed) {
    zs::GameObject& piece = eng().CreateObject("SetPiece");
    auto& button = piece.AddComponent<ActivateBttn>();
    button.ActivateSlowMo();
    Run(0.1);
    ASSERT_DOUBLE_EQ(Scale(), 0.4);
    // The scale is global and outlives the object that lowered it, so removing the piece has to
    // lead back to 1 or the whole game would stay at 0.4.
    zs::Destroy(piece);
    Run(0.1);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(FeedbackTest, ThunderStopsWhenTheLevelGoesAway) {
    zs::GameObject& level = eng().CreateObject("Level 1(Clone)");
    level.AddComponent<DestroyLevel>();
    auto& src = level.AddComponent<zs::AudioSource>();
    src.clip = Clip("Thunder");
    zs::GameObject& sky = eng().CreateObject("Sky");
    // The flash sits on the sky but plays through a source owned by the level, so it outlives its
    // source once the level is destroyed.
    sky.AddComponent<ThunderFlash>().thunderSource = &src;
    Run(0.05);
    EXPECT_EQ(Count(sounds, "Thunder"), 1) << "the first strike comes at once";
    Run(10.1);
    // The number of strikes is not fixed, so the count reached here is the baseline for the
    // silence after the level is gone.
    const int strikes = Count(sounds, "Thunder");
    EXPECT_GE(strikes, 2);
    zs::Destroy(level);
    Run(30);
    EXPECT_EQ(Count(sounds, "Thunder"), strikes);
    EXPECT_EQ(Count(shown, "WhiteFlash"), strikes);
}

TEST_F(FeedbackTest, LightningFiresOnceForTheHeroOrACarBulletOnly) {
    zs::GameObject& t = eng().CreateObject("Lightning");
    auto& src = t.AddComponent<zs::AudioSource>();
    src.clip = Clip("Strike");
    auto& strike = t.AddComponent<ThunderStrikeShake1>();
    strike.strikeSource = &src;
    eng().Step();
    const int before = Impulses();
    Enter(strike, Other("Zombie", "Player"));
    EXPECT_FALSE(strike.isActiveNow) << "a zombie, even tagged, does nothing";
    // The bullet sets the strike off; the hero that follows finds it spent, so the counts stay at
    // one.
    Enter(strike, Other("CarBullet"));
    Enter(strike, Other("Player", "Player"));
    EXPECT_EQ(Count(sounds, "Strike"), 1);
    EXPECT_EQ(Count(shown, "WhiteFlash"), 1);
    EXPECT_EQ(Impulses(), before + 1);
}

TEST_F(FeedbackTest, RideViewsFollowTheEnteringObjectsName) {
    zs::GameObject& rig = eng().CreateObject("RideRig");
    auto& ride = rig.AddComponent<CamRideControl>();
    zs::GameObject& middle = eng().CreateObject("Middle");
    zs::GameObject& front = eng().CreateObject("Front");
    zs::GameObject& back = eng().CreateObject("Back");
    for (zs::GameObject* v : {&middle, &front, &back}) v->SetActive(false);
    ride.middleCamera = &middle;
    ride.frontCamera = &front;
    ride.backCamera = &back;
    Enter(ride, Other("Player", "Player", "MiddleTrigger"));
    EXPECT_TRUE(middle.activeSelf());
    Enter(ride, Other("Player", "Player", "Hero"));
    EXPECT_TRUE(middle.activeSelf()) << "another name keeps the current view";
    Enter(ride, Other("Player", "Untagged", "FrontTrigger"));
    EXPECT_FALSE(front.activeSelf()) << "only objects tagged Player switch views";
    Enter(ride, Other("Player", "Player", "FrontTrigger"));
    EXPECT_FALSE(middle.activeSelf());
    EXPECT_TRUE(front.activeSelf());
    ride.DeactivateAllCameras();
    EXPECT_FALSE(front.activeSelf());
    EXPECT_FALSE(ride.activeCamera);
}

TEST_F(FeedbackTest, TheHideoutCutFiresOnceAndHandsTheViewBack) {
    zs::GameObject& t = eng().CreateObject("Hideout");
    auto& cut = t.AddComponent<HideoutCamCut>();
    zs::GameObject& view = eng().CreateObject("HideView");
    view.SetActive(false);
    cut.hideCutCamera = &view;
    zs::GameObject& z = eng().CreateObject("Z1");
    z.SetActive(false);
    cut.z1 = &z;
    zs::GameObject& hero = Other("Player", "Player");
    // The view and z1 switch on within the contact itself, with no step in between; a second cut
    // would therefore show at once in the last check.
    Enter(cut, hero);
    EXPECT_TRUE(view.activeSelf());
    EXPECT_TRUE(z.activeSelf());
    Run(3.6);
    EXPECT_FALSE(view.activeSelf());
    Enter(cut, hero);
    EXPECT_FALSE(view.activeSelf()) << "a second entry does not cut again";
}

TEST_F(FeedbackTest, TheBlackoutPlaysThreeShotsWithScreamsThenDucksAndSaysBye) {
    sound->byeBye = Clip("ByeBye");
    zs::GameObject& obj = eng().CreateObject("Blackout");
    auto& b = obj.AddComponent<BlackOutZHideoutSc>();
    b.ElementSource = &obj.AddComponent<zs::AudioSource>();
    b.shoot1 = Clip("Shot");
    b.zScream1 = Clip("Scream1");
    b.zScream2 = Clip("Scream2");
    b.PlayZHOut();
    Run(0.95);
    EXPECT_TRUE(sounds.empty()) << "the first shot comes after 1 s";
    // 2.05 s in, two shots have sounded; the third and the closing line follow by 3.05 s.
    Run(1.1);
    EXPECT_EQ(Count(sounds, "Shot"), 2);
    Run(1.0);
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"Shot", "Scream1", "Shot", "Scream1", "Shot", "Scream2", "ByeBye"}));
    EXPECT_EQ(shown.size(), 3u);
    // rfind from position 0 can match only at the start, so a result of 0 means that the name
    // begins with "ZSplat ".
    for (const std::string& s : shown) EXPECT_EQ(s.rfind("ZSplat ", 0), 0u) << s;
}

// The parameter is the value stored under the unlock key: 0 locked, 1 unlocked.
class MirrorTest : public WorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(MirrorTest, AddOnsFollowTheUnlockKeyAndTheHeadsFacing) {
    const bool unlocked = GetParam() == 1;
    // The key is written before MirrorFlip exists, so it is in place whenever the component first
    // reads it.
    eng().prefs().SetInt("HeroRico_HasDiamondExpressions", GetParam());
    zs::GameObject& hero = eng().CreateObject("Hero");
    auto& head = hero.CreateChild("Head").AddComponent<zs::ShapeRenderer>();
    zs::GameObject& cap = hero.CreateChild("Cap");
    // A width of 2 tells a change of sign from a plain write of 1 or -1.
    cap.transform().SetLocalScale({2, 1});
    auto& flip = hero.AddComponent<MirrorFlip>();
    flip.headRenderer = &head;
    flip.mirroredObjects = {&cap, nullptr};  // an absent entry is skipped
    eng().Step();
    EXPECT_EQ(cap.activeSelf(), unlocked);
    // When locked, the component switches itself off, so the later flips of the head leave the cap
    // at 2.
    EXPECT_EQ(flip.enabled(), unlocked);
    head.flipX = true;
    eng().Step();
    EXPECT_FLOAT_EQ(cap.transform().localScale().x, unlocked ? -2.f : 2.f);
    head.flipX = false;
    eng().Step();
    EXPECT_FLOAT_EQ(cap.transform().localScale().x, 2.f);
}

INSTANTIATE_TEST_SUITE_P(UnlockKey, MirrorTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "unlocked" : "locked"; });

TEST_F(FeedbackTest, TheTrapRunsItsWavesAndOpensTheEscape) {
    zs::GameObject& t = eng().CreateObject("Trap");
    auto& trap = t.AddComponent<TrapCameraController>();
    std::vector<zs::GameObject*> parts;
    for (const char* n : {"TrapView", "Walls", "Wave1", "Wave2", "Wave3", "Escape"}) {
        parts.push_back(&eng().CreateObject(n));
        parts.back()->SetActive(false);
    }
    trap.trapCam = parts[0];
    trap.playrStpWalls = parts[1];
    trap.wave1 = parts[2];
    trap.wave2 = parts[3];
    trap.wave3 = parts[4];
    trap.escapeTrig = parts[5];
    // Nothing enters the trap here: it runs on time alone. The checks fall at 4.1 s, 8.1 s and
    // 34.1 s.
    Run(4.1);
    EXPECT_TRUE(parts[1]->activeSelf()) << "the walls close when the trap starts";
    EXPECT_FALSE(parts[0]->activeSelf());
    Run(4);
    EXPECT_TRUE(parts[0]->activeSelf());
    EXPECT_TRUE(parts[2]->activeSelf());
    EXPECT_FALSE(parts[3]->activeSelf());
    Run(26);
    EXPECT_TRUE(parts[4]->activeSelf());
    EXPECT_FALSE(parts[1]->activeSelf());
    EXPECT_FALSE(parts[0]->activeSelf());
    EXPECT_TRUE(parts[5]->activeSelf());
}

}  // namespace
}  // namespace game::test
