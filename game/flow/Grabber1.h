#pragma once
// Timeline signal receiver on cutscene content: ends the cutscene, flashes, blacks out, shakes.
#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"

namespace game {

class Grabber1 : public zs::ComponentT<Grabber1> {
  public:
    zs::Ref<zs::ImpulseSource> screenShake2;

    /// EndGrab<N>Scene: the flow controller's EndGrabber<N>Scene.
    void EndGrabScene(int number);
    void LoadLevelAfterCut();
    void PlayWhiteFlash();
    void MakeShake2() {
        if (screenShake2) screenShake2->GenerateImpulse();
    }
    void TurnBlackOutON();
    void TurnOffBlackOut();
};

}  // namespace game
