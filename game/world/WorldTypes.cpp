// Content names of the world's props, explosives, vehicles and level triggers.
#include "game/GameTypes.h"
#include "game/world/CarRide.h"
#include "game/world/Debris.h"
#include "game/world/DelayForElements.h"
#include "game/world/Destructibles.h"
#include "game/world/DriveByCar.h"
#include "game/world/Explosives.h"
#include "game/world/LevelTriggers.h"
#include "game/world/RoutineRunner.h"
#include "game/world/VehicleTriggers.h"
#include "platform/core/Registry.h"

namespace game {

namespace {

// Each Add ties a component type to its content name, and each Field or Op ties a member to a name
// of its own. The strings do not follow the C++ identifiers: after renaming a member only the
// pointer needs to change, while a changed string no longer matches content that uses the old one.
// All strings in these three functions are spelled exactly like their members, odd spellings
// included, so a pair that differs stands out.
void RegisterProps(zs::Registry& r) {
    r.Add<RedBarrelBlow>("RedBarrelBlow")
        .Field("health", &RedBarrelBlow::health)
        .Field("destructablePieces", &RedBarrelBlow::destructablePieces);
    // Repeats the two field names of RedBarrelBlow and DestructableVaries. The entries share
    // nothing, so a field meant for all three has to be added to each.
    r.Add<Destructable>("Destructable")
        .Field("health", &Destructable::health)
        .Field("destructablePieces", &Destructable::destructablePieces);
    r.Add<DestructableVaries>("DestructableVaries")
        .Field("health", &DestructableVaries::health)
        .Field("destructablePieces", &DestructableVaries::destructablePieces);
    // Spellings such as destructionHeath and TLinee are the names content has to use, so tidying
    // them here would cut the link to it.
    r.Add<DestructionsTrigWithHealth>("DestructionsTrigWithHealth")
        .Field("destructionHeath", &DestructionsTrigWithHealth::destructionHeath)
        .Field("barrelsExpl", &DestructionsTrigWithHealth::barrelsExpl)
        .Field("ExplodeTimeline", &DestructionsTrigWithHealth::ExplodeTimeline)
        .Field("barrels", &DestructionsTrigWithHealth::barrels)
        .Field("explosionCamera", &DestructionsTrigWithHealth::explosionCamera)
        .Field("explosionDestroyCamera", &DestructionsTrigWithHealth::explosionDestroyCamera)
        .Field("TLinee", &DestructionsTrigWithHealth::TLinee);
    r.Add<WindowBreak>("WindowBreak")
        .Field("winHealth", &WindowBreak::winHealth)
        .Field("windowBurst", &WindowBreak::windowBurst)
        .Field("windowExp", &WindowBreak::windowExp)
        .Field("thisDirectorHere", &WindowBreak::thisDirectorHere);
    r.Add<ThrowBombs>("ThrowBombs")
        .Field("rb", &ThrowBombs::rb)
        .Field("health", &ThrowBombs::health)
        .Field("destructablePieces", &ThrowBombs::destructablePieces);
    r.Add<BomBomBreak>("BomBomBreak").Field("boxBreakPieces", &BomBomBreak::boxBreakPieces);
    // Limits belongs to the field named just before it, here DumpsterHealthTime with 0 to 600. A
    // field inserted between the two would take over the bounds.
    r.Add<FireDumpster>("FireDumpster")
        .Field("DumpsterHealthTime", &FireDumpster::DumpsterHealthTime)
        .Limits(0, 600)
        .Field("_fuse", &FireDumpster::_fuse)
        .Field("dumpEplode", &FireDumpster::dumpEplode)
        .Field("bombExplPosition", &FireDumpster::bombExplPosition)
        .Field("thisSourceIm", &FireDumpster::thisSourceIm);
    r.Add<ObstacleCrateDrop>("ObstacleCrateDrop")
        .Field("aSource", &ObstacleCrateDrop::aSource)
        .Field("groundSmoke", &ObstacleCrateDrop::groundSmoke);
    r.Add<RedWhiteSlab>("RedWhiteSlab").Field("carTimeline", &RedWhiteSlab::carTimeline);
    r.Add<AddRandomForceAny>("AddRandomForceAny").Field("rb", &AddRandomForceAny::rb);
    r.Add<AddRandomForceBack>("AddRandomForceBack").Field("rb", &AddRandomForceBack::rb);
    r.Add<AddRandomForceSc>("AddRandomForceSc").Field("rb", &AddRandomForceSc::rb);
    r.Add<BulletImpact>("BulletImpact").Field("DisableTime", &BulletImpact::DisableTime).Limits(0, 600);
    // An entry without fields still matters: it makes the type available by name, though content
    // has nothing to set on it.
    r.Add<CrateExplosion>("CrateExplosion");
    // Op names a method where Field names a data member. Both sit in one chain, so the type's
    // whole outside surface can be read in this entry.
    r.Add<ActivateBttn>("ActivateBttn")
        .Field("blowButton", &ActivateBttn::blowButton)
        .Field("wideCam", &ActivateBttn::wideCam)
        .Field("screenShake", &ActivateBttn::screenShake)
        .Op("HouseExplodeShake", &ActivateBttn::HouseExplodeShake)
        .Op("ActivateSlowMo", &ActivateBttn::ActivateSlowMo);
}

void RegisterVehicles(zs::Registry& r) {
    // Shaped like the TruckEnterTrigger entry below but with its own names: the camera is
    // carGoCamera here and truckGoCamera there, so field data cannot be moved between the two
    // unchanged.
    r.Add<CarTrigger>("CarTrigger")
        .Field("goButton", &CarTrigger::goButton)
        .Field("carGoCamera", &CarTrigger::carGoCamera)
        .Field("carAudio", &CarTrigger::carAudio)
        .Field("rev", &CarTrigger::rev);
    r.Add<CarGoHandler>("CarGoHandler")
        .Field("blendCam", &CarGoHandler::blendCam)
        .Field("carTriggerFButton", &CarGoHandler::carTriggerFButton)
        .Field("revCam", &CarGoHandler::revCam)
        .Field("uICanvas", &CarGoHandler::uICanvas)
        .Op("HandleActiveSets", &CarGoHandler::HandleActiveSets);
    r.Add<CarGoScript>("CarGoScript")
        .Field("LowRider", &CarGoScript::LowRider)
        .Field("CarSourceAudio", &CarGoScript::CarSourceAudio)
        .Field("takeO", &CarGoScript::takeO)
        .Field("PeelOff", &CarGoScript::PeelOff)
        .Field("bounce", &CarGoScript::bounce)
        .Field("goTween", &CarGoScript::goTween)
        .Field("metalHit", &CarGoScript::metalHit)
        .Field("carExplosion1", &CarGoScript::carExplosion1)
        .Op("CarTakeOff", &CarGoScript::CarTakeOff);
    r.Add<CarsScript>("CarsScript").Field("carExplosion", &CarsScript::carExplosion);
    // A type separate from NewLowRidesEvents, which follows; fields registered for that one are
    // not available on this one.
    r.Add<LowrideEvents>("LowrideEvents");
    r.Add<NewLowRidesEvents>("NewLowRidesEvents")
        .Field("LowRider", &NewLowRidesEvents::LowRider)
        .Field("screenShakeLowR", &NewLowRidesEvents::screenShakeLowR)
        .Field("CarSourceAudio", &NewLowRidesEvents::CarSourceAudio)
        .Field("bounce", &NewLowRidesEvents::bounce)
        .Field("metalHits", &NewLowRidesEvents::metalHits)
        .Field("blood", &NewLowRidesEvents::blood);
    // The button, camera and audio source may each be left unset, because the trigger's handlers
    // test them before use.
    r.Add<TruckEnterTrigger>("TruckEnterTrigger")
        .Field("goButton", &TruckEnterTrigger::goButton)
        .Field("truckGoCamera", &TruckEnterTrigger::truckGoCamera)
        .Field("truckAudioS", &TruckEnterTrigger::truckAudioS)
        .Field("revUp", &TruckEnterTrigger::revUp);
    // inTheTruck is left out because it is running state: it starts false and the first hero entry
    // sets it. Registering it would let content start the trigger already spent.
    r.Add<TruckExitTrigger>("TruckExitTrigger")
        .Field("truckExit", &TruckExitTrigger::truckExit)
        .Field("truckCol", &TruckExitTrigger::truckCol);
    r.Add<VehicleExitTrigger>("VehicleExitTrigger")
        .Field("vehicleExit", &VehicleExitTrigger::vehicleExit)
        .Field("vehicleCol", &VehicleExitTrigger::vehicleCol);
    // truckCollider needs a value if the timeline is to play once, since switching that collider
    // off is what stops repeats.
    r.Add<BlackTruckSc>("BlackTruckSc")
        .Field("bTruckPlayable", &BlackTruckSc::bTruckPlayable)
        .Field("truckCollider", &BlackTruckSc::truckCollider);
    r.Add<BlueDropTopGo>("BlueDropTopGo").Field("blueDropPlayable", &BlueDropTopGo::blueDropPlayable);
    r.Add<DriveByCar>("DriveByCar").Op("DestroyDriveByCar", &DriveByCar::DestroyDriveByCar);
    // If content leaves showUiElement out, the member's default of true stands and the trigger
    // shows the blackout. The latch and the layer numbers are not registered; the numbers are
    // filled in by Awake.
    r.Add<DriveByTriggerInOut>("DriveByTriggerInOut")
        .Field("showUiElement", &DriveByTriggerInOut::showUiElement);
    r.Add<TriggerCarReaction>("TriggerCarReaction").Field("stuff", &TriggerCarReaction::stuff);
    // Both lists are vectors of object references, registered with the same Field call as single
    // values. Either may stay empty, in which case its loop does nothing.
    r.Add<ActDeActOnCarTrig>("ActDeActOnCarTrig")
        .Field("objectsToActDeact", &ActDeActOnCarTrig::objectsToActDeact)
        .Field("objcetsToActivate", &ActDeActOnCarTrig::objcetsToActivate);
}

void RegisterTriggers(zs::Registry& r) {
    r.Add<ActivateSndArray>("ActivateSndArray")
        .Field("arrySound", &ActivateSndArray::arrySound)
        .Field("zCommingSnd", &ActivateSndArray::zCommingSnd)
        .Field("theseObs", &ActivateSndArray::theseObs);
    r.Add<ActivArrayObjs>("ActivArrayObjs").Field("theseObs", &ActivArrayObjs::theseObs);
    // The bounds apply to timeToTurnOn and not to the object list. They are narrower than those of
    // the later timers: 700 lies outside 0 to 600 here, but inside the 0 to 3600 of
    // DeactivateInSecs.
    r.Add<ActivateArrayInSeconds>("ActivateArrayInSeconds")
        .Field("theseObs", &ActivateArrayInSeconds::theseObs)
        .Field("timeToTurnOn", &ActivateArrayInSeconds::timeToTurnOn)
        .Limits(0, 600);
    r.Add<ActivateSceneObject>("ActivateSceneObject")
        .Field("activateTHIS", &ActivateSceneObject::activateTHIS)
        .Field("shouldShakeBlackFade", &ActivateSceneObject::shouldShakeBlackFade);
    r.Add<DeactivateSomething>("DeactivateSomething")
        .Field("deActivateTHIS", &DeactivateSomething::deActivateTHIS);
    r.Add<ActvPlayabledir>("ActvPlayabledir").Field("npcDir", &ActvPlayabledir::npcDir);
    r.Add<PlayTlOnObject>("PlayTlOnObject");
    r.Add<STalkTr>("STalkTr");
    r.Add<GetACopy>("GetACopy").Field("thisTemplate", &GetACopy::thisTemplate);
    // Differs from GetACopy by the additional spawnPoint; thisTemplate is registered separately
    // for each of them.
    r.Add<GetACopyAtPoint>("GetACopyAtPoint")
        .Field("thisTemplate", &GetACopyAtPoint::thisTemplate)
        .Field("spawnPoint", &GetACopyAtPoint::spawnPoint);
    r.Add<DestroyOnContact>("DestroyOnContact")
        .Field("thisObj", &DestroyOnContact::thisObj)
        .Field("zFlyss", &DestroyOnContact::zFlyss);
    r.Add<OnPlayerTrigger>("OnPlayerTrigger")
        .Field("glassBreaks", &OnPlayerTrigger::glassBreaks)
        .Field("wareOutside", &OnPlayerTrigger::wareOutside);
    r.Add<DeactivateInSecs>("DeactivateInSecs")
        .Field("deactivateTime", &DeactivateInSecs::deactivateTime)
        .Limits(0, 3600);
    // Unlike DeactivateInSecs and DestroyInSecs, this type registers no time, so content cannot
    // set one through this entry.
    r.Add<DisableInSecs>("DisableInSecs");
    r.Add<DestroyInSecs>("DestroyInSecs").Field("secs", &DestroyInSecs::secs).Limits(0, 3600);
    // Limits has to stay behind inSeconds; moved up one step it would follow thisTimeline, which
    // is not the number it is meant to bound.
    r.Add<StartTLinSeconds>("StartTLinSeconds")
        .Field("thisTimeline", &StartTLinSeconds::thisTimeline)
        .Field("inSeconds", &StartTLinSeconds::inSeconds)
        .Limits(0, 3600);
    r.Add<GetAnyCopy>("GetAnyCopy").Field("m_Template", &GetAnyCopy::m_Template);
    r.Add<TimelineController>("TimelineController")
        .Field("playableDirector", &TimelineController::playableDirector)
        .Op("ActivateTimeline", &TimelineController::ActivateTimeline);
    r.Add<DelayForElements>("DelayForElements").Op("ContinueToAds", &DelayForElements::ContinueToAds);
    // The static instance is filled only by this component's Awake, so RunRoutine drops whatever
    // it is given until an object carrying the component has been created.
    r.Add<RoutineRunner>("RoutineRunner");
    // Has no field for the scene to load: the build index is a compile-time constant of the class.
    r.Add<SceneToLoad>("SceneToLoad");
}

}  // namespace

// The one function here visible to other files. The three groups only divide up the list; a new
// type needs an entry in one of them, and a new group needs a call here.
void RegisterWorldTypes(zs::Registry& r) {
    RegisterProps(r);
    RegisterVehicles(r);
    RegisterTriggers(r);
}

}  // namespace game
