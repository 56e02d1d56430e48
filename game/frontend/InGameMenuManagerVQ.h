#pragma once
// The in-game screen's touch controls for the hero (right, left, up, crouch, jump, shoot), the one
// switch that scripted moments use to take them away and give them back.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class InGameMenuManagerVQ : public zs::ComponentT<InGameMenuManagerVQ> {
  public:
    /// The live instance, set each time it is enabled.
    static zs::Ref<InGameMenuManagerVQ> inGameMenuManagerVQ;

    zs::Ref<zs::GameObject> rButton, lButton, upButton, crouchButton, jButton, shootButton;

    /// Shows all six and registers.
    void OnEnable() override;
    /// Stops the hero walking, then hides all six.
    void TakeControls();
    /// Hides all six; the hero keeps walking.
    void TakeControlsForCarGo();
    void GiveControls();
    /// Shows all but jump, which keeps its state.
    void GiveControlsForDrBy();
    /// Shows shoot; the others keep their state.
    void GiveShootOnly();
};

/// The mute button: silences every sound (the listener volume) and back. Not stored: every start
/// is unmuted.
class AudioManagerMute : public zs::ComponentT<AudioManagerMute> {
  public:
    /// Icon names for the two states, shown by the Icon on (or under) `muteButtonImage`.
    std::string muteSprite = "speakerOff";
    std::string unmuteSprite = "speaker";
    zs::Ref<zs::GameObject> muteButtonImage;
    bool isMuted = false;

    void Start() override { UpdateMuteButtonImage(); }
    void ToggleMute();
    void UpdateMuteButtonImage();
};

/// Enlarges UI on tablet-shaped screens: near 4:3, or one of the listed tablet resolutions.
class AspectRatioScaler : public zs::ComponentT<AspectRatioScaler> {
  public:
    zs::Vec2 scaleFor4By3{1.2f, 1.2f};
    zs::Vec2 defaultScale{1, 1};

    /// Whether a screen of w x h pixels counts as tablet-shaped.
    static bool IsTabletShape(int w, int h);

    void Start() override { AdjustScale(); }
    void Update() override { AdjustScale(); }
    void AdjustScale();
};

}  // namespace game
