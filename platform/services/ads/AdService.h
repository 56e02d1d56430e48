#pragma once
// The rewarded-video ad service: initialise, load a placement, show it. Every call returns at
// once; the outcome reaches the listener later, on the main thread, inside DeliverDue at the start
// of a frame (Engine::SetAds makes the engine call it), never inside the call that asked for it.
#include <string>
#include <string_view>

namespace zs {

/// How a shown video ended.
enum class AdShowCompletion { Completed, Skipped, Unknown };

/// What an ad service tells the game. Every notification has a default that ignores it.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(std::string_view /*message*/) {}
    virtual void OnAdLoaded(const std::string& /*placementId*/) {}
    virtual void OnAdLoadFailed(const std::string& /*placementId*/, std::string_view /*message*/) {}
    virtual void OnShowStarted(const std::string& /*placementId*/) {}
    virtual void OnShowClicked(const std::string& /*placementId*/) {}
    virtual void OnShowCompleted(const std::string& /*placementId*/, AdShowCompletion /*state*/) {}
    virtual void OnShowFailed(const std::string& /*placementId*/, std::string_view /*message*/) {}
};

/// Draws a video for a service that shows its ad through the game's own screen (the local
/// backend). The presenter asks the service to skip through AdService::Skip.
class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    virtual void ShowAd(const std::string& placementId, double seconds) = 0;
    /// Once a frame while the video plays.
    virtual void UpdateAd(double secondsLeft) = 0;
    virtual void HideAd() = 0;
};

class AdService {
  public:
    virtual ~AdService() = default;
    /// Main thread only, like every call below. `listener` must stay alive until Forget.
    virtual void Initialize(const std::string& gameId, bool testMode, AdListener* listener) = 0;
    virtual void Load(const std::string& placementId, AdListener* listener) = 0;
    virtual void Show(const std::string& placementId, AdListener* listener) = 0;
    /// No notification reaches `listener` after this (call it before the listener goes away).
    virtual void Forget(AdListener* listener) = 0;
    /// Main thread, first thing in frame `frame` (1-based): delivers every notification due.
    virtual void DeliverDue(long long frame) = 0;

    /// For services that draw through the game: the game's presenter, or null. Others ignore it.
    virtual void SetPresenter(AdPresenter* /*presenter*/) {}
    /// The player's skip control while the game's presenter shows a video; others ignore it.
    virtual void Skip() {}
};

}  // namespace zs
