#pragma once
// The fire power-up's changes of the hero's firearm, and their undo.
#include "platform/rig/Firearm.h"

namespace game {

/// Assault rifle upgrade: 850 rounds per minute, magazine 65, muzzle velocity 80.
inline void ChangeFireRateforAk(zs::Firearm& f) {
    f.Params.FireRateInMinute = 850;
    f.Params.MagazineCapacity = 65;
    f.Params.MuzzleVelocity = 80;
}
/// Assault rifle undo: 400 rounds per minute, magazine 40, muzzle velocity 60.
inline void ChangeFireRateBackForAK(zs::Firearm& f) {
    f.Params.FireRateInMinute = 400;
    f.Params.MagazineCapacity = 40;
    f.Params.MuzzleVelocity = 60;
}
/// Shotgun upgrade: the next shell loads itself.
inline void ChangeShotgunToAutoFire(zs::Firearm& f) { f.Params.AutomaticLoad = true; }
inline void ChangeShotgunNoAutoFire(zs::Firearm& f) { f.Params.AutomaticLoad = false; }

}  // namespace game
