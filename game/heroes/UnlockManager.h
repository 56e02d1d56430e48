#pragma once
// The unlock rules: buying a hero with coins, trying a locked hero for one game after a rewarded
// video watched to the end, and locking a tried hero again at the next game start.
#include <functional>
#include <set>

#include "platform/core/Component.h"

namespace game {

class UnlockManager : public zs::ComponentT<UnlockManager> {
  public:
    static zs::Ref<UnlockManager> Instance;

    int currentHeroNumber = 0;
    int currentCoinCost = 0;
    /// Heroes holding a trial unlock, in memory only.
    std::set<int> temporarilyUnlockedHeroes;

    void Awake() override;
    void SetCurrentHeroDetails(int heroNumber, int coinCost) {
        currentHeroNumber = heroNumber;
        currentCoinCost = coinCost;
    }
    /// Shows the roster's confirmation panel when the balance covers the current cost.
    void AttemptUnlock();
    /// Spends the coins and unlocks the hero for good; false when the balance is short.
    bool ConfirmPurchase(int heroNumber, int coinCost);
    void WatchAdToTryWrapper();
    /// Asks for a rewarded video; `callback(true)` runs when it was watched to the end.
    void WatchAdToTry(int heroNumber, int coinCost, std::function<void(bool)> callback);
    void OnAdWatched(bool success);
    bool IsHeroTemporarilyUnlocked(int heroNumber) const;
    /// Ends a trial unlock of the current hero: its key goes back to 0 and its price shows again.
    void RelockAfterUse();
};

}  // namespace game
