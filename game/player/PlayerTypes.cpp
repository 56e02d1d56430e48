// Registration of the hero's component types, and the hero's figures in the trace's end line.
#include <cmath>

#include "game/GameTypes.h"
#include "game/player/FirearmFire.h"
#include "game/player/PlayerManager.h"
#include "game/player/PowerUps.h"
#include "game/player/Projectile.h"
#include "game/player/VQCharacterController.h"
#include "game/player/WeaponControls.h"
#include "platform/base/Trace.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
// Binds text names to members of the controller. The names are plain strings, so renaming a C++
// member leaves the registered name as it was, and changing a string breaks whatever refers to it
// by that name.
void RegisterController(zs::Registry& r) {
    using C = VQCharacterController;
    r.Add<C>("VQCharacterController")
        .Field("speedX", &C::speedX)
        .Field("jumpSpeedY", &C::jumpSpeedY)
        .Field("groundCheckRadius", &C::groundCheckRadius)
        .Field("jumpCooldown", &C::jumpCooldown)
        .Field("dashForce", &C::dashForce)
        .Field("throwForce", &C::throwForce)
        .Field("groundCheck", &C::groundCheck)
        .Field("rb", &C::rb)
        .Field("_character", &C::_character)
        .Field("ASource", &C::ASource)
        .Field("jumpSounds", &C::jumpSounds)
        .Field("kickDust", &C::kickDust)
        .Field("_shadow", &C::_shadow)
        .Field("thisPlayer", &C::thisPlayer)
        .Field("dieCam", &C::dieCam)
        .Field("upCam", &C::upCam)
        .Field("lookLeftCam", &C::lookLeftCam)
        .Field("jumpCamera", &C::jumpCamera)
        .Field("weapon", &C::weapon)
        .Field("playerFireArm", &C::playerFireArm)
        .Field("tweenPlayer", &C::tweenPlayer)
        .Field("_getBigTLp", &C::_getBigTLp)
        .Field("bigCamFar", &C::bigCamFar)
        .Field("playerToHide", &C::playerToHide)
        .Field("timelines", &C::timelines)
        .Field("sTalks", &C::sTalks)
        .Op("WalkLeft", &C::WalkLeft)
        .Op("WalkRight", &C::WalkRight)
        .Op("StopWalkLeft", &C::StopWalkLeft)
        .Op("StopWalkRight", &C::StopWalkRight)
        .Op("Crouch", &C::Crouch)
        .Op("StopCrouch", &C::StopCrouch)
        .Op("LookUp", &C::LookUp)
        .Op("LookDown", &C::LookDown)
        .Op("PlayerDash", &C::PlayerDash)
        .Op("StopPlayerDash", &C::StopPlayerDash)
        .Op("Jump", &C::Jump)
        .Op("StopJump", &C::StopJump)
        .Op("DoubleJump", &C::DoubleJump)
        .Op("MakePlayerBig", &C::MakePlayerBig)
        .Op("GoBack", &C::GoBack)
        .Op("FirePowerUp", &C::FirePowerUp)
        .Op("FirePowerDown", &C::FirePowerDown)
        .Op("PowerUpCoolDown", &C::PowerUpCoolDown)
        .Op("PlayerWasHit", &C::PlayerWasHit)
        .Op("PauseForHit", &C::PauseForHit)
        .Op("ThrowPlayer", &C::ThrowPlayer)
        .Op("TerminatePlayer", &C::TerminatePlayer)
        .Op("In1secTerminatePlayer", &C::In1secTerminatePlayer)
        .Op("HidePlayer", &C::HidePlayer)
        .Op("PlayATimeline", &C::PlayATimeline)
        .Op("PlayShTalks", &C::PlayShTalks);
}

void RegisterSpawning(zs::Registry& r) {
    // The selected number and the last seat or exit point are not registered as fields, because
    // they are running state: the first is reset by Start and the second is filled by the two
    // lookup operations. DriverPL has an empty body, so calling it has no effect.
    r.Add<PlayerManager>("PlayerManager")
        .Field("player", &PlayerManager::player)
        .Field("playerForSurvival", &PlayerManager::playerForSurvival)
        .Op("PickThisPlayer", &PlayerManager::PickThisPlayer)
        .Op("LoadSelectedPlayer", &PlayerManager::LoadSelectedPlayer)
        .Op("LoadSurvPlayer", &PlayerManager::LoadSurvPlayer)
        .Op("FindPlayerTransform", &PlayerManager::FindPlayerTransform)
        .Op("FindDriverTransform", &PlayerManager::FindDriverTransform)
        .Op("ThrowPlayerFromCar", &PlayerManager::ThrowPlayerFromCar)
        .Op("GetDriverNow", &PlayerManager::GetDriverNow)
        .Op("DriverPL", &PlayerManager::DriverPL);
    // Seating a new driver works through the registered spawner, so this operation does nothing
    // while there is none.
    r.Add<DriverPlayer>("DriverPlayer").Op("GetANewDriver", &DriverPlayer::GetANewDriver);
    // This type and the next have neither fields nor operations: their whole work happens in
    // Start, so placing one in a scene is enough to remove the live hero.
    r.Add<DestroyExtraPlayer>("DestroyExtraPlayer");
    r.Add<DesTroyPlayerForTruckFight>("DesTroyPlayerForTruckFight");
    r.Add<FindPlayuerAtGmgr>("FindPlayuerAtGmgr");
    // The target found is kept in PlayerTarg, which is not registered; it stays empty until this
    // operation runs.
    r.Add<FindPlayerTarget>("FindPlayerTarget")
        .Op("FindPlayerAndFollow", &FindPlayerTarget::FindPlayerAndFollow);
}

void RegisterPickups(zs::Registry& r) {
    // The flag that marks the pick-up as taken is left out here, and likewise for the big pick-up
    // below, so both begin untaken from their C++ defaults.
    r.Add<FirePower>("FirePower");
    r.Add<GetBigPowerUp>("GetBigPowerUp")
        .Field("collect", &GetBigPowerUp::collect)
        .Field("pauseDuration", &GetBigPowerUp::pauseDuration);
    r.Add<JumpPad>("JumpPad").Field("JumpSource", &JumpPad::JumpSource);
    // The binding is the sensor's only link to the zombie, which keeps this type free of any
    // dependency on a zombie class.
    r.Add<EnemyJump>("EnemyJump").Field("zControl", &EnemyJump::zControl);
    // These operations set the same hero flag as the button polling in Update, so a sequence can
    // hold or release the facing without a press; a later press or release overrides it.
    r.Add<ShootButtonStrafeAnim>("ShootButtonStrafeAnim")
        .Op("TurnIsShootingOn", &ShootButtonStrafeAnim::TurnIsShootingOn)
        .Op("TurnIsShootingOff", &ShootButtonStrafeAnim::TurnIsShootingOff);
    r.Add<ControlPLControls>("ControlPLControls")
        .Op("TakeOutPlayerControls", &ControlPLControls::TakeOutPlayerControls)
        .Op("GiveTheControlsBack", &ControlPLControls::GiveTheControlsBack);
    // Only the full group is registered. The list of buttons that may be toggled is built from it
    // in Start, and EnableButtons can also be called to end a lock before its half second is over.
    r.Add<UIButtonHandlers>("UIButtonHandlers")
        .Field("buttons", &UIButtonHandlers::buttons)
        .Op("EnableButtons", &UIButtonHandlers::EnableButtons);
}

void RegisterFirearm(zs::Registry& r) {
    r.Add<WeaponControls>("WeaponControls")
        .Field("character", &WeaponControls::character)
        .Field("FireButton", &WeaponControls::FireButton)
        .Field("ReloadButton", &WeaponControls::ReloadButton);
    // The button flags, the cycle flag and the time of the last shot are left out because they
    // change during play. Fire is the only operation; the routines behind it are not reachable by
    // name.
    r.Add<FirearmFire>("FirearmFire")
        .Field("firearm", &FirearmFire::firearm)
        .Field("Slide", &FirearmFire::Slide)
        .Field("ArmR", &FirearmFire::ArmR)
        .Field("Shell", &FirearmFire::Shell)
        .Field("ShootSource", &FirearmFire::ShootSource)
        .Op("Fire", &FirearmFire::Fire);
    r.Add<FirearmReload>("FirearmReload")
        .Field("firearm", &FirearmReload::firearm)
        .Field("AudioSource", &FirearmReload::AudioSource);
    // The body reference and the kill wall layer are private running state and therefore not
    // registered.
    r.Add<Projectile>("Projectile")
        .Field("impactClip", &Projectile::impactClip)
        .Field("visual", &Projectile::visual);
    // Only the lifetime is registered; without a value for it the default of 1.5 stays. The
    // direction is not a field here.
    r.Add<Shell>("Shell").Field("Lifetime", &Shell::Lifetime);
}
}  // namespace

// The single entry point for the helpers above, which are local to this source file. A new hero
// component has to be added to one of them, or it cannot be created by its registered name.
void RegisterPlayerTypes(zs::Registry& r) {
    RegisterController(r);
    RegisterSpawning(r);
    RegisterPickups(r);
    RegisterFirearm(r);
}

void AddHeroEndFields(zs::Engine&, zs::TraceFields& end) {
    VQCharacterController* hero = VQCharacterController::instance.get();
    // Without a hero there is no position to report, so x and y are left out and a reader must not
    // expect them.
    if (!hero) {
        end.Set("hero", zs::TraceFields{{"alive", false}});
        return;
    }
    // Rounds to three decimals so that tiny float differences do not show in the trace. The value
    // is widened to double before scaling: 1.23456 becomes 1234.56, then 1235, then 1.235. Halves
    // round away from zero.
    auto round3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    const zs::Vec2 p = hero->transform().position();
    // A hero that is dead but still in the scene keeps its position here and reports alive as
    // false.
    end.Set("hero", zs::TraceFields{{"x", round3(p.x)}, {"y", round3(p.y)}, {"alive", !hero->isDead}});
}

}  // namespace game
