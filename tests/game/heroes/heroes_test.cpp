// The hero roster on the hero selection screen: free heroes, coin unlocks, trial unlocks after a
// rewarded video (a fake ad service the test drives), the go-on debounce, diamond expressions and
// the page memory; and the rewarded-video manager itself, over the fake and the local service.
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdManager.h"
#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/frontend/menu_fixture.h"
#include "game/heroes/ButtonParticleController.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/MenuEffects.h"
#include "game/heroes/PlayerSelectEffects.h"
#include "game/heroes/PlayerSelectionImage.h"
#include "game/heroes/SelectACharacter.h"
#include "game/heroes/UnlockManager.h"
#include "game/player/PlayerManager.h"
#include "game/pools/PlEffectPool.h"
#include "platform/content/Assets.h"
#include "platform/services/ads/AdService.h"
#include "platform/services/ads/LocalAdService.h"

namespace game::test {
namespace {

// The placement that the ad manager asks for. The fake sends its notifications under this name,
// and a completion under another name must be ignored.
constexpr const char* kPlacement = "Rewarded_Android";

/// An ad service whose every notification the test sends, on the main thread, when it chooses.
class FakeAds : public zs::AdService {
  public:
    // Both Initialize and Load remember the listener, so the test can send notifications before
    // any load was requested.
    void Initialize(const std::string&, bool, zs::AdListener* l) override { listener = l; }
    void Load(const std::string& placement, zs::AdListener* l) override {
        listener = l;
        loads.push_back(placement);
    }
    // Only records the request. The video "plays" until the test calls Finished.
    void Show(const std::string& placement, zs::AdListener*) override { shows.push_back(placement); }
    void Forget(zs::AdListener* l) override {
        // Another listener signing off must not cut the connection to the current one.
        if (listener == l) listener = nullptr;
    }
    void DeliverDue(long long) override {}

    // Needs a listener, so the ad manager has to have started before a test calls this or
    // Finished.
    void Loaded() { listener->OnAdLoaded(kPlacement); }
    void Finished(zs::AdShowCompletion state) { listener->OnShowCompleted(kPlacement, state); }
    /// The whole of a video watched to its end.
    void WatchToTheEnd() {
        // The order matters: the manager answers the loaded notification by showing the video, and
        // only then can the video complete.
        Loaded();
        Finished(zs::AdShowCompletion::Completed);
    }

    zs::AdListener* listener = nullptr;
    std::vector<std::string> loads, shows;
};

class Heroes : public MenuTest {
  protected:
    // The fake is set before the scene is built, so the ad manager finds it when it starts.
    Heroes() { eng().SetAds(&ads); }
    // The engine goes first: its ad manager speaks to the service until it is destroyed.
    ~Heroes() override {
        // Members of a derived class are destroyed before those of its base. Without this
        // destructor the fake would be gone while the engine was still alive. Detaching the
        // listener first keeps the teardown from reporting events to the test.
        engine_->trace().SetListener(nullptr);
        engine_.reset();
    }

    /// The hero selection open on an accepted store holding `coins`.
    void Open(int coins = 0) {
        // Written before the boot, so that the coin count is loaded from the store like a
        // returning player's.
        eng().prefs().SetInt("CCount", coins);
        ToHeroSelection();
    }
    /// Shows the page holding hero `n` (its slot starts with the page).
    void Page(int page) {
        Click("HeroPage" + std::to_string(page));
        eng().Step();
    }
    // GetCharacter returns null for a number without a hero, and the result is used unchecked
    // here.
    SelectACharacter& Slot(int n) { return *CharacterManager::Instance->GetCharacter(n); }
    // A result of -1 means that the key was never written, which differs from a stored 0.
    int Stored(const std::string& key) { return eng().prefs().GetInt(key, -1); }
    bool CostShown(int n) { return Slot(n).buttonCostText->gameObject().activeSelf(); }

    FakeAds ads;
};

// Free heroes are stored as 1 once their slot has started, while locked ones leave no key at all.
// Hero 7 would still read -1 if its page were not opened.
TEST_F(Heroes, OnAnEmptyStoreOnlyTheFreeHeroesAreUnlocked) {
    Open();
    Page(2);  // hero 7 is on the second page
    for (int n = 0; n <= 28; ++n)
        EXPECT_EQ(Stored("Hero" + std::to_string(n)), n == 0 || n == 7 ? 1 : -1) << n;
    EXPECT_FALSE(CostShown(0));
    EXPECT_FALSE(CostShown(7));
    EXPECT_TRUE(CostShown(8));
    EXPECT_EQ(Slot(8).buttonCostText->text, std::to_string(Slot(8).coinCost));
    EXPECT_FALSE(eng().prefs().dirty());
}

TEST_F(Heroes, TheRosterHoldsTwentyNineHeroesWithRisingCosts) {
    Open();
    int last = 0;
    for (int n = 0; n <= 28; ++n) {
        SelectACharacter* slot = CharacterManager::Instance->GetCharacter(n);
        ASSERT_NE(slot, nullptr) << n;
        EXPECT_EQ(slot->heroNumber, n);
        if (n == 0 || n == 7) {
            EXPECT_EQ(slot->coinCost, 0);
        } else {
            // The costs rise in two separate runs, heroes 1 to 6 and heroes 8 to 28. At hero 8 the
            // comparison starts again from 0, so it may cost less than hero 6.
            EXPECT_GT(slot->coinCost, n == 8 ? 0 : last) << n;
            last = slot->coinCost;
        }
        EXPECT_NE(eng().assets().FindTemplate("Hero " + std::to_string(n)), nullptr) << n;
    }
    EXPECT_EQ(CharacterManager::Instance->GetCharacter(29), nullptr);
}

struct UnlockCase {
    const char* what;
    int coins;
    bool expectUnlocked;
};

// With 150 coins the purchase panel opens and confirming leaves 0. With 149 the panel stays shut,
// and neither the coins nor the store change.
TEST_F(Heroes, ACoinUnlockNeedsTheWholeCost) {
    const UnlockCase cases[] = {{"exactly the cost", 150, true}, {"one coin short", 149, false}};
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Fresh() replaces the engine, so the fake has to be attached to the new one before the
        // scene is built.
        eng().SetAds(&ads);
        Open(c.coins);
        ASSERT_EQ(Slot(1).coinCost, 150);
        Click("HeroSlot1");
        EXPECT_TRUE(Active("UnlockHeroButton"));
        EXPECT_FALSE(Active("GoOnButton"));
        Click("UnlockHeroButton");
        EXPECT_EQ(Active("PurchasePanel"), c.expectUnlocked);
        if (c.expectUnlocked) Click("ConfirmPurchaseButton");
        EXPECT_EQ(Stored("Hero1"), c.expectUnlocked ? 1 : -1);
        EXPECT_EQ(Coins::coinCount, c.expectUnlocked ? 0 : c.coins);
        EXPECT_EQ(Stored("CCount"), c.expectUnlocked ? 0 : c.coins);
        EXPECT_EQ(Active("GoOnButton"), c.expectUnlocked);
        EXPECT_EQ(CostShown(1), !c.expectUnlocked);
        EXPECT_FALSE(eng().prefs().dirty());
        eng().SetAds(nullptr);
    }
}

TEST_F(Heroes, TappingALockedHeroPicksItAtOnceButGoOnKeepsTheConfirmedOne) {
    Open();
    Click("HeroSlot0");
    EXPECT_EQ(SelectACharacter::confirmedHeroNumber, 0);
    Click("HeroSlot3");
    // A tap changes the current hero even when that hero is locked, but only an unlocked or lent
    // hero becomes the confirmed one. The two numbers therefore differ here until go-on is
    // pressed.
    EXPECT_EQ(PlayerManager::playerNumber, 3);
    EXPECT_EQ(SelectACharacter::confirmedHeroNumber, 0);
    // Hero 0's go-on control is still the one to press: the confirmed hero goes on.
    Click("HeroSlot0");
    Click("GoOnButton");
    EXPECT_EQ(PlayerManager::playerNumber, 0);
    EXPECT_TRUE(Shown("LevelSelect"));
}

TEST_F(Heroes, TwoTapsOnGoOnWithinTheDebounceMakeOnePick) {
    Open();
    Click("HeroSlot0");
    Click("GoOnButton");
    // Puts the selection back without running a frame, so the second pair of taps falls inside the
    // debounce.
    eng().ui().Hide("LevelSelect", "VQG");
    eng().ui().Show("PlayerSelect", "VQG");
    Click("HeroSlot0");  // ignored while the pick is being handled
    // The engine's click is used directly, as the control may be unavailable and the fixture's
    // Click would fail the test for that.
    eng().ui().Click("GoOnButton");
    // At 0.7 s there is still one pick and at 0.8 s a new one is accepted, so the debounce ends
    // between the two.
    Run(0.7);
    EXPECT_EQ(Count("ui.show", "LevelSelect"), 1);
    Run(0.1);
    Click("HeroSlot0");
    Click("GoOnButton");
    EXPECT_EQ(Count("ui.show", "LevelSelect"), 2);
}

TEST_F(Heroes, AWatchedVideoLendsTheHeroUntilTheNextGameStartWithItCurrent) {
    Open();
    Page(3);
    Click("HeroSlot12");
    Click("TryHeroButton");
    // Asking for the trial only loads the video. The show is requested after the loaded
    // notification.
    EXPECT_EQ(ads.loads, std::vector<std::string>{kPlacement});
    EXPECT_EQ(SelectACharacter::confirmedHeroNumber, 12);  // set before the video has played
    ads.WatchToTheEnd();
    EXPECT_EQ(ads.shows, std::vector<std::string>{kPlacement});
    EXPECT_TRUE(UnlockManager::Instance->IsHeroTemporarilyUnlocked(12));
    EXPECT_EQ(Stored("Hero12"), -1);  // a trial never stores the unlock
    EXPECT_TRUE(Active("GoOnButton"));
    // Selecting it again shows its go-on control, not its unlock panel.
    Click("HeroSlot13");
    Click("HeroSlot12");
    EXPECT_TRUE(Active("GoOnButton"));
    EXPECT_FALSE(Active("UnlockHeroButton"));
    Click("GoOnButton");
    EXPECT_TRUE(Shown("LevelSelect"));
    EXPECT_EQ(PlayerManager::playerNumber, 12);

    // Hero 12 is the current one, so this start ends its trial. The stored value goes from missing
    // to 0, and the cost label returns.
    GameManager::gameManager->StartGame();
    EXPECT_FALSE(UnlockManager::Instance->IsHeroTemporarilyUnlocked(12));
    EXPECT_EQ(Stored("Hero12"), 0);
    EXPECT_TRUE(CostShown(12));
    EXPECT_EQ(PlayerManager::playerNumber, 12);  // this game is still played with it
    EXPECT_FALSE(eng().prefs().dirty());
}

// Hero 13 is tapped last and so is the current one. The start relocks only the current hero, which
// leaves the trial of hero 12 running.
TEST_F(Heroes, ATrialLastsWhileGamesStartWithAnotherHeroTappedLast) {
    Open();
    Page(3);
    Click("HeroSlot12");
    Click("TryHeroButton");
    ads.WatchToTheEnd();
    Click("HeroSlot13");
    GameManager::gameManager->StartGame();
    EXPECT_TRUE(UnlockManager::Instance->IsHeroTemporarilyUnlocked(12));
}

// After a trial alone, the start would store 0 for hero 12. The purchase has to take precedence,
// so the 1 survives.
TEST_F(Heroes, AHeroBoughtDuringItsTrialStaysUnlocked) {
    Open(5000);
    Page(3);
    Click("HeroSlot12");
    Click("TryHeroButton");
    ads.WatchToTheEnd();
    ASSERT_TRUE(UnlockManager::Instance->ConfirmPurchase(12, Slot(12).coinCost));
    GameManager::gameManager->StartGame();
    EXPECT_EQ(Stored("Hero12"), 1);
    EXPECT_FALSE(CostShown(12));
}

// An unknown result is treated like a skipped video. The hero stays locked and its unlock button
// remains on offer.
TEST_F(Heroes, AVideoNotWatchedToTheEndLendsNothing) {
    for (zs::AdShowCompletion end : {zs::AdShowCompletion::Skipped, zs::AdShowCompletion::Unknown}) {
        Fresh();
        eng().SetAds(&ads);
        Open();
        Page(3);
        Click("HeroSlot12");
        Click("TryHeroButton");
        ads.Loaded();
        ads.Finished(end);
        EXPECT_FALSE(UnlockManager::Instance->IsHeroTemporarilyUnlocked(12));
        EXPECT_FALSE(Active("GoOnButton"));
        EXPECT_TRUE(Active("UnlockHeroButton"));
        eng().SetAds(nullptr);
    }
}

// The price is met by exactly 250, which leaves 0. With 249 nothing is taken or stored, and the
// button stays where the icon would otherwise appear.
TEST_F(Heroes, DiamondExpressionsCostTwoHundredFifty) {
    for (int coins : {249, 250}) {
        SCOPED_TRACE(coins);
        Fresh();
        eng().SetAds(&ads);
        Open(coins);
        Page(2);
        Click("HeroSlot7");
        ASSERT_TRUE(Active("DiamondButton"));
        Click("DiamondButton");
        const bool bought = coins >= 250;
        EXPECT_EQ(Coins::coinCount, bought ? 0 : 249);
        EXPECT_EQ(Stored("Hero7_HasDiamondExpressions"), bought ? 1 : -1);
        EXPECT_EQ(Active("DiamondIcon"), bought);
        EXPECT_EQ(Active("DiamondButton"), !bought);
        eng().SetAds(nullptr);
    }
}

// The stored value is a page number and not a hero number: 4 opens "Heroes 4". The value 9 matches
// none of the five pages, so none opens.
TEST_F(Heroes, TheSelectionOpensOnTheRememberedPage) {
    for (int stored : {4, 9}) {
        SCOPED_TRACE(stored);
        Fresh();
        eng().prefs().SetInt("SelectedHero", stored);
        ToHeroSelection();
        int shown = 0;
        for (const char* page : {"KerbHeroes", "OldSkoolFools", "Heroes 3", "Heroes 4", "Heroes 5"})
            shown += Shown(page) ? 1 : 0;
        EXPECT_EQ(shown, stored == 4 ? 1 : 0);
        EXPECT_EQ(Shown("Heroes 4"), stored == 4);
    }
}

// ---- the selection screen's effects --------------------------------------------------------

TEST_F(Heroes, ThePortraitFollowsTheTappedHeroAndIgnoresIndicesOutsideIt) {
    Open();
    PlayerSelectionImage& image = *eng().FindObjectOfType<PlayerSelectionImage>(true);
    EXPECT_TRUE(Active("Unknown"));
    Click("HeroSlot3");
    EXPECT_TRUE(Active("Portrait3"));
    // The two indices just outside the sprite list. The portrait that was showing must stay up for
    // both.
    for (int outside : {-1, static_cast<int>(image.playerSprites.size())}) {
        image.SelectPlayer(outside);
        EXPECT_TRUE(Active("Portrait3")) << outside;
    }
}

TEST_F(Heroes, ASlotHighlightNeedsAPooledEffect) {
    Open();
    PlEffectPool& pool = *eng().FindObjectOfType<PlEffectPool>(true);
    // Drains the pool by holding on to every effect it gives out.
    std::vector<zs::Ref<zs::GameObject>> taken;
    while (zs::Ref<zs::GameObject> e = pool.GetEffect("Sparkle")) taken.push_back(e);
    ASSERT_FALSE(taken.empty());
    PlayerSelectEffects& highlight = *Slot(2).GetComponent<PlayerSelectEffects>();
    // With the pool empty the slot goes without a highlight and no extra effect is created. Hiding
    // it in that state must do no harm.
    highlight.ShowEffect();
    EXPECT_FALSE(highlight.activeEffect);
    highlight.HideEffect();
    // Returns a single effect, so the next highlight can only be this one. It is attached to the
    // slot while shown, and the pool gives out the same object again after it is hidden.
    pool.ReturnEffect("Sparkle", *taken.back());
    highlight.ShowEffect();
    ASSERT_TRUE(highlight.activeEffect);
    EXPECT_EQ(highlight.activeEffect->transform().parent(), &Slot(2).transform());
    highlight.HideEffect();
    EXPECT_FALSE(highlight.activeEffect);
    EXPECT_EQ(pool.GetEffect("Sparkle"), taken.back());
}

TEST_F(Heroes, OpeningAPageTwiceMakesTwoPairsAndClosingRemovesTheLatest) {
    Open();
    MenuEffects& fx = *eng().FindObjectOfType<MenuEffects>(true);
    fx.InstantiateHeroEffs(4);
    // The effects appear after a short delay, so each opening gets time to finish before the next
    // call.
    Run(0.25);
    fx.InstantiateHeroEffs(4);
    Run(0.25);
    const int pairs = LiveCount("SelectSparkle(Clone)");
    fx.DestroyHeroEffs(4);
    eng().Step();
    // The instance fields keep the latest pair only. Closing once removes that pair and empties
    // the fields, while the sparkle of the first opening is still alive.
    EXPECT_EQ(LiveCount("SelectSparkle(Clone)"), pairs - 1);
    EXPECT_FALSE(fx.heroes4_1Instance);
    EXPECT_FALSE(fx.heroes4_2Instance);
}

// The press is stored, so opening the start screen again does not bring the hint back.
TEST_F(Heroes, TheSurvivalHintShowsUntilItsButtonIsPressedOnce) {
    ToMainMenu();
    EXPECT_TRUE(Active("SurvivalHint"));
    ButtonParticleController& hint = *eng().FindObjectOfType<ButtonParticleController>(true);
    hint.OnThissButtonClick();
    EXPECT_FALSE(Active("SurvivalHint"));
    EXPECT_EQ(eng().prefs().GetInt("ParticlePlayed"), 1);
    hint.OnOpenStart();
    EXPECT_FALSE(Active("SurvivalHint"));
}

// ---- the rewarded-video manager --------------------------------------------------------------

class Ads : public Heroes {
  protected:
    // The scene is enough here: these tests speak to the ad manager directly and need no hero
    // selection.
    void SetUp() override { BuildAndStart(); }
    void Request() {
        AdManager::Instance->ShowRewardedAd([this] { ++calls; });
    }
    int calls = 0;
};

TEST_F(Ads, OnlyAVideoWatchedToTheEndCallsBackAndOnlyOnce) {
    Request();
    ads.WatchToTheEnd();
    EXPECT_EQ(calls, 1);
    ads.Loaded();
    ads.Finished(zs::AdShowCompletion::Skipped);
    // A full completion for a foreign placement must not count, although its state alone would
    // earn the reward.
    ads.listener->OnShowCompleted("Other_Placement", zs::AdShowCompletion::Completed);
    EXPECT_EQ(calls, 1);
}

// The manager holds one callback, and a second request replaces the first. It stays in place after
// being called, so two completed videos call the latest one twice and the earlier one never.
TEST_F(Ads, TwoRequestsBeforeTheLoadShowTwiceAndCallTheLatest) {
    int first = 0;
    AdManager::Instance->ShowRewardedAd([&] { ++first; });
    Request();
    ads.Loaded();
    ads.Loaded();
    EXPECT_EQ(ads.shows.size(), 2u);
    ads.Finished(zs::AdShowCompletion::Completed);
    ads.Finished(zs::AdShowCompletion::Completed);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 2);
}

// A failed load must not lead to a show, and a failed show must not give the reward.
TEST_F(Ads, FailuresLeaveTheGameUnchanged) {
    Request();
    ads.listener->OnAdLoadFailed(kPlacement, "no fill");
    ads.listener->OnShowFailed(kPlacement, "no video");
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_EQ(calls, 0);
}

/// The local service of desktop and sim runs: a full-screen panel, results a number of frames on.
class LocalAds : public MenuTest {
  protected:
    void Start(zs::AdOutcome outcome) {
        zs::LocalAdSettings s;
        s.outcome = outcome;
        s.showSeconds = 2;
        // On a second Start this destroys the previous service. Fresh() has to come first, so that
        // no engine still refers to it.
        local = std::make_unique<zs::LocalAdService>(s);
        eng().SetAds(local.get());
        BuildAndStart();
        AdManager::Instance->ShowRewardedAd([this] { ++calls; });
    }
    // The service is a member of this class and would be destroyed before the engine in the base
    // class, so the engine is taken down here first.
    ~LocalAds() override {
        engine_->trace().SetListener(nullptr);
        engine_.reset();
    }
    std::unique_ptr<zs::LocalAdService> local;
    int calls = 0;
};

// With a video of 2 s, nothing is paid at 1.9 s and one reward at 2.2 s, when the panel has closed
// as well.
TEST_F(LocalAds, ACompletedVideoPaysAfterItsTimeOnTheMainThread) {
    Start(zs::AdOutcome::Complete);
    EXPECT_EQ(calls, 0);  // never inside the request
    Run(0.2);
    EXPECT_TRUE(Shown("RewardedVideo"));
    Run(1.7);
    EXPECT_EQ(calls, 0);
    Run(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shown("RewardedVideo"));
}

TEST_F(LocalAds, TheSkipControlAndTheFailureSettingPayNothing) {
    Start(zs::AdOutcome::Complete);
    Run(0.2);
    Click("SkipAdButton");
    // Runs well past the 2 s of the video, so a reward that was merely late would show up.
    Run(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Shown("RewardedVideo"));
    for (zs::AdOutcome outcome : {zs::AdOutcome::Skip, zs::AdOutcome::Fail}) {
        Fresh();
        Start(outcome);
        Run(3);
        EXPECT_EQ(calls, 0);
        // A skipped video was on screen before it ended, whereas a failing one never opens the
        // panel.
        EXPECT_EQ(Count("ui.show", "RewardedVideo"), outcome == zs::AdOutcome::Skip ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::test
