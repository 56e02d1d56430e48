// Every story level, with and without its opening cutscene, plays its own level content on its
// normal stage and reaches the completion screen when the hero fights its way right into the end
// trigger: walking right, holding fire and jumping at a fixed rhythm. Ten levels a case, so that
// ctest runs them side by side.
#include "flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/StageManager.h"
#include "game/player/VQCharacterController.h"
#include "platform/ui/VirtualButtons.h"

namespace game::test {
namespace {

class AllLevels : public GameTest, public ::testing::WithParamInterface<int> {
  protected:
    /// The rhythms a blind player tries, one after the other: a level is completable when one of
    /// them gets through.
    static constexpr double kJumpRhythms[] = {2.5, 2.2, 2.8};
    double jumpEvery_ = kJumpRhythms[0];

    /// Holds "R1" and fire for the hero and jumps every `jumpEvery_` seconds; without a hero in
    /// the content, pushes a stand-in body tagged "Player" to the right at walking speed.
    void FightRight() {
        if (VQCharacterController::instance) {
            eng().input().SetHeld("R1", true);
            eng().input().SetHeld("Jump", true);
            nextJump_ = eng().time().time() + 0.5;
            return;
        }
        zs::GameObject& body = eng().CreateObject("StandIn");
        body.SetTag("Player");
        body.SetLayer(eng().physics().NameToLayer("Player"));
        body.transform().SetPosition({0, 1.5f});
        auto& rb = body.AddComponent<zs::Rigidbody2D>();
        rb.freezeRotation = true;
        body.AddComponent<zs::BoxCollider2D>().size = {1, 2};
        standIn_ = &rb;
    }
    /// Without a stand-in, presses "R1" again when the hero has stood still for half a second, as a
    /// player does when a set piece has taken the controls and handed them back.
    void Step() {
        if (standIn_) standIn_->SetVelocity({8, standIn_->velocity().y});
        const bool jump = !standIn_ && eng().time().time() >= nextJump_;
        if (jump) {
            eng().input().SetHeld("J1", true);
            nextJump_ += jumpEvery_;
        }
        if (!standIn_ && VQCharacterController::instance && ++steps_ % 60 == 0) {
            // Stood still for half a second: the controls were taken and handed back.
            const float x = VQCharacterController::instance->transform().position().x;
            if (x - lastX_ < 0.05f) {
                eng().input().SetHeld("R1", false);
                eng().Step();
                eng().input().SetHeld("R1", true);
            }
            lastX_ = x;
        }
        eng().Step();
        if (jump) eng().input().SetHeld("J1", false);
    }

    zs::Ref<zs::Rigidbody2D> standIn_;
    int steps_ = 0;
    float lastX_ = 0;
    double nextJump_ = 0;
};

TEST_P(AllLevels, EveryLevelReachesItsCompletionScreen) {
    const int first = GetParam();
    for (int n = first; n < first + 10; ++n) {
        for (bool cutscene : {false, true}) {
            for (const double rhythm : kJumpRhythms) {
                SCOPED_TRACE("level " + std::to_string(n) + (cutscene ? " with its cutscene" : "") +
                             ", jumping every " + std::to_string(rhythm) + " s");
                jumpEvery_ = rhythm;
                Fresh();
                standIn_.reset();
                Build({.level = n, .cutscene = cutscene});
                const LevelManagerScript::Row& row = LevelManagerScript::TableRow(n);
                ASSERT_TRUE(RunUntil([&] { return Shown("InGame"); }, 20));
                if (cutscene) {
                    // The opening cutscene came first, on the cutscene stage.
                    const double cut =
                        First("object.create", "Cutscene " + std::to_string(row.cutscene) + "(Clone)");
                    EXPECT_GT(cut, 0);
                    EXPECT_NEAR(
                        First("object.create", "Stage " + std::to_string(row.cutsceneStage) + "(Clone)"), cut,
                        kFrame);
                }
                ASSERT_TRUE(StageManager::stageManager->currentStage);
                EXPECT_EQ(StageManager::stageManager->currentStage->name(),
                          "Stage " + std::to_string(row.normalStage) + "(Clone)");
                EXPECT_EQ(LiveCount("Level " + std::to_string(n) + "(Clone)"), 1);

                Run(0.55);
                FightRight();
                const double limit = eng().time().time() + 30;
                while (EndTrigger::completions == 0 && eng().time().time() < limit) Step();
                if (EndTrigger::completions == 0 && rhythm != kJumpRhythms[std::size(kJumpRhythms) - 1])
                    continue;
                ASSERT_EQ(EndTrigger::completions, 1);
                EXPECT_GT(Coins::zombieKillCount, 0) << "every level is a fight";
                const double fired = eng().time().time();
                for (int f = 0; f < 190; ++f) Step();
                EXPECT_NEAR(First("ui.show", "LevelComplete") - fired, 1.5, 2 * kFrame);
                EXPECT_TRUE(Shown("LevelComplete"));

                zs::Prefs& p = eng().prefs();
                EXPECT_EQ(p.GetInt("ReachedIndex"), n + 1);
                EXPECT_EQ(p.GetInt("UnlockedLevel", 1), n + 1);
                EXPECT_EQ(p.GetInt("NextLevelJustUnlocked"), 1);
                EXPECT_EQ(p.GetInt("LastCompletedLevel", 1), n);
                if (HasFailure()) return;
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevels, ::testing::Values(1, 11, 21, 31, 41, 51, 61, 71, 81, 91),
                         [](const auto& info) { return "from" + std::to_string(info.param); });

}  // namespace
}  // namespace game::test
