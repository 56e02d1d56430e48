/*
 * Drives one rewarded video at a time from request to reward: ShowRewardedAd stores the callback
 * and loads, OnAdLoaded shows, OnShowCompleted runs the callback. Awake must have set service_
 * first, since a request without a service ends silently.
 */
#include "game/ads/AdManager.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<AdManager> AdManager::Instance;

void AdManager::Awake() {
    if (Instance) {
        // A duplicate leaves before InitializeAds, so its service_ stays null and its OnDestroy
        // makes no Forget call.
        zs::Destroy(gameObject());
        return;
    }
    Instance = this;
    gameId = androidGameId;
    rewardedVideoPlacementId = kRewardedPlacement;
    InitializeAds();
}

void AdManager::OnDestroy() {
    // Must come before service_ is cleared.
    if (service_) service_->Forget(this);
    service_ = nullptr;
}

void AdManager::InitializeAds() {
    service_ = engine().ads();
    if (service_) service_->Initialize(gameId, testMode, this);
}

void AdManager::ShowRewardedAd(std::function<void()> callback) {
    adCompletionCallback = std::move(callback);
    if (service_) service_->Load(rewardedVideoPlacementId, this);
}

void AdManager::OnAdLoaded(const std::string& placementId) {
    if (placementId == rewardedVideoPlacementId && service_) service_->Show(placementId, this);
}

void AdManager::OnShowCompleted(const std::string& placementId, zs::AdShowCompletion state) {
    if (placementId != rewardedVideoPlacementId || state != zs::AdShowCompletion::Completed) return;
    // A copy: the callback may start a new request, which replaces the stored one.
    if (auto callback = adCompletionCallback) callback();
}

}  // namespace game
