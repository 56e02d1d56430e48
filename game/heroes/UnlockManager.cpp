#include "game/heroes/UnlockManager.h"

#include "game/ads/AdManager.h"
#include "game/economy/Coins.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/SelectACharacter.h"
#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<UnlockManager> UnlockManager::Instance;

void UnlockManager::Awake() {
    if (Instance) {
        zs::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UnlockManager::AttemptUnlock() {
    if (Coins::coinCount < currentCoinCost) return;  // too few coins: nothing changes
    if (CharacterManager::Instance) CharacterManager::Instance->ShowConfirmPanel();
}

bool UnlockManager::ConfirmPurchase(int heroNumber, int coinCost) {
    if (Coins::coinCount < coinCost) return false;
    Coins::coinCount -= coinCost;
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt("CCount", Coins::coinCount);
    prefs.SetInt(prefkeys::Hero(heroNumber), 1);
    // Bought for good: a trial it may still hold must not lock it again at the next game start.
    temporarilyUnlockedHeroes.erase(heroNumber);
    // A flush that fails keeps both values in memory for the next one and is reported by the
    // store itself; the purchase stands.
    prefs.Save();
    if (Coins::coinsScript) Coins::coinsScript->UpdateAllDisplays();
    return true;
}

void UnlockManager::WatchAdToTryWrapper() {
    zs::Ref<UnlockManager> self(this);
    WatchAdToTry(currentHeroNumber, currentCoinCost, [self](bool success) {
        if (self) self->OnAdWatched(success);
    });
}

void UnlockManager::WatchAdToTry(int heroNumber, int coinCost, std::function<void(bool)> callback) {
    SetCurrentHeroDetails(heroNumber, coinCost);
    if (!AdManager::Instance) return;  // no video, no trial
    AdManager::Instance->ShowRewardedAd([callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

void UnlockManager::OnAdWatched(bool success) {
    if (!success) return;
    temporarilyUnlockedHeroes.insert(currentHeroNumber);
    if (CharacterManager::Instance)
        if (SelectACharacter* slot = CharacterManager::Instance->GetCharacter(currentHeroNumber))
            slot->ConfirmUnlock();
}

bool UnlockManager::IsHeroTemporarilyUnlocked(int heroNumber) const {
    return temporarilyUnlockedHeroes.count(heroNumber) > 0;
}

void UnlockManager::RelockAfterUse() {
    if (!temporarilyUnlockedHeroes.erase(currentHeroNumber)) return;
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt(prefkeys::Hero(currentHeroNumber), 0);
    prefs.Save();
    if (CharacterManager::Instance)
        if (SelectACharacter* slot = CharacterManager::Instance->GetCharacter(currentHeroNumber))
            slot->ShowCostText();
}

}  // namespace game
