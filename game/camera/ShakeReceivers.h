#pragma once
// Small receivers whose operations authored timelines and animation events call: shakes through
// the shake manager or an impulse of their own, full-screen flashes and splats, and the control,
// hero and music hooks of scripted scenes.
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"

namespace game {

class Shakes : public zs::ComponentT<Shakes> {
  public:
    void MakeShake1();
    void MakeShake2();
    void MakeShake3();
    void PlayWhiteFlash();
    void ShowZSplat();
    void ShowZSplat2();
};

class GameShake : public zs::ComponentT<GameShake> {
  public:
    void GameShake1();
    void GameShake2();
    void GameShake3();
};

class CallShakes : public zs::ComponentT<CallShakes> {
  public:
    zs::Ref<zs::ImpulseSource> StrongShake;
    void CreateStrongShake();
    void CreateShakeWithFlash();
};

class RedFlash : public zs::ComponentT<RedFlash> {
  public:
    void PlayRedFlash();
};

class ShakesBrain : public zs::ComponentT<ShakesBrain> {
  public:
    zs::Ref<zs::ImpulseSource> screenShake1, screenShake2, screenShake3, screenShake4;

    void Shake1() { Fire(screenShake1); }
    void Shake2() { Fire(screenShake2); }
    void Shake3() { Fire(screenShake3); }
    void ShootShake() { Fire(screenShake4); }
    void TakePlayersControls();
    void GiveControlsBack();
    void GiveDrByControl();
    void GiveShootDrCntrlOnly();
    void DestroyPlayer();
    void FindNewPlayers();
    void StopMusic();

  private:
    static void Fire(const zs::Ref<zs::ImpulseSource>& s) {
        if (s) s->GenerateImpulse();
    }
};

/// Calls an operation of the in-game menu (its controls), when one is live.
void InGameMenu(const char* op);

}  // namespace game
