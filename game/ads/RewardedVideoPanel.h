#pragma once
// The full-screen "rewarded video" panel of the local ad service: the service shows it while a
// video plays, counts down on it and hides it at the end; its skip control ends the video early
// (and so earns nothing). Lives on an object that is always active, so that it is the service's
// presenter from the start.
#include <string>

#include "platform/core/Component.h"
#include "platform/services/ads/AdService.h"
#include "platform/ui/UIManager.h"

namespace game {

class RewardedVideoPanel : public zs::ComponentT<RewardedVideoPanel>, public zs::AdPresenter {
  public:
    RewardedVideoPanel() = default;
    RewardedVideoPanel(const RewardedVideoPanel& o)
        : zs::ComponentT<RewardedVideoPanel>(o), screenName(o.screenName), countdownText(o.countdownText) {}

    /// The UI element of the panel (the game's category).
    std::string screenName = "RewardedVideo";
    /// Shows the seconds left, rounded up.
    zs::Ref<zs::Text> countdownText;

    void Awake() override;
    void OnDestroy() override;

    /// The skip control.
    void Skip();

    void ShowAd(const std::string& placementId, double seconds) override;
    void UpdateAd(double secondsLeft) override;
    void HideAd() override;

  private:
    void Count(double secondsLeft);
    zs::AdService* service_ = nullptr;
};

}  // namespace game
