#pragma once
// Hero unlocking with coins or a rewarded trial. (Minimal: the trial relock at game start.)
#include <vector>

#include "platform/core/Component.h"

namespace game {

class UnlockManager : public zs::ComponentT<UnlockManager> {
  public:
    static zs::Ref<UnlockManager> Instance;

    int currentHeroNumber = 0;
    int currentCoinCost = 0;
    std::vector<int> temporarilyUnlockedHeroes;

    void Awake() override;
    void SetCurrentHeroDetails(int heroNumber, int coinCost) {
        currentHeroNumber = heroNumber;
        currentCoinCost = coinCost;
    }
    bool IsHeroTemporarilyUnlocked(int heroNumber) const;
    /// Ends a trial unlock of the current hero.
    void RelockAfterUse();
};

}  // namespace game
