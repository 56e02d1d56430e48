// The car ride's crash and end, the drive-by car, car-bullet reactions, and the trigger family's
// recognition rules (by tag or by layer, each member its own) and once-flags.
#include <gtest/gtest.h>

#include "game/player/PlayerManager.h"
#include "game/world/CarRide.h"
#include "game/world/DelayForElements.h"
#include "game/world/DriveByCar.h"
#include "game/world/LevelTriggers.h"
#include "game/world/RoutineRunner.h"
#include "game/world/VehicleTriggers.h"
#include "game/world/WorldTestSupport.h"

namespace game::test {
namespace {

// Sends contacts to vehicle and trigger components in a small stepped world and checks what they
// leave behind. A test builds its objects, delivers entries with Enter or contacts with Hit,
// advances time with Run or a single Step, and then reads flags, active states or the recorded
// names in created, sounds and shown. The vehicle tests share a fixture with one hero template and
// a tagged exit point, while the trigger tests use the plain world fixture. Destruction is
// deferred, so a destroyed object first reports destroyPending() and can no longer be found only
// after a later step.
class VehicleTest : public WorldTest {
  protected:
    VehicleTest() {
        zs::GameObject& spawner = eng().CreateObject("PlayerManager");
        auto& pm = spawner.AddComponent<PlayerManager>();
        pm.player = {Template("Hero")};
        // playerNumber is static, so without this line its value could carry over from an earlier
        // test, while the list above holds a single hero at index 0.
        PlayerManager::playerNumber = 0;
        eng().CreateObject("CrashExit").SetTag("ExpTransform");
        eng().Step();
    }
};

// Both entries arrive before any frame runs. The first must therefore block the second by itself,
// since the car is still there, pending destruction, when the second wall is touched.
TEST_F(VehicleTest, HittingTheStopWallTwiceInAFrameThrowsOneHero) {
    zs::GameObject& car = eng().CreateObject("LowRider");
    auto& go = car.AddComponent<CarGoScript>();
    go.carExplosion1 = Template("CarBlast");
    eng().Step();
    zs::GameObject& wall = Other("StopCar");
    Enter(go, wall);
    // This is a different wall object, so remembering which wall was already hit would not be
    // enough to keep the counts at one.
    Enter(go, Other("StopCar"));
    EXPECT_TRUE(car.destroyPending());
    // A full second passes before counting, so a blast or hero that came late from the second
    // entry would be counted too.
    Run(1);
    EXPECT_EQ(Count(created, "CarBlast(Clone)"), 1);
    EXPECT_EQ(Count(created, "Hero(Clone)"), 1);
}

// The wall above is known by its layer, but the end trigger is known by its tag: it sits on the
// Default layer. Removal is delayed here, unlike in the crash, where the car is pending at once.
TEST_F(VehicleTest, ACarAtTheEndTriggerGoesAwayWithoutThrowingTheHero) {
    zs::GameObject& car = eng().CreateObject("LowRider");
    auto& go = car.AddComponent<CarGoScript>();
    eng().Step();
    Enter(go, Other("Default", "EndTrig"));
    Run(0.1);
    EXPECT_FALSE(car.destroyPending());
    // This brings the total to 0.25 s. The car was still untouched at 0.1 s and must be gone by
    // now, so the delay lies between the two.
    Run(0.15);
    EXPECT_EQ(Count(created, "Hero(Clone)"), 0);
    EXPECT_EQ(eng().Find("LowRider"), nullptr);
}

TEST_F(VehicleTest, TheCarTriggerCountsTheFirstHeroEntryOnly) {
    zs::GameObject& t = eng().CreateObject("CarTrigger");
    auto& src = t.AddComponent<zs::AudioSource>();
    auto& trig = t.AddComponent<CarTrigger>();
    trig.carAudio = &src;
    trig.rev = Clip("Rev");
    zs::GameObject& button = eng().CreateObject("GoButton");
    button.SetActive(false);
    trig.goButton = &button;
    zs::GameObject& hero = Other("Player", "Player");
    Enter(trig, hero);
    Enter(trig, hero);
    EXPECT_TRUE(trig.playerInside);
    EXPECT_TRUE(button.activeSelf());
    // The entry changes the tag of the trigger object itself, which was created without one.
    EXPECT_EQ(t.tag(), "Player");
    EXPECT_EQ(Count(sounds, "Rev"), 1);
}

TEST_F(VehicleTest, OnlyOneDriveByCarAndItCanBeRemovedOnce) {
    zs::GameObject& first = eng().CreateObject("DriveBy");
    first.AddComponent<DriveByCar>();
    zs::GameObject& second = eng().CreateObject("DriveBy2");
    second.AddComponent<DriveByCar>();
    EXPECT_EQ(DriveByCar::instance.get(), first.GetComponent<DriveByCar>());
    // The second car is refused while it is being added, before any step, so two live instances
    // never share a frame here.
    EXPECT_TRUE(second.destroyPending());
    eng().Step();
    DriveByCar::instance->DestroyDriveByCar();
    eng().Step();
    // The instance handle tests false once its object is gone, so callers can check it instead of
    // holding a dangling pointer.
    EXPECT_FALSE(DriveByCar::instance);
}

TEST_F(VehicleTest, ACarReactionEnteredFirstBySomethingElseNeverSwitchesItsStuffOn) {
    zs::GameObject& t = eng().CreateObject("Reaction");
    auto& r = t.AddComponent<TriggerCarReaction>();
    zs::GameObject& stuff = eng().CreateObject("Stuff");
    stuff.SetActive(false);
    r.stuff = {&stuff};
    eng().Step();
    // The hero uses the trigger up: its object is destroyed although the wrong kind of visitor
    // came, and the stuff stays off for good.
    Enter(r, Other("Player", "Player"));
    EXPECT_TRUE(t.destroyPending());
    eng().Step();
    EXPECT_EQ(eng().Find("Reaction"), nullptr) << "no later car bullet can reach it";
    EXPECT_FALSE(stuff.activeSelf());
}

// ---- the trigger family ---------------------------------------------------------------------

using TriggerTest = WorldTest;

// The two visitors are crossed on purpose. One has the hero's tag on a car layer, the other has
// the hero's layer and no tag, so each member must refuse one and accept the other. A visitor with
// both would satisfy either rule and prove nothing.
TEST_F(TriggerTest, LayerAndTagMembersEachIgnoreTheOtherKind) {
    zs::GameObject& a = eng().CreateObject("ByLayer");
    auto& byLayer = a.AddComponent<ActivArrayObjs>();
    zs::GameObject& b = eng().CreateObject("ByTag");
    auto& byTag = b.AddComponent<ActvPlayabledir>();
    auto& director = b.AddComponent<zs::PlayableDirector>();
    director.SetEnabled(false);
    byTag.npcDir = &director;
    zs::GameObject& shown1 = eng().CreateObject("Zombies");
    shown1.SetActive(false);
    byLayer.theseObs = {&shown1};
    eng().Step();

    zs::GameObject& heroTaggedCar = Other("MovingCar", "Player");
    zs::GameObject& untaggedOnPlayerLayer = Other("Player");
    Enter(byLayer, heroTaggedCar);
    Enter(byTag, untaggedOnPlayerLayer);
    // The two once-flags run in opposite senses: isOn is true until the member fires, hasTouched
    // is false until then.
    EXPECT_TRUE(byLayer.isOn);
    EXPECT_FALSE(byTag.hasTouched);
    EXPECT_FALSE(shown1.activeSelf());

    Enter(byLayer, untaggedOnPlayerLayer);
    Enter(byTag, heroTaggedCar);
    EXPECT_FALSE(byLayer.isOn);
    EXPECT_TRUE(byTag.hasTouched);
    EXPECT_TRUE(shown1.activeSelf());
}

TEST_F(TriggerTest, ActivateSceneObjectFiresForACarShotWithHitStopAndFade) {
    zs::GameObject& t = eng().CreateObject("Gate");
    auto& m = t.AddComponent<ActivateSceneObject>();
    zs::GameObject& target = eng().CreateObject("Target");
    target.SetActive(false);
    m.activateTHIS = &target;
    m.shouldShakeBlackFade = true;
    eng().Step();
    Enter(m, Other("CarBullet"));
    EXPECT_TRUE(target.activeSelf());
    EXPECT_FALSE(t.activeSelf());
    EXPECT_EQ(Count(shown, "BlackFade"), 1);
    EXPECT_EQ(Scale(), 0);
    // Time scale is 0 and the gate is already inactive at this point, so the return to 1 may
    // depend neither on scaled time nor on a delay that dies with the gate.
    Run(0.16);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(TriggerTest, DestroyOnContactReactsToContactsNotTriggerEntries) {
    zs::GameObject& t = eng().CreateObject("Wall");
    auto& m = t.AddComponent<DestroyOnContact>();
    eng().Step();
    zs::GameObject& hero = Other("Player", "Player");
    // The same hero is used for both calls, so only the kind of event differs. A trigger entry
    // must leave the wall armed.
    Enter(m, hero);
    EXPECT_TRUE(m.isTurnedOn);
    Hit(m, hero);
    EXPECT_FALSE(m.isTurnedOn);
    EXPECT_TRUE(t.destroyPending());
}

TEST_F(TriggerTest, GetAnyCopyCopiesEveryThreeSecondsUntilItGoesAway) {
    zs::GameObject& t = eng().CreateObject("Spawner");
    t.AddComponent<GetAnyCopy>().m_Template = Template("Rat");
    Run(2.9);
    EXPECT_EQ(Count(created, "Rat(Clone)"), 0);
    // The total is now 9.1 s, just past the copies due at 3, 6 and 9 s.
    Run(6.2);
    EXPECT_EQ(Count(created, "Rat(Clone)"), 3);
    zs::Destroy(t);
    // Nine more seconds would have brought three further copies had the routine survived its
    // object.
    Run(9);
    EXPECT_EQ(Count(created, "Rat(Clone)"), 3);
}

TEST_F(TriggerTest, ADelayedMemberSwitchedOffLosesItsPendingDelay) {
    zs::GameObject& t = eng().CreateObject("Later");
    auto& m = t.AddComponent<ActivateArrayInSeconds>();
    m.timeToTurnOn = 1;
    zs::GameObject& target = eng().CreateObject("Target");
    target.SetActive(false);
    m.theseObs = {&target};
    eng().Step();
    Enter(m, Other("Player"));
    Run(0.5);
    t.SetActive(false);
    // The clock reaches 1.5 s, well past the 1 s delay, so the target would be on by now if the
    // wait had survived the switch-off.
    Run(1);
    EXPECT_FALSE(target.activeSelf());
}

// The flag is held by reference across the wait, so the caller's bool must outlive the routine.
// The seconds are copied into the coroutine.
zs::Routine SetAfter(double seconds, bool& flag) {
    co_await zs::Wait(seconds);
    flag = true;
}

TEST_F(TriggerTest, RunnerRoutinesOutliveTheirCallerAndNeedARunner) {
    bool dropped = false, ran = false;
    RoutineRunner::RunRoutine(SetAfter(0.5, dropped));  // no runner yet: dropped
    zs::GameObject& runner = eng().CreateObject("Runner");
    runner.AddComponent<RoutineRunner>();
    zs::GameObject& second = eng().CreateObject("Runner2");
    second.AddComponent<RoutineRunner>();
    EXPECT_TRUE(second.destroyPending());
    zs::GameObject& caller = eng().CreateObject("HeroSelect");
    RoutineRunner::RunRoutine(SetAfter(0.5, ran));
    zs::Destroy(caller);
    // This is past both 0.5 s waits. That dropped stays false shows the first routine was not kept
    // and started later, when a runner appeared.
    Run(0.6);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dropped);
}

TEST_F(TriggerTest, ContinueShowsTheHeroSelectionAfterItsDelay) {
    auto& d = eng().CreateObject("Delay").AddComponent<DelayForElements>();
    eng().Step();
    EXPECT_EQ(DelayForElements::instance.get(), &d);
    d.ContinueToAds();
    Run(1.2);
    EXPECT_EQ(Count(shown, "PlayerSelect"), 0);
    // The selection is absent at 1.2 s and present at 1.3 s, which brackets the delay within a
    // tenth of a second.
    Run(0.1);
    EXPECT_EQ(Count(shown, "PlayerSelect"), 1);
}

}  // namespace
}  // namespace game::test
