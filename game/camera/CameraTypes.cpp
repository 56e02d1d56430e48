// Content names of the camera feedback components: shakes, hit-stop, slow motion, thunder,
// flashes, the follow view and the scripted camera switches.
#include "game/GameTypes.h"
#include "game/camera/CameraFollowHero.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/CameraSwitches.h"
#include "game/camera/Hideout.h"
#include "game/camera/HitStop.h"
#include "game/camera/MirrorFlip.h"
#include "game/camera/ShakeReceivers.h"
#include "game/camera/ThunderFlash.h"
#include "game/camera/TimeSloMo.h"
#include "game/camera/TrapCameraController.h"
#include "platform/core/Registry.h"

namespace game {

// The strings are the names content uses for types, fields and operations, while the C++ members
// beside them can be renamed freely. Changing a string cuts off content that still uses the old
// one. Running state, such as the latches and the active ride view, is not bound here.
void RegisterCameraTypes(zs::Registry& r) {
    // Operation and field names part ways after the third: ShootShake fires screenShake4 and
    // ZombieHeadJumpShake fires screenShake5.
    r.Add<CameraShakeManager>("CameraShakeManager")
        .Field("screenShake1", &CameraShakeManager::screenShake1)
        .Field("screenShake2", &CameraShakeManager::screenShake2)
        .Field("screenShake3", &CameraShakeManager::screenShake3)
        .Field("screenShake4", &CameraShakeManager::screenShake4)
        .Field("screenShake5", &CameraShakeManager::screenShake5)
        .Op("Shake1", &CameraShakeManager::Shake1)
        .Op("Shake2", &CameraShakeManager::Shake2)
        .Op("Shake3", &CameraShakeManager::Shake3)
        .Op("ShootShake", &CameraShakeManager::ShootShake)
        .Op("ZombieHeadJumpShake", &CameraShakeManager::ZombieHeadJumpShake);
    // Needs no fields: it finds the view on its own object and the target through the hero
    // singleton.
    r.Add<CameraFollowHero>("CameraFollowHero");
    // Stop takes the freeze length in real seconds. A call made during a freeze is dropped, so
    // freezes neither add up nor extend each other.
    r.Add<HitStop>("HitStop").Op("Stop", &HitStop::Stop);
    // The length counts scaled seconds while the scale of 0.6 is a constant in the class, so the
    // top value of 600 would last 1000 real seconds.
    r.Add<TimeSloMo>("TimeSloMo").Field("slowTime", &TimeSloMo::slowTime).Limits(0, 600);
    // Content sets just the sound; the random wait between claps, 4 to 10 seconds, is a pair of
    // constants in the class.
    r.Add<ThunderFlash>("ThunderFlash").Field("thunderSource", &ThunderFlash::thunderSource);
    // The sound is set here, but the shake is borrowed from screenShake2 of the live
    // CameraShakeManager; with no manager the strike still flashes and sounds.
    r.Add<ThunderStrikeShake1>("ThunderStrikeShake1")
        .Field("strikeSource", &ThunderStrikeShake1::strikeSource);

    // No fields, because the shakes go to whichever CameraShakeManager holds the slot at the time
    // of the call. The splat screens are fixed in code: ShowZSplat shows "ZSplat 3" and
    // ShowZSplat2 shows "ZSplat 2".
    r.Add<Shakes>("Shakes")
        .Op("MakeShake1", &Shakes::MakeShake1)
        .Op("MakeShake2", &Shakes::MakeShake2)
        .Op("MakeShake3", &Shakes::MakeShake3)
        .Op("PlayWhiteFlash", &Shakes::PlayWhiteFlash)
        .Op("ShowZSplat", &Shakes::ShowZSplat)
        .Op("ShowZSplat2", &Shakes::ShowZSplat2);
    // Reaches the same three manager shakes as Shakes, under operation names of its own.
    r.Add<GameShake>("GameShake")
        .Op("GameShake1", &GameShake::GameShake1)
        .Op("GameShake2", &GameShake::GameShake2)
        .Op("GameShake3", &GameShake::GameShake3);
    // Both operations fire the StrongShake source held here, not the shared manager. With it
    // unset, CreateShakeWithFlash still flashes.
    r.Add<CallShakes>("CallShakes")
        .Field("StrongShake", &CallShakes::StrongShake)
        .Op("CreateStrongShake", &CallShakes::CreateStrongShake)
        .Op("CreateShakeWithFlash", &CallShakes::CreateShakeWithFlash);
    r.Add<RedFlash>("RedFlash").Op("PlayRedFlash", &RedFlash::PlayRedFlash);
    // Carries its own four sources, so its shake operations do nothing until these fields are
    // filled, even with a CameraShakeManager live. The control, hero and music operations need no
    // field, since they look up their targets when called.
    r.Add<ShakesBrain>("ShakesBrain")
        .Field("screenShake1", &ShakesBrain::screenShake1)
        .Field("screenShake2", &ShakesBrain::screenShake2)
        .Field("screenShake3", &ShakesBrain::screenShake3)
        .Field("screenShake4", &ShakesBrain::screenShake4)
        .Op("Shake1", &ShakesBrain::Shake1)
        .Op("Shake2", &ShakesBrain::Shake2)
        .Op("Shake3", &ShakesBrain::Shake3)
        .Op("ShootShake", &ShakesBrain::ShootShake)
        .Op("TakePlayersControls", &ShakesBrain::TakePlayersControls)
        .Op("GiveControlsBack", &ShakesBrain::GiveControlsBack)
        .Op("GiveDrByControl", &ShakesBrain::GiveDrByControl)
        .Op("GiveShootDrCntrlOnly", &ShakesBrain::GiveShootDrCntrlOnly)
        .Op("DestroyPlayer", &ShakesBrain::DestroyPlayer)
        .Op("FindNewPlayers", &ShakesBrain::FindNewPlayers)
        .Op("StopMusic", &ShakesBrain::StopMusic);

    r.Add<DuoCamTrigger>("DuoCamTrigger").Field("duoCam", &DuoCamTrigger::duoCam);
    r.Add<IceCamTrigger>("IceCamTrigger").Field("IceCam", &IceCamTrigger::IceCam);
    // The collider may stay unset: the isActivatedNow flag alone already stops a second
    // activation.
    r.Add<ExitCameraTr>("ExitCameraTr")
        .Field("exitCam", &ExitCameraTr::exitCam)
        .Field("exitCollider", &ExitCameraTr::exitCollider);
    // The operation "ActivateCamera" is bound to ActivateCameraNamed, which takes a field name
    // such as "backCamera"; the C++ method called ActivateCamera takes an object pointer instead.
    r.Add<CamRideControl>("CamRideControl")
        .Field("middleCamera", &CamRideControl::middleCamera)
        .Field("backCamera", &CamRideControl::backCamera)
        .Field("frontCamera", &CamRideControl::frontCamera)
        .Op("ActivateCamera", &CamRideControl::ActivateCameraNamed)
        .Op("DeactivateAllCameras", &CamRideControl::DeactivateAllCameras);
    r.Add<HideoutCamCut>("HideoutCamCut")
        .Field("hideCutCamera", &HideoutCamCut::hideCutCamera)
        .Field("z1", &HideoutCamCut::z1)
        .Field("z2", &HideoutCamCut::z2)
        .Field("z3", &HideoutCamCut::z3)
        .Field("z4", &HideoutCamCut::z4);
    // The three shots share shoot1; zScream1 sounds with the first two and zScream2 with the last.
    // The splat names are not bound.
    r.Add<BlackOutZHideoutSc>("BlackOutZHideoutSc")
        .Field("ElementSource", &BlackOutZHideoutSc::ElementSource)
        .Field("shoot1", &BlackOutZHideoutSc::shoot1)
        .Field("zScream1", &BlackOutZHideoutSc::zScream1)
        .Field("zScream2", &BlackOutZHideoutSc::zScream2)
        .Op("PlayZHOut", &BlackOutZHideoutSc::PlayZHOut);
    // Start already schedules the trap, so content needs the TrapScene operation just to begin it
    // at another moment; a call while it runs is dropped.
    r.Add<TrapCameraController>("TrapCameraController")
        .Field("trapCam", &TrapCameraController::trapCam)
        .Field("playrStpWalls", &TrapCameraController::playrStpWalls)
        .Field("wave1", &TrapCameraController::wave1)
        .Field("wave2", &TrapCameraController::wave2)
        .Field("wave3", &TrapCameraController::wave3)
        .Field("escapeTrig", &TrapCameraController::escapeTrig)
        .Op("TrapScene", &TrapCameraController::TrapScene);
    r.Add<DisableCamera>("DisableCamera");
    // With requireUnlock off, the parts show without a look at unlockKey in the prefs.
    r.Add<MirrorFlip>("MirrorFlip")
        .Field("headRenderer", &MirrorFlip::headRenderer)
        .Field("mirroredObjects", &MirrorFlip::mirroredObjects)
        .Field("customizationObjects", &MirrorFlip::customizationObjects)
        .Field("grinDiamond", &MirrorFlip::grinDiamond)
        .Field("angryDiamond", &MirrorFlip::angryDiamond)
        .Field("character", &MirrorFlip::character)
        .Field("requireUnlock", &MirrorFlip::requireUnlock)
        .Field("unlockKey", &MirrorFlip::unlockKey);
}

}  // namespace game
