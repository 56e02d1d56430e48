// The player spawner: the picked hero, the driver's seat and the throw out of a crashed car.
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/player/HeroTestSupport.h"
#include "game/player/PlayerManager.h"

namespace game::test {
namespace {

// Checks how a picked hero number becomes a live hero: created at the spawner's position, seated
// as a car's driver, or thrown out at the car's exit. Tests build the scene through Spawner(),
// call the PlayerManager directly and look the result up by its clone name. The pick and the car
// and big flags are static state shared with the game. A hero's controller registers only at its
// first frame, so tests step the engine before they read it.
class SpawnerTest : public HeroTest {
  protected:
    /// Ground, shake manager and a spawner at (2, 3) holding hero templates "Hero 0" .. "Hero 3".
    PlayerManager& Spawner() {
        BuildGround();
        BuildShake();
        BuildJumpPool();
        zs::GameObject& g = eng().CreateObject("PlayerManager");
        g.transform().SetPosition({2, 3});
        auto& pm = g.AddComponent<PlayerManager>();
        // The list index is the hero number, so 0 to 3 can be created and 4 is the first number
        // without a template.
        for (int i = 0; i < 4; ++i) pm.player.push_back(HeroTemplate("Hero " + std::to_string(i)));
        eng().Step();
        return pm;
    }
    // Matching the "(Clone)" suffix leaves the template itself out, and a copy already marked for
    // destruction counts as gone.
    zs::GameObject* Spawned(const std::string& name) {
        for (auto& o : eng().objects())
            if (o->name() == name + "(Clone)" && !o->destroyPending()) return o.get();
        return nullptr;
    }
};

TEST_F(SpawnerTest, CreatesThePickedHeroAtItsPositionAndAStartResetsThePick) {
    PlayerManager& pm = Spawner();
    ASSERT_EQ(PlayerManager::playerManager.get(), &pm);
    // Raised beforehand so that the false below proves that loading a hero clears it.
    GameManager::playForCar = true;
    pm.PickThisPlayer(3);
    pm.LoadSelectedPlayer();
    EXPECT_FALSE(GameManager::playForCar);
    zs::GameObject* h = Spawned("Hero 3");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->transform().position(), zs::Vec2(2, 3));
    eng().Step();
    EXPECT_EQ(&VQCharacterController::instance->gameObject(), h)
        << "the new hero registers at its first frame";
    EXPECT_FALSE(h->GetComponent<zs::Rigidbody2D>()->isKinematic());

    // The pick is still 3 here; the start of a second manager has to put it back to 0.
    auto& again = eng().CreateObject("PlayerManager2").AddComponent<PlayerManager>();
    (void)again;
    eng().Step();
    EXPECT_EQ(PlayerManager::playerNumber, 0);
}

TEST_F(SpawnerTest, AHeroNumberWithoutATemplateCreatesNothingAndLogs) {
    PlayerManager& pm = Spawner();
    EXPECT_FALSE(pm.HasPlayer(4));
    pm.PickThisPlayer(4);
    const size_t before = created.size();
    pm.LoadSelectedPlayer();
    EXPECT_EQ(created.size(), before);
    EXPECT_TRUE(eng().log().Contains("no hero template for hero 4"));
}

TEST_F(SpawnerTest, SeatingADriverEndsTheBigFlagAndRidesKinematicInTheSeat) {
    PlayerManager& pm = Spawner();
    zs::GameObject& seat = eng().CreateObject("Seat");
    seat.SetTag("DriverSeat");
    seat.transform().SetPosition({10, 2});
    GameManager::playerIsBig = true;
    pm.PickThisPlayer(1);
    pm.GetDriverNow();
    EXPECT_FALSE(GameManager::playerIsBig);
    EXPECT_TRUE(GameManager::playForCar);
    zs::GameObject* h = Spawned("Hero 1");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->transform().parent(), &seat.transform());
    EXPECT_EQ(h->transform().localPosition(), zs::Vec2(0, 0));
    eng().Step();
    EXPECT_TRUE(h->GetComponent<zs::Rigidbody2D>()->isKinematic());
    // The flag is static, so it is lowered by hand and not left raised when this scene goes.
    GameManager::playForCar = false;
}

TEST_F(SpawnerTest, ACrashThrowCreatesANewHeroAtTheExitAndLaunchesItRight) {
    PlayerManager& pm = Spawner();
    zs::GameObject& exitPoint = eng().CreateObject("Exit");
    exitPoint.SetTag("ExpTransform");
    exitPoint.transform().SetPosition({20, 2});
    pm.PickThisPlayer(2);
    pm.GetDriverNow();  // no seat in this scene: nothing is seated, but the car flag is set
    ASSERT_TRUE(GameManager::playForCar);
    // Has to come before the throw: the hero must appear at the exit's x of 20, not at the
    // spawner's x of 2.
    pm.FindPlayerTransform();
    pm.ThrowPlayerFromCar();
    EXPECT_FALSE(GameManager::playForCar) << "cleared before the new hero exists";
    Run(0.2);
    // Nothing exists after 0.2 s and the hero does after 0.3 s, so the throw creates it with a
    // delay between the two.
    EXPECT_EQ(Spawned("Hero 2"), nullptr);
    Run(0.1);
    zs::GameObject* h = Spawned("Hero 2");
    ASSERT_NE(h, nullptr);
    Run(0.25);
    auto* c = h->GetComponent<VQCharacterController>();
    ASSERT_EQ(VQCharacterController::instance.get(), c);
    EXPECT_FALSE(c->rb->isKinematic());
    EXPECT_TRUE(c->Jumping);
    EXPECT_GT(c->transform().position().x, 20.f);
    EXPECT_NEAR(c->rb->velocity().x, 7.5f, 0.1f);
}

TEST_F(SpawnerTest, ExtraPlayerRemoverTakesTheLiveHeroAway) {
    PlayerManager& pm = Spawner();
    pm.LoadSelectedPlayer();
    eng().Step();
    ASSERT_TRUE(VQCharacterController::instance);
    eng().CreateObject("Remover").AddComponent<DestroyExtraPlayer>();
    eng().StepFrames(2);
    EXPECT_FALSE(VQCharacterController::instance);
}

}  // namespace
}  // namespace game::test
