// Story levels with their zombies, played as a player would: a hero who fires kills its way through
// and the zombies go back to their pools; a hero who only walks dies in the first fight.
#include "../flow/flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/GameManager.h"
#include "game/zombies/ZombieControl.h"
#include "platform/base/Log.h"
#include "platform/ui/VirtualButtons.h"

namespace game::test {
namespace {

class StreetTest : public GameTest {
  protected:
    /// Builds level `n` and runs until the hero may move.
    void Play(int n) {
        BuildAndStart({.level = n});
        ASSERT_TRUE(RunUntil([&] { return Shown("InGame"); }, 10));
    }
    /// Live zombies that are not waiting in a pool.
    int ZombiesInPlay() { return static_cast<int>(eng().FindObjectsOfType<ZombieControl>().size()); }
    bool Errors() {
        for (const auto& line : eng().log().lines())
            if (line.level == zs::Log::Level::Error) return true;
        return false;
    }
};

TEST_F(StreetTest, AHeroWhoFiresKillsItsWayThroughAndTheZombiesGoBack) {
    for (int n : {1, 20, 60}) {
        SCOPED_TRACE(n);
        Fresh();
        Play(n);
        eng().input().SetHeld("R1", true);
        eng().input().SetHeld("Jump", true);
        ASSERT_TRUE(RunUntil([] { return EndTrigger::completions > 0; }, 30));
        EXPECT_GT(Coins::zombieKillCount, 0);
        // The completed level is removed, and its zombies go back with it.
        Run(4);
        EXPECT_EQ(LiveCount("Level " + std::to_string(n) + "(Clone)"), 0);
        EXPECT_EQ(ZombiesInPlay(), 0);
        EXPECT_FALSE(Errors());
    }
}

TEST_F(StreetTest, AHeroWhoOnlyWalksDiesAndTheRestartMenuFollows) {
    Play(1);
    eng().input().SetHeld("R1", true);
    ASSERT_TRUE(RunUntil([] { return GameManager::gameManager->playerDead; }, 15));
    const double died = eng().time().time();
    EXPECT_EQ(EndTrigger::completions, 0);
    ASSERT_TRUE(RunUntil([&] { return Shown("RestartMenu"); }, 5));
    EXPECT_NEAR(eng().time().time() - died, 3.2, 2 * kFrame);
    EXPECT_EQ(ZombiesInPlay(), 0) << "the level's zombies went back when it was removed";
}

}  // namespace
}  // namespace game::test
