#pragma once
// The rewarded video: starts the platform's ad service, loads the video on request, shows it as
// soon as it has loaded, and calls the requester back only when it was watched to the end.
// Failures are silent: no callback, no message, no retry.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/ads/AdService.h"

namespace game {

class AdManager : public zs::ComponentT<AdManager>, public zs::AdListener {
  public:
    static zs::Ref<AdManager> Instance;
    static constexpr const char* kRewardedPlacement = "Rewarded_Android";

    AdManager() = default;
    /// A copy is a new listener with the authored settings; requests stay with the original.
    AdManager(const AdManager& o)
        : zs::ComponentT<AdManager>(o), androidGameId(o.androidGameId), testMode(o.testMode) {}

    /// Configured: the game's identifier at the ad service and its test mode.
    std::string androidGameId = "zstreet-local";
    bool testMode = true;
    std::string gameId;
    std::string rewardedVideoPlacementId;
    /// The callback of the last request; replaced by each new request and never cleared.
    std::function<void()> adCompletionCallback;

    void Awake() override;
    void OnDestroy() override;

    void InitializeAds();
    /// Stores `callback` and asks for the video; `callback` runs once per video watched to the end.
    void ShowRewardedAd(std::function<void()> callback);

    void OnAdLoaded(const std::string& placementId) override;
    void OnShowCompleted(const std::string& placementId, zs::AdShowCompletion state) override;

  private:
    zs::AdService* service_ = nullptr;
};

}  // namespace game
