// Content names of the rewarded-video components.
#include "game/GameTypes.h"
#include "game/ads/AdManager.h"
#include "game/ads/RewardedVideoPanel.h"
#include "platform/core/Registry.h"

namespace game {

// The strings are the names content uses, so they must match it.
void RegisterAdTypes(zs::Registry& r) {
    // gameId and rewardedVideoPlacementId are not offered because Awake overwrites both, from
    // androidGameId and kRewardedPlacement.
    r.Add<AdManager>("AdManager")
        .Field("androidGameId", &AdManager::androidGameId)
        .Field("testMode", &AdManager::testMode)
        .Op("InitializeAds", &AdManager::InitializeAds);
    // Showing, counting and hiding come through AdPresenter instead.
    r.Add<RewardedVideoPanel>("RewardedVideoPanel")
        .Field("screenName", &RewardedVideoPanel::screenName)
        .Field("countdownText", &RewardedVideoPanel::countdownText)
        .Op("Skip", &RewardedVideoPanel::Skip);
}

}  // namespace game
