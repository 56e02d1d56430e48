// The authored heroes as a player feels them: how high and how long a jump is, what a double jump
// adds at any moment of the jump, how fast a dash is against a walk, how far a throw out of a car
// launches the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/GameSetup.h"
#include "game/player/VQCharacterController.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/VirtualButtons.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

/// The body of every authored hero is this tall.
constexpr float kHeroHeight = 1.9f;

struct Jump {
    float height = 0;    ///< apex above the standing height
    double seconds = 0;  ///< take-off to landing
    float rise = 0;      ///< how far the hero went up after the second press
};

class HeroFeel : public zs::test::EngineTest, public ::testing::WithParamInterface<int> {
  protected:
    HeroFeel() { RegisterGameTypes(); }

    void SetUp() override {
        zs::ContentLoader::LoadDirectory(eng(), ZS_CONTENT_DIR);
        zs::GameObject& ground = eng().CreateObject("Ground");
        ground.SetLayer(eng().physics().NameToLayer("Ground"));
        ground.transform().SetPosition({0, -0.5f});
        ground.AddComponent<zs::BoxCollider2D>().size = {2000, 1};
        const std::string name = "Hero " + std::to_string(GetParam());
        const zs::GameObject* t = eng().assets().FindTemplate(name);
        ASSERT_NE(t, nullptr) << name;
        hero = eng().Instantiate(*t, zs::Vec2{0, 1.5f}).GetComponent<VQCharacterController>();
        ASSERT_NE(hero, nullptr);
        Run(1.0);
        ASSERT_TRUE(hero->Grounded);
        standingY = y();
    }

    float y() const { return hero->transform().position().y; }
    float x() const { return hero->transform().position().x; }
    double now() { return eng().time().time(); }
    void Tap(const char* button) {
        eng().input().Tap(button);
        eng().Step();
    }

    /// A ground jump, and a second press `secondPress` seconds after it (none when negative).
    Jump Measure(double secondPress = -1) {
        Tap("J1");
        const double t0 = now();
        bool pressed = secondPress < 0;
        float pressedAt = 0;
        Jump j;
        while (now() - t0 < 5) {
            if (!pressed && now() + 1.0 / 120 >= t0 + secondPress - 1e-9) {
                pressedAt = y();
                Tap("J1");
                pressed = true;
            } else {
                eng().Step();
            }
            j.height = std::max(j.height, y() - standingY);
            if (pressed && secondPress >= 0) j.rise = std::max(j.rise, y() - pressedAt);
            if (hero->Grounded && !hero->Jumping) break;
        }
        j.seconds = now() - t0;
        Run(0.5);  // settled again
        return j;
    }

    /// Horizontal speed over `seconds` of holding the buttons, after a quarter second to get going.
    float Speed(std::initializer_list<const char*> buttons, double seconds = 0.5) {
        for (const char* b : buttons) eng().input().SetHeld(b, true);
        Run(0.25);
        const float x0 = x();
        Run(seconds);
        const float v = (x() - x0) / static_cast<float>(seconds);
        for (const char* b : buttons) eng().input().SetHeld(b, false);
        Run(0.25);
        return v;
    }

    VQCharacterController* hero = nullptr;
    float standingY = 0;
};

TEST_P(HeroFeel, AJumpIsAboutTwoHeroHeightsAndLastsAboutNineTenthsOfASecond) {
    const Jump j = Measure();
    EXPECT_GE(j.height, 1.7f * kHeroHeight);
    EXPECT_LE(j.height, 2.2f * kHeroHeight);
    EXPECT_GE(j.seconds, 0.8);
    EXPECT_LE(j.seconds, 1.0);
}

TEST_P(HeroFeel, ADoubleJumpAddsHeightWheneverItComes) {
    const Jump plain = Measure();
    // From the moment it is armed until just before landing.
    for (double at : {0.26, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}) {
        SCOPED_TRACE(at);
        const Jump d = Measure(at);
        EXPECT_GE(d.rise, 0.7f) << "the hero goes up again";
        EXPECT_GE(d.height, plain.height - 1e-3f) << "never a lower jump";
        EXPECT_GT(d.seconds, plain.seconds + 0.05) << "longer in the air";
    }
}

TEST_P(HeroFeel, ADashIsAboutTwiceAsFastAsAWalk) {
    const float walk = Speed({"R1"});
    const float dash = Speed({"R1", "D1"});
    EXPECT_NEAR(walk, 7.5f, 0.01f);
    EXPECT_GE(dash, 1.8f * walk);
    EXPECT_LE(dash, 2.2f * walk);
}

TEST_P(HeroFeel, AThrowOutOfACarLaunchesTheHeroWellClearOfIt) {
    hero->ThrowPlayer();
    const double t0 = now();
    float apex = 0;
    do {
        eng().Step();
        apex = std::max(apex, y() - standingY);
    } while (!(hero->Grounded && !hero->Jumping) && now() - t0 < 5);
    EXPECT_GE(apex, 2.5f * kHeroHeight);
    EXPECT_LE(apex, 3.5f * kHeroHeight);
    EXPECT_GT(x(), 6) << "flown to the right";
}

INSTANTIATE_TEST_SUITE_P(AuthoredHeroes, HeroFeel, ::testing::Range(0, 8));

}  // namespace
}  // namespace game::test
