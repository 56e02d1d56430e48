#pragma once
// The ledger of the coin balance and of the per-attempt kill and head-stomp counters, with their
// labels, the bonus count-up and the star-rating timeline of the completion screen.
#include <climits>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIManager.h"

namespace game {

/// a + b, held at the ends of the int range instead of wrapping: a balance near the top stays
/// there rather than turning negative (and being saved so).
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

/// Counters saturate: the balance, the level's coins, kills and stomps never wrap around.
class Coins : public zs::ComponentT<Coins> {
  public:
    static zs::Ref<Coins> coinsScript;
    /// Banked balance.
    static int coinCount;
    /// Coins picked up in the current level, not yet banked.
    static int levelCoinCount;
    static int zombieKillCount;
    static int headStompCount;

    zs::Ref<zs::Text> coinsDisplay, coinsDisplay2, coinsDisplay3, coinsDisplay4, coinsDisplay5;
    zs::Ref<zs::Text> zombieKillsDisplay, headStompsDisplay;
    zs::Ref<zs::Animator> greenAnimator;
    zs::Ref<zs::Animator> animator;
    zs::Ref<zs::PlayableDirector> playableDirector;
    /// Names of the rating timelines among the director's assets.
    std::string oneStarTimeline, twoStarTimeline, threeStarTimeline;
    zs::Ref<zs::GameObject> Star1, Star2, Star3;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AddCoins(int amount);
    void AddZombieKill();
    void AddHeadStomp();
    void ResetCounts();
    void CompleteLevel();
    void SaveCounts();
    void RewardCoins(int coinsBonus);
    void AddCoinsOverTime(int coinsBonus, float duration);
    void UpdateCoins(int totalCoins);
    void UpdateAllDisplays();
    void CoinsUpdateNow() { UpdateAllDisplays(); }
    void UpdateZombieKillsDisplay();
    void UpdateHeadStompsDisplay();
    void PlayTimeline(int starRating);
    void StopTimeline();

  private:
    zs::Routine CountUp(int coinsBonus, double duration);
};

}  // namespace game
