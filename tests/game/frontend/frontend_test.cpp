// The front door and the menus: boot, progress reset, the policy panel, the reveal, quitting and
// the back key, addresses, the level select (unlocks, stars, automatic scroll), the in-game
// touch controls, mute and the tablet scale.
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/frontend/InGameMenuManagerVQ.h"
#include "game/frontend/LevelButton.h"
#include "game/frontend/LevelScroll.h"
#include "game/frontend/Links.h"
#include "game/frontend/MainMenuStart.h"
#include "game/frontend/MenuControls.h"
#include "game/frontend/UnlockLevelsScript.h"
#include "game/player/VQCharacterController.h"
#include "menu_fixture.h"
#include "platform/audio/Audio.h"
#include "platform/ui/VirtualButtons.h"

namespace game::test {
namespace {

// Boots the menus on stores in different states. Whatever the boot is meant to find has to be
// written before BuildAndStart, because the version check and the policy decision are made while
// the scene runs.
class Boot : public MenuTest {};

// The store holds a star count but no version, so it counts as outdated. The policy panel then
// holds back the start button until the player accepts.
TEST_F(Boot, AFirstStartResetsAsksForThePolicyAndRevealsTheMenuAfterAcceptance) {
    eng().prefs().SetInt("Level3", 2);
    BuildAndStart();
    // The checks at 1.9 s and 2.1 s enclose the boot step at 2 s.
    Run(1.9);
    EXPECT_FALSE(Shown("KerbfallIntro"));
    Run(0.2);
    EXPECT_TRUE(Shown("KerbfallIntro"));
    EXPECT_EQ(eng().prefs().GetInt("gameVersion"), 7);
    // The default of -1 tells a stored 0 from a missing key: the reset writes zeros and does not
    // delete.
    EXPECT_EQ(eng().prefs().GetInt("Level3", -1), 0);
    EXPECT_TRUE(Active("PolicyPanel"));
    EXPECT_FALSE(Active("StartButton"));

    Click("AcceptPolicyButton");
    const double accepted = eng().time().time();
    EXPECT_EQ(eng().prefs().GetInt("PolicyAccepted"), 1);
    // No frame has run since the click, so the click itself saved the acceptance.
    EXPECT_FALSE(eng().prefs().dirty());
    EXPECT_FALSE(Active("PolicyPanel"));
    ASSERT_TRUE(RunUntil([&] { return Active("StartButton"); }, 8));
    EXPECT_LT(eng().time().time() - accepted, 8.0);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Active("PrivacyPolicyButton"));
    EXPECT_TRUE(Active("ExitButton"));
    EXPECT_FALSE(Shown("KerbfallIntro"));
}

struct StoredCase {
    const char* what;
    int version;  // -1: absent
    bool accepted;
    bool expectReset, expectPanel;
};

// The two decisions are independent. A missing version or version 6 causes the reset, while the
// panel depends on the acceptance alone. So version 6 with acceptance loses its levels but is not
// asked again.
TEST_F(Boot, TheStoredVersionDecidesTheResetAndAcceptanceTheSecondStart) {
    const StoredCase cases[] = {
        {"an empty store", -1, false, true, true},
        {"version 6, accepted", 6, true, true, false},
        {"version 7, accepted", 7, true, false, false},
        {"version 7, never accepted", 7, false, false, true},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        zs::Prefs& p = eng().prefs();
        // For -1 the key is left out altogether, which tests a missing version and not a stored
        // negative one.
        if (c.version >= 0) p.SetInt("gameVersion", c.version);
        if (c.accepted) p.SetInt("PolicyAccepted", 1);
        p.SetInt("CCount", 420);
        p.SetInt("Hero5", 1);
        p.SetInt("UnlockedLevel", 9);
        p.SetInt("Level7", 3);
        BuildAndStart();
        Run(2.1);
        EXPECT_EQ(p.GetInt("gameVersion"), 7);
        // Coins and heroes survive any reset; levels and stars do not.
        EXPECT_EQ(p.GetInt("CCount"), 420);
        EXPECT_EQ(p.GetInt("Hero5"), 1);
        EXPECT_EQ(p.GetInt("UnlockedLevel"), c.expectReset ? 1 : 9);
        EXPECT_EQ(p.GetInt("Level7"), c.expectReset ? 0 : 3);
        EXPECT_EQ(Active("PolicyPanel"), c.expectPanel);
        // With the panel up, the start button would wait for an answer, so the menu is awaited
        // only in the accepted cases.
        if (!c.expectPanel) {
            // The intro plays 1 s after the boot step, 3 s after the start; the menu follows it.
            EXPECT_TRUE(RunUntil([&] { return Active("StartButton"); }, 6));
        }
    }
}

// Declining must leave the acceptance at 0 and have nothing unsaved when the quit is requested.
TEST_F(Boot, DecliningQuitsAndTheNextStartAsksAgain) {
    BuildAndStart();
    Run(2.1);
    Click("DeclinePolicyButton");
    EXPECT_TRUE(eng().quitRequested());
    EXPECT_FALSE(eng().prefs().dirty());
    EXPECT_EQ(eng().prefs().GetInt("PolicyAccepted"), 0);
}

TEST_F(Boot, TheBackKeyQuitsFromAnyScreenAfterTheStoreIsFlushed) {
    ToMainMenu();
    // Makes the store dirty on purpose. Without this write, dirty() could be false even if the
    // back key saved nothing.
    eng().prefs().SetInt("Unsaved", 1);
    eng().input().Tap("Back");
    eng().Step();
    EXPECT_TRUE(eng().quitRequested());
    EXPECT_FALSE(eng().prefs().dirty());
    EXPECT_EQ(eng().host().targetFrameRate(), 120);
}

TEST_F(Boot, TheInformationControlsOpenTheConfiguredAddressesOnly) {
    ToMainMenu();
    Click("PrivacyPolicyButton");
    EXPECT_EQ(Count("open", ""), 1);
    // Any address that is not a plain web address is never handed to the opener.
    for (const char* bad : {"file:///etc/passwd", "https://a b", "javascript:alert(1)", "https://x\";rm", ""})
        EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
    EXPECT_TRUE(IsOpenableUrl("https://zstreet.example.org/privacy"));
    // The address begins like a web address but contains a quotation mark. The click must not open
    // it, so the count stays at the 1 from the first click.
    Links::current.privacy = "http://localhost/\"x";
    Click("PrivacyPolicyButton");
    EXPECT_EQ(Count("open", ""), 1);
    // The addresses are static and outlive this test's engine, so the defaults are put back for
    // the tests that follow.
    Links::current = {};
}

TEST_F(Boot, RatingOpensTheStorePageOnceAndRemembersIt) {
    BuildAndStart();
    eng().ui().Show("LevelComplete", "VQG");
    // The screen is opened directly and not by finishing a level, so the panel is switched on by
    // hand.
    Find("RatePanel")->SetActive(true);
    Click("RateButton");
    EXPECT_EQ(Count("open", ""), 1);
    EXPECT_EQ(eng().prefs().GetInt("HasRated"), 1);
    EXPECT_FALSE(eng().prefs().dirty());
    EXPECT_FALSE(Active("RateButton"));
    EXPECT_FALSE(Active("RateLaterButton"));
}

TEST_F(Boot, TheSettingsButtonShowsTheSettingsScreenOnlyWhenOneExists) {
    ToMainMenu();
    Click("SettingsButton");
    eng().Step();
    EXPECT_EQ(Count("log", ""), 0);
}

// The checks at 3.55 s and 3.65 s enclose the delay of 3.6 s. The page stays up until then, so the
// reveal can cover it.
TEST_F(Boot, TheHomeRevealHidesTheHeroPagesThreePointSixSecondsLater) {
    ToMainMenu();
    eng().ui().Show("PlayerSelect", "VQG");
    eng().ui().Show("Heroes 4", "VQG");
    MainMenuStart::instance->HomeBtnPressed();
    Run(3.55);
    EXPECT_TRUE(Shown("Heroes 4"));
    Run(0.1);
    EXPECT_FALSE(Shown("Heroes 4"));
}

// The flags are combined by OR: 0x8 with 0x1006 gives 0x100E, and a value that already holds them
// does not change.
TEST_F(Boot, ImmersiveModeKeepsOtherFlagsAndRestoresTheBarsWithinOneSecond) {
    EXPECT_EQ(ImmersiveMode::ImmersiveFlags(0), 0x1006);
    EXPECT_EQ(ImmersiveMode::ImmersiveFlags(0x8), 0x100E);
    EXPECT_EQ(ImmersiveMode::ImmersiveFlags(0x1006), 0x1006);
    BuildAndStart();
    EXPECT_EQ(eng().host().systemUiVisibility(), 0x1006);
    // This value lacks the immersive flags. Within a second they must be back and the foreign 0x8
    // still set, which rules out simply writing 0x1006 again.
    eng().host().SetSystemUiVisibility(0x8);  // the player swiped the bars in; another flag is set
    Run(1.0);
    EXPECT_EQ(eng().host().systemUiVisibility(), 0x100E);
}

// ---- level select ------------------------------------------------------------------------

class LevelSelect : public MenuTest {
  protected:
    // Looks the button up by name whether or not the screen is open. The result is not checked for
    // null, so n must be a level that has a button.
    zs::Button& LevelControl(int n) {
        return *Find("LevelButton" + std::to_string(n))->GetComponent<zs::Button>();
    }
    // The search includes inactive children because a locked level's label is hidden. activeSelf
    // looks at the label's own switch, so the answer is the same while the screen is closed.
    bool Labelled(int n) {
        return Find("LevelButton" + std::to_string(n))
            ->GetComponentInChildren<zs::Text>(true)
            ->gameObject()
            .activeSelf();
    }
    void Open() {
        eng().ui().Show("LevelSelect", "VQG");
        eng().Step();
    }
    ScrollRect& Scroll() { return *eng().FindObjectOfType<ScrollRect>(true); }
};

// The unlocked level itself is included: with 5 stored, button 5 works and button 6 does not. A
// missing key, given here as -1, counts as 1.
TEST_F(LevelSelect, ButtonsAreEnabledAndLabelledBelowTheUnlockedLevel) {
    for (int unlocked : {-1, 1, 5, 100}) {
        SCOPED_TRACE(unlocked);
        Fresh();
        // A current version keeps the boot from resetting the unlocked level to 1. The tests below
        // that prepare a store do the same.
        eng().prefs().SetInt("gameVersion", 7);
        if (unlocked > 0) eng().prefs().SetInt("UnlockedLevel", unlocked);
        BuildAndStart();
        const int u = unlocked > 0 ? unlocked : 1;
        for (int n : {1, 2, 5, 6, 100}) {
            EXPECT_EQ(LevelControl(n).interactable, n <= u) << n;
            EXPECT_EQ(Labelled(n), n <= u) << n;
        }
    }
}

// Completing level 3 while 3 is the highest unlocked raises it to 4 and sets the flag for the
// scroll. Completing level 2 afterwards is a replay and changes only the last completed level.
TEST_F(LevelSelect, CompletingALevelUnlocksTheNextOnlyOnce) {
    BuildAndStart();
    zs::Prefs& p = eng().prefs();
    p.SetInt("UnlockedLevel", 3);
    UnlockLevelsScript::instance->CompleteLevel(3);
    EXPECT_EQ(p.GetInt("UnlockedLevel"), 4);
    EXPECT_EQ(p.GetInt("NextLevelJustUnlocked"), 1);
    EXPECT_EQ(p.GetInt("LastCompletedLevel"), 3);
    EXPECT_TRUE(LevelControl(4).interactable);
    // Cleared by hand, so that a replay which wrongly set the flag again would be noticed.
    p.SetInt("NextLevelJustUnlocked", 0);
    UnlockLevelsScript::instance->CompleteLevel(2);
    EXPECT_EQ(p.GetInt("UnlockedLevel"), 4);
    EXPECT_EQ(p.GetInt("NextLevelJustUnlocked"), 0);
    EXPECT_EQ(p.GetInt("LastCompletedLevel"), 2);
    EXPECT_FALSE(p.dirty());
}

TEST_F(LevelSelect, StarsShowOnTheButtonAndOnThePanel) {
    eng().prefs().SetInt("gameVersion", 7);
    eng().prefs().SetInt("UnlockedLevel", 3);
    eng().prefs().SetInt("Level1", 3);
    eng().prefs().SetInt("Level2", 0);
    BuildAndStart();
    Open();
    const auto star = [&](int n, int k) {
        return Find("LevelButton" + std::to_string(n))
            ->transform()
            .Find("Star" + std::to_string(k))
            ->gameObject()
            .activeSelf();
    };
    EXPECT_TRUE(star(1, 1) && star(1, 2) && star(1, 3));
    EXPECT_FALSE(star(2, 1) || star(2, 2) || star(2, 3));
    // One panel serves all levels. Opening level 1 with three stars and then level 2 with none
    // shows that the stars of the previous level are taken down.
    Click("LevelButton1");
    EXPECT_TRUE(Active("LevelPanel"));
    EXPECT_EQ(LevelManagerScript::Instance->currentLevel->LevelNumber, 1);
    zs::GameObject* panel = Find("LevelPanel");
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(panel->transform().Find("Star" + std::to_string(k))->gameObject().activeSelf());
    Click("CloseLevelPanelButton");
    Click("LevelButton2");
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(panel->transform().Find("Star" + std::to_string(k))->gameObject().activeSelf());
    // A locked level's button does nothing.
    eng().ui().Click("LevelButton4");
    EXPECT_EQ(LevelManagerScript::Instance->currentLevel->LevelNumber, 2);
}

struct ScrollCase {
    int unlocked;
    int flag;
    // Counted from zero, so level 4 scrolls to index 3. An unlocked level of 150 is held at 99,
    // the last of the 100 buttons.
    int expectIndex;  // -1: no scroll
    int expectFlag;
};

// Scrolling uses up the flag, so the next opening stays where it is. With three or fewer levels
// unlocked there is no scroll and the flag is kept.
TEST_F(LevelSelect, OpeningScrollsToANewlyUnlockedLevelOnce) {
    const ScrollCase cases[] = {
        {3, 1, -1, 1},   // three or fewer: no scroll, the flag stays
        {4, 1, 3, 0},    // scrolls to the fourth button
        {9, 0, -1, 0},   // nothing new
        {150, 1, 99, 0}  // past the end: the last button
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.unlocked);
        Fresh();
        eng().prefs().SetInt("gameVersion", 7);
        eng().prefs().SetInt("UnlockedLevel", c.unlocked);
        eng().prefs().SetInt("NextLevelJustUnlocked", c.flag);
        BuildAndStart();
        const zs::Vec2 before = Scroll().anchoredPosition();
        Open();
        // Just past the 0.1 s wait before the scroll, at which point the flag must already be
        // cleared.
        Run(0.15);
        EXPECT_EQ(eng().prefs().GetInt("NextLevelJustUnlocked"), c.expectFlag);
        // Makes 1.95 s in all, past the wait of 0.1 s and the scroll of 1.8 s.
        Run(1.8);
        LevelScroll& ls = *eng().FindObjectOfType<LevelScroll>(true);
        if (c.expectIndex < 0) {
            EXPECT_EQ(Scroll().anchoredPosition().x, before.x);
        } else {
            EXPECT_FLOAT_EQ(Scroll().anchoredPosition().x, ls.TargetFor(c.expectIndex).x);
            // Clamping is still off when the target is reached and comes back a little later, so
            // the position and the movement type are checked at different times.
            EXPECT_NE(Scroll().movementType, ScrollRect::MovementType::Clamped);
            Run(1.6);
            EXPECT_EQ(Scroll().movementType, ScrollRect::MovementType::Clamped);
        }
    }
}

TEST_F(LevelSelect, TheScrollTakesItsDurationAndEndsOnTheTarget) {
    eng().prefs().SetInt("gameVersion", 7);
    eng().prefs().SetInt("UnlockedLevel", 40);
    eng().prefs().SetInt("NextLevelJustUnlocked", 1);
    BuildAndStart();
    LevelScroll& ls = *eng().FindObjectOfType<LevelScroll>(true);
    EXPECT_FLOAT_EQ(ls.scrollDuration, 1.8f);
    const float start = Scroll().anchoredPosition().x;
    // Level 40 has index 39.
    const float target = ls.TargetFor(39).x;
    Open();
    // Half the distance at half the time holds for a linear movement or one eased equally at both
    // ends. A change of the curve can break this check while the end position stays right.
    Run(0.1 + 0.9);  // the wait, then half the scroll
    const float half = Scroll().anchoredPosition().x;
    EXPECT_NEAR((half - start) / (target - start), 0.5, 0.02);
    Run(0.95);
    EXPECT_FLOAT_EQ(Scroll().anchoredPosition().x, target);
}

// ---- in-game controls, mute, tablet scale ------------------------------------------------

class InGameControls : public MenuTest {
  protected:
    // Opens the in-game screen without starting a game, so there is no hero yet to take or give
    // the controls by itself.
    void SetUp() override {
        BuildAndStart();
        eng().ui().Show("InGame", "VQG");
        eng().Step();
        menu = InGameMenuManagerVQ::inGameMenuManagerVQ.get();
        ASSERT_NE(menu, nullptr);
    }
    /// The touch controls of "InGame" that are shown.
    int Visible() {
        int n = 0;
        for (const char* c :
             {"RightButton", "LeftButton", "UpButton", "CrouchButton", "JumpButton", "ShootButton"})
            n += Control(c) ? 1 : 0;
        return n;
    }
    // Names can repeat in the scene, so only an object directly under "Controls" counts. It must
    // also be active through all its parents, which makes a control hidden with its group count as
    // hidden.
    bool Control(const std::string& name) {
        for (auto& o : eng().objects())
            if (o->name() == name && o->transform().parent() &&
                o->transform().parent()->gameObject().name() == "Controls" && !o->destroyPending() &&
                o->activeInHierarchy())
                return true;
        return false;
    }
    InGameMenuManagerVQ* menu = nullptr;
};

// The number shown goes from 6 to 0, then to 5 with everything but jump, then to 1 with shoot
// alone, and back to 6. GiveControls restores the full set from a partial state as well.
TEST_F(InGameControls, TakingAndGivingBackTheControls) {
    EXPECT_EQ(Visible(), 6);
    menu->TakeControls();
    EXPECT_EQ(Visible(), 0);
    menu->GiveControlsForDrBy();
    EXPECT_EQ(Visible(), 5);
    EXPECT_FALSE(Control("JumpButton"));
    menu->TakeControlsForCarGo();
    menu->GiveShootOnly();
    EXPECT_EQ(Visible(), 1);
    EXPECT_TRUE(Control("ShootButton"));
    menu->GiveControls();
    EXPECT_EQ(Visible(), 6);
}

TEST_F(InGameControls, TheHerosOwnCallsReachTheControls) {
    LevelManagerScript::Instance->SetLevel(0);
    GameManager::gameManager->StartGame();
    // The hero is spawned some seconds after the start, so the test waits for the instance, for
    // ten seconds at most.
    ASSERT_TRUE(RunUntil([&] { return VQCharacterController::instance != nullptr; }, 10));
    VQCharacterController::instance->TerminatePlayer();
    // No frame runs in between, so the hero's call hides the controls at once.
    EXPECT_EQ(Visible(), 0);
    menu->GiveControls();
    EXPECT_EQ(Visible(), 6);
}

// The listener volume has to come back to 1 together with the flag, so that the next toggle mutes
// again.
TEST_F(InGameControls, MuteTwiceRestoresTheVolume) {
    AudioManagerMute* mute = eng().FindObjectOfType<AudioManagerMute>(true);
    ASSERT_NE(mute, nullptr);
    mute->ToggleMute();
    EXPECT_EQ(eng().audio().listenerVolume(), 0.f);
    mute->ToggleMute();
    EXPECT_EQ(eng().audio().listenerVolume(), 1.f);
    EXPECT_FALSE(mute->isMuted);
}

// The order of width and height matters: 2048 by 1536 is a tablet, but 1536 by 2048 is not. The
// pair 601 by 962 and 600 by 962 lies directly on either side of the limit.
TEST(AspectRatioScalerTest, TabletShapesAreDetected) {
    struct Case {
        int w, h;
        bool tablet;
    } cases[] = {{2048, 1536, true}, {1024, 768, true},  {601, 962, true},    {2732, 2048, true},
                 {800, 1280, true},  {2000, 1200, true}, {1920, 1080, false}, {600, 962, false},
                 {1280, 720, false}, {1536, 2048, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AspectRatioScaler::IsTabletShape(c.w, c.h), c.tablet) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace game::test
