/*
 * Registers itself as the ad service's presenter and turns the service's show, update and hide
 * calls into a UI element and a countdown text.
 */
#include "game/ads/RewardedVideoPanel.h"

#include <cmath>

#include "game/UiCategory.h"
#include "platform/engine/Engine.h"

namespace game {

void RewardedVideoPanel::Awake() {
    service_ = engine().ads();
    if (service_) service_->SetPresenter(this);
}

void RewardedVideoPanel::OnDestroy() {
    if (service_) service_->SetPresenter(nullptr);
    service_ = nullptr;
}

void RewardedVideoPanel::Skip() {
    if (service_) service_->Skip();
}

void RewardedVideoPanel::ShowAd(const std::string& /*placementId*/, double seconds) {
    Count(seconds);
    engine().ui().Show(screenName, kUiCategory);
}

void RewardedVideoPanel::UpdateAd(double secondsLeft) { Count(secondsLeft); }

void RewardedVideoPanel::HideAd() { engine().ui().Hide(screenName, kUiCategory); }

void RewardedVideoPanel::Count(double secondsLeft) {
    if (!countdownText) return;
    // The small subtraction absorbs rounding noise: 3.0000000001 gives 3, not 4, while 2.4 still
    // gives 3. Negative times count as 0.
    const long long whole = static_cast<long long>(std::ceil(std::max(0.0, secondsLeft) - 1e-9));
    countdownText->text = std::to_string(whole);
}

}  // namespace game
