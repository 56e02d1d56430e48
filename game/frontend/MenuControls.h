#pragma once
// The small components of the front end's single controls and of the whole application: the rate
// prompt, the information pages, quitting, the frame-rate target and back key, the no-connection
// panel, the immersive full screen, and a control that shows or hides a screen by name.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

/// The rate prompt of the level-complete screen.
class RateMyGame : public zs::ComponentT<RateMyGame> {
  public:
    zs::Ref<zs::GameObject> rateBttn, laterButton;
    /// The prompt itself, closed by either control (may be absent).
    zs::Ref<zs::GameObject> promptPanel;
    /// The game's page in the store; empty: the run's store address.
    std::string androidUrl;

    /// Opens the store page and remembers that the player rated (the prompt is not offered again).
    void RateGame();
    /// Closes the prompt without rating.
    void RateLater();
};

/// The privacy-policy and terms pages, for controls on any screen.
class PrivacyPolicyHere : public zs::ComponentT<PrivacyPolicyHere> {
  public:
    void OpenPrivacyPolicy();
    void OpenTerms();
};

class CloseAppNow : public zs::ComponentT<CloseAppNow> {
  public:
    void CloseKerbfall();
};

/// One per application: the frame-rate target, and the back key quits from any screen.
class ApplicationSet : public zs::ComponentT<ApplicationSet> {
  public:
    static constexpr int kTargetFrameRate = 120;
    /// The virtual button of the back key (the desktop binds Escape to it).
    static constexpr const char* kBackButton = "Back";

    void Awake() override;
    void Update() override;
};

/// The no-connection panel.
class InternetCheck : public zs::ComponentT<InternetCheck> {
  public:
    static zs::Ref<InternetCheck> instance;
    zs::Ref<zs::GameObject> noInternetPanel;

    void Start() override;
    void CheckInternetManually();
};

/// Keeps the system bars hidden: sets the window's system UI flags once before the first frame and
/// every second after, OR-ing in hide-navigation, full-screen and immersive-sticky so that the
/// bars stay away after the player swipes them in and flags set by others stay set.
class ImmersiveMode : public zs::ComponentT<ImmersiveMode> {
  public:
    static constexpr int kHideNavigation = 0x2;
    static constexpr int kFullscreen = 0x4;
    static constexpr int kImmersiveSticky = 0x1000;
    static constexpr int kImmersiveFlags = kHideNavigation | kFullscreen | kImmersiveSticky;  // 0x1006

    /// The flags to write back over `current`.
    static constexpr int ImmersiveFlags(int current) { return current | kImmersiveFlags; }

    void Start() override;
    void EnableImmersiveMode();
};

/// Shows or hides a screen (a UI element of the game's category) by its name, for controls whose
/// screen belongs to another part of the game.
class ScreenSwitch : public zs::ComponentT<ScreenSwitch> {
  public:
    std::string screenName;
    void Show();
    void Hide();
};

}  // namespace game
