#pragma once
// The hero's shooting, on the rig's firearm: the fire decision every frame, the fire routine
// (rate of fire, magazine, recoil), the projectiles taken from the bullet pool, and the bolt, drum
// or lamp cycle that readies the next shot. Also the reload of the magazine.
#include <limits>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/rig/Character.h"
#include "platform/rig/Firearm.h"

namespace game {

class CameraShakeManager;
class GameManager;
class ObjectPoolBullet;
class ObjectPoolDracoShell;
class ObjectPoolShotgunShell;
class FirearmReload;

class FirearmFire : public zs::ComponentT<FirearmFire> {
  public:
    /// The weapon; absent means the one on this object.
    zs::Ref<zs::Firearm> firearm;
    zs::Ref<zs::GameObject> Slide;
    zs::Ref<zs::GameObject> ArmR;
    /// The shell ejection point.
    zs::Ref<zs::GameObject> Shell;
    /// The muzzle flash copy kept under the muzzle.
    zs::Ref<zs::GameObject> FireMuzzle;
    /// Plays the shots; absent means the audio source on this object.
    zs::Ref<zs::AudioSource> ShootSource;

    // Input, written every frame by WeaponControls.
    bool FireButtonDown = false;
    bool FireButtonPressed = false;
    bool FireButtonUp = false;

    /// A shot is still cycling; no new shot may start.
    bool _fire = false;
    /// Game time of the last shot; long ago before the first.
    double _fireTime = -1e9;

    void Start() override;
    /// The fire decision comes after the frame's routines, so that a cycle ending in this frame
    /// lets the next shot go in this frame, not one later.
    void LateUpdate() override;
    /// A ready weapon going inactive must not stay locked in a cycle that can no longer finish.
    void OnDisable() override { _fire = false; }

    /// Starts the fire routine (it ends at once when the weapon is not ready to shoot).
    void Fire();
    void CreateBullet();
    void CreateShell();
    void CreateShotgunShell();
    void FireMuzzlePlay();
    /// true: the figure's "Angry" expression; false: "Default".
    void SetAngryFace(bool angry);

    zs::Routine FireRoutine();
    zs::Routine ShellOut(double start);
    zs::Routine RotateRevolverDrum();
    zs::Routine BlinkLamp();
    zs::Routine AnimateOffset(zs::Ref<zs::GameObject> target, zs::Vec2 offset, zs::Vec2 start,
                              double duration, bool reset);

    zs::Firearm* weapon() const;
    zs::Character* character() const;
    /// Seconds between two shots at the current rate of fire (infinite when the rate is 0).
    double ShotInterval() const;

  private:
    bool ReadyToShoot() const;
    FirearmReload* Reloader() const;
    ObjectPoolBullet* BulletPool();
    ObjectPoolDracoShell* RifleShellPool();
    ObjectPoolShotgunShell* ShotgunShellPool();
    void SetFinger(bool pulled);
    /// The muzzle's barrel direction and normal from its rotation alone; the facing sign mirrors them.
    void MuzzleAxes(zs::Vec2& right, zs::Vec2& up) const;

    zs::Ref<GameManager> gameManager_;
    zs::Ref<CameraShakeManager> shakeManager_;
    zs::Ref<ObjectPoolBullet> bulletPool_;
    zs::Ref<ObjectPoolDracoShell> rifleShells_;
    zs::Ref<ObjectPoolShotgunShell> shotgunShells_;
};

class FirearmReload : public zs::ComponentT<FirearmReload> {
  public:
    zs::Ref<zs::Firearm> firearm;
    zs::Ref<zs::AudioSource> AudioSource;
    bool ReloadButtonDown = false;
    bool Reloading = false;

    void Update() override;
    /// The routine's end would clear the flag; a deactivated weapon ends it early.
    void OnDisable() override { Reloading = false; }
    zs::Routine Reload();

    zs::Firearm* weapon() const;
};

}  // namespace game
