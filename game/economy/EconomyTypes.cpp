// Content names of the coin ledger's components and of the coin pickups.
#include "game/GameTypes.h"
#include "game/economy/Coins.h"
#include "game/economy/CoinsToEarn.h"
#include "game/economy/GoldCoin.h"
#include "platform/core/Registry.h"

namespace game {

// Ties each string to a member: Field for data that content fills in, Op for a method that content
// calls by name. Content refers to the strings, so a member can be renamed freely while a changed
// string breaks the content that uses it.
void RegisterEconomyTypes(zs::Registry& r) {
    // The static counters are not bound, as they belong to the class and not to one component.
    // CoinsUpdateNow only calls UpdateAllDisplays, so both names do the same.
    r.Add<Coins>("Coins")
        .Field("coinsDisplay", &Coins::coinsDisplay)
        .Field("coinsDisplay2", &Coins::coinsDisplay2)
        .Field("coinsDisplay3", &Coins::coinsDisplay3)
        .Field("coinsDisplay4", &Coins::coinsDisplay4)
        .Field("coinsDisplay5", &Coins::coinsDisplay5)
        .Field("zombieKillsDisplay", &Coins::zombieKillsDisplay)
        .Field("headStompsDisplay", &Coins::headStompsDisplay)
        .Field("greenAnimator", &Coins::greenAnimator)
        .Field("animator", &Coins::animator)
        .Field("playableDirector", &Coins::playableDirector)
        .Field("oneStarTimeline", &Coins::oneStarTimeline)
        .Field("twoStarTimeline", &Coins::twoStarTimeline)
        .Field("threeStarTimeline", &Coins::threeStarTimeline)
        .Field("Star1", &Coins::Star1)
        .Field("Star2", &Coins::Star2)
        .Field("Star3", &Coins::Star3)
        .Op("AddCoins", &Coins::AddCoins)
        .Op("AddCoinsOverTime", &Coins::AddCoinsOverTime)
        .Op("AddZombieKill", &Coins::AddZombieKill)
        .Op("AddHeadStomp", &Coins::AddHeadStomp)
        .Op("ResetCounts", &Coins::ResetCounts)
        .Op("CompleteLevel", &Coins::CompleteLevel)
        .Op("SaveCounts", &Coins::SaveCounts)
        .Op("RewardCoins", &Coins::RewardCoins)
        .Op("UpdateCoins", &Coins::UpdateCoins)
        .Op("UpdateAllDisplays", &Coins::UpdateAllDisplays)
        .Op("CoinsUpdateNow", &Coins::CoinsUpdateNow)
        .Op("UpdateZombieKillsDisplay", &Coins::UpdateZombieKillsDisplay)
        .Op("UpdateHeadStompsDisplay", &Coins::UpdateHeadStompsDisplay)
        .Op("PlayTimeline", &Coins::PlayTimeline)
        .Op("StopTimeline", &Coins::StopTimeline);
    // Only the label is bound; OnEnable fills coinsBonus.
    r.Add<CoinsToEarn>("CoinsToEarn").Field("textCoinsToE", &CoinsToEarn::textCoinsToE);
    // dirX and dirY are not bound, since every OnEnable draws them anew.
    r.Add<GoldCoin>("GoldCoin").Field("rbG", &GoldCoin::rbG);
    // Calling SpawnCoins by name neither checks nor sets playerTouchedIt, so it can scatter coins
    // again.
    r.Add<CoinSpawner>("CoinSpawner")
        .Field("spawnPoints", &CoinSpawner::spawnPoints)
        .Op("SpawnCoins", &CoinSpawner::SpawnCoins);
}

}  // namespace game
