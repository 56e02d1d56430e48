// Shootable props and explosives: which layer counts how much, when a prop breaks, whether it drops
// a coin, and the feedback it gives.
#include <gtest/gtest.h>

#include <climits>

#include "game/economy/Coins.h"
#include "game/world/Debris.h"
#include "game/world/Destructibles.h"
#include "game/world/Explosives.h"
#include "game/world/WorldTestSupport.h"

namespace game::test {
namespace {

using PropTest = WorldTest;

// One row describes a barrel, the contacts it receives and the outcome. The coin count is separate
// from the broken flag because what breaks the barrel decides whether a coin falls.
struct BarrelCase {
    const char* name;
    int health;
    std::vector<const char*> hits;  // layers, in order
    bool broken;
    int coins;
};
// Lets the test framework print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const BarrelCase& c) { return os << c.name; }

class BarrelTest : public WorldTest, public ::testing::WithParamInterface<BarrelCase> {};

// All hits arrive without a step between them, as if in one frame. Destruction is only pending at
// that point, so the barrel can still receive contacts after it has broken, and those must add no
// second coin, impulse or set of pieces.
TEST_P(BarrelTest, BreaksByItsLayerRules) {
    const BarrelCase& c = GetParam();
    zs::GameObject& obj = eng().CreateObject("Barrel");
    auto& barrel = obj.AddComponent<RedBarrelBlow>();
    barrel.health = c.health;
    barrel.destructablePieces = Template("BarrelPieces");
    eng().Step();
    const int impulses = Impulses();
    for (const char* layer : c.hits) Hit(barrel, Other(layer));
    EXPECT_EQ(obj.destroyPending(), c.broken);
    EXPECT_EQ(CoinsDropped(), c.coins);
    EXPECT_EQ(Count(created, "BarrelPieces(Clone)"), c.broken ? 1 : 0);
    EXPECT_EQ(Impulses() - impulses, c.broken ? 1 : 0);
    // Breaking stops time with a single write of 0. No step follows, so the write that restores
    // the time scale is not in the list yet.
    EXPECT_EQ(scales, c.broken ? std::vector<double>{0} : std::vector<double>{}) << "hit-stop 0.05";
}

// With health 3, three bullets break the barrel and drop a coin, while a car bullet after one
// bullet breaks it at once without a coin. Starting from 0, bullets do nothing but a car bullet
// still breaks it. In the last row the first bullet decides the coin, and the car bullet behind it
// changes nothing. The names become test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layers, BarrelTest,
    ::testing::Values(BarrelCase{"two_bullets_leave_it", 3, {"Bullet", "Bullet"}, false, 0},
                      BarrelCase{"third_bullet_breaks_with_coin", 3, {"Bullet", "Bullet", "Bullet"}, true, 1},
                      BarrelCase{"car_bullet_after_a_bullet_no_coin", 3, {"Bullet", "CarBullet"}, true, 0},
                      BarrelCase{"bullets_never_break_from_zero", 0, {"Bullet", "Bullet"}, false, 0},
                      BarrelCase{"car_bullet_breaks_from_zero", 0, {"CarBullet"}, true, 0},
                      BarrelCase{"other_layers_count_nothing", 1, {"Zombie", "Player", "Ground"}, false, 0},
                      BarrelCase{"one_break_for_two_hits_in_a_frame", 1, {"Bullet", "CarBullet"}, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// INT_MIN + 2 minus 5 would overflow, which is undefined for a signed int, so the result stops at
// INT_MIN. The second call gives INT_MIN too because the first one changed h itself; from the old
// value it would give INT_MIN + 1.
TEST_F(PropTest, HealthAtTheBottomOfTheRangeDoesNotWrap) {
    int h = INT_MIN + 2;
    EXPECT_EQ(TakeHealth(h, 5), INT_MIN);
    EXPECT_EQ(TakeHealth(h, 1), INT_MIN);
}

// The hit that breaks the prop decides the coin. The first object falls to a car bullet and drops
// none; the second has health 2, survives one bullet and drops its coin on the next.
TEST_F(PropTest, DestructableDropsACoinOnlyWhenBulletsBreakIt) {
    auto& byCar = eng().CreateObject("A").AddComponent<Destructable>();
    auto& byBullet = eng().CreateObject("B").AddComponent<Destructable>();
    byBullet.health = 2;
    eng().Step();
    Hit(byCar, Other("CarBullet"));
    EXPECT_TRUE(byCar.isDestroyed);
    EXPECT_EQ(CoinsDropped(), 0);
    Hit(byBullet, Other("Bullet"));
    EXPECT_FALSE(byBullet.isDestroyed);
    Hit(byBullet, Other("Bullet"));
    EXPECT_TRUE(byBullet.isDestroyed);
    EXPECT_EQ(CoinsDropped(), 1) << "no explosion pool: the coin is still dropped";
}

TEST_F(PropTest, AWindowTakesTwoBulletsAndAddsTwoKills) {
    auto& ledger = eng().CreateObject("Coins").AddComponent<Coins>();
    (void)ledger;
    // The kill count is a static and outlives a single test, so it is set to 0 before counting.
    Coins::zombieKillCount = 0;
    zs::GameObject& obj = eng().CreateObject("Window");
    auto& win = obj.AddComponent<WindowBreak>();
    win.windowBurst = Template("WindowBurst");
    eng().Step();
    Hit(win, Other("Bullet"));
    EXPECT_FALSE(win.isBroke);
    Hit(win, Other("CarBullet"));
    EXPECT_FALSE(win.isBroke) << "only the hero's bullets count";
    // There is one bullet more than the window needs. A hit on a broken window must not count
    // again, so the totals stay at two kills, one sound and one burst.
    Hit(win, Other("Bullet"));
    Hit(win, Other("Bullet"));
    EXPECT_TRUE(win.isBroke);
    EXPECT_EQ(Coins::zombieKillCount, 2);
    EXPECT_EQ(Count(sounds, "Glass"), 1);
    EXPECT_EQ(Count(created, "WindowBurst(Clone)"), 1);
}

// Uses real physics instead of the Hit helper, because the throw and the landing are what is
// tested. The bomb keeps its health of 3 throughout, so its explosion and coin come from the
// landing and not from damage.
TEST_F(PropTest, AThrownBombThatLandsUnshotExplodesAndDropsACoin) {
    zs::GameObject& ground = Other("Ground", "Ground", "Street");
    ground.GetComponent<zs::BoxCollider2D>()->size = {60, 1};
    ground.transform().SetPosition({0, -1});
    zs::GameObject& ledge = Other("Obstacle", "Untagged", "Ledge");  // where the bomb waits
    ledge.GetComponent<zs::BoxCollider2D>()->size = {0.4f, 0.2f};
    ledge.transform().SetPosition({0, 2});
    zs::GameObject& obj = eng().CreateObject("Bomb");
    obj.SetLayer(Layer("Obstacle"));
    // The ledge's top is at 2 + 0.1 = 2.1 and the bomb's lower edge at 2.4 - 0.25 = 2.15, so it
    // starts just above the ledge and settles on it. The ground's top is at -0.5, well below.
    obj.transform().SetPosition({0, 2.4f});
    auto& rb = obj.AddComponent<zs::Rigidbody2D>();
    rb.SetMass(5);
    obj.AddComponent<zs::BoxCollider2D>().size = {0.5f, 0.5f};
    auto& bomb = obj.AddComponent<ThrowBombs>();
    bomb.rb = &rb;
    bomb.health = 3;
    bomb.destructablePieces = Template("BombPieces");
    Run(1.4);
    EXPECT_FALSE(obj.destroyPending()) << "it rests until it is thrown";
    // Long enough for the throw, the flight and the landing. The upward value is drawn at random,
    // so only its range of 10 to 40 is checked.
    Run(8);
    EXPECT_GE(bomb.dirY, 10);
    EXPECT_LE(bomb.dirY, 40);
    EXPECT_EQ(Count(created, "BombPieces(Clone)"), 1);
    EXPECT_EQ(CoinsDropped(), 1);
}

// A zombie's entry is ignored and the hero's breaks the box. The bullet that enters afterwards
// finds it already taken, so there is still one coin and one fade.
TEST_F(PropTest, ABoxBreaksWhenTheHeroWalksIntoIt) {
    auto& box = eng().CreateObject("Box").AddComponent<BomBomBreak>();
    box.boxBreakPieces = Template("BoxPieces");
    eng().Step();
    Enter(box, Other("Zombie"));
    EXPECT_FALSE(box.gotIt);
    Enter(box, Other("Player", "Player"));
    Enter(box, Other("Bullet"));
    EXPECT_TRUE(box.gotIt);
    EXPECT_EQ(CoinsDropped(), 1);
    EXPECT_EQ(Count(shown, "BlackFade"), 1);
}

TEST_F(PropTest, AFallingCrateReactsToItsFirstGroundContactOnly) {
    zs::GameObject& obj = eng().CreateObject("Crate");
    obj.transform().SetPosition({7, 4});
    auto& src = obj.AddComponent<zs::AudioSource>();
    src.clip = Clip("CrateThud");
    auto& crate = obj.AddComponent<ObstacleCrateDrop>();
    crate.aSource = &src;
    crate.groundSmoke = Template("Smoke");
    eng().Step();
    zs::GameObject& ground = Other("Ground", "Ground");
    // This object is on the Ground layer but keeps the default tag, so the crate must not take it
    // for the street, nor use up its one reaction on it.
    Hit(crate, Other("Ground"));
    EXPECT_FALSE(crate.hasHit) << "the tag Ground counts, not the layer";
    Hit(crate, ground);
    Hit(crate, ground);
    EXPECT_EQ(Count(sounds, "CrateThud"), 1);
    EXPECT_EQ(Count(created, "Smoke(Clone)"), 1);
}

TEST_F(PropTest, TheDumpsterBlowsItsFuseTimeAfterTheFirstTouch) {
    zs::GameObject& obj = eng().CreateObject("Dumpster");
    auto& d = obj.AddComponent<FireDumpster>();
    d.DumpsterHealthTime = 2;
    d.dumpEplode = Template("DumpsterBlast");
    eng().Step();
    Hit(d, Other("Player", "Player"));
    Run(1.5);
    Hit(d, Other("Bullet", "Bullet"));
    Run(0.6);
    EXPECT_EQ(Count(created, "DumpsterBlast(Clone)"), 1);
    EXPECT_TRUE(obj.destroyPending() || !obj.activeInHierarchy());
}

// The values are random, so twenty pieces are tried, and both ends of each range are allowed. The
// body is assigned before the step because the piece launches when it starts.
TEST_F(PropTest, DebrisLaunchesWithinItsRanges) {
    for (int i = 0; i < 20; ++i) {
        zs::GameObject& piece = eng().CreateObject("Piece");
        auto& rb = piece.AddComponent<zs::Rigidbody2D>();
        auto& f = piece.AddComponent<AddRandomForceSc>();
        f.rb = &rb;
        eng().Step();
        EXPECT_GE(f.dirX, 5);
        EXPECT_LE(f.dirX, 8);
        EXPECT_GE(f.dirY, 8);
        EXPECT_LE(f.dirY, 13);
    }
}

}  // namespace
}  // namespace game::test
