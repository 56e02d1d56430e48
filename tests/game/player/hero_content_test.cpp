// The authored hero content: every hero template carries the references the controller needs,
// the weapon kinds are all there, the big state's timeline ends the state, and the player systems
// scene brings up the spawner and all nine pools.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/GameSetup.h"
#include "game/player/PlayerManager.h"
#include "game/player/Projectile.h"
#include "game/player/VQCharacterController.h"
#include "game/pools/ObjectPools.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/VirtualButtons.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

// Loads the authored content into a bare engine. The game's component types are registered before
// the content is read, because the hero templates are made of them.
class HeroContent : public zs::test::EngineTest {
  protected:
    HeroContent() {
        RegisterGameTypes();
        zs::ContentLoader::LoadDirectory(eng(), ZS_CONTENT_DIR);
    }
    std::vector<const zs::GameObject*> Heroes() {
        std::vector<const zs::GameObject*> out;
        // Counts up from "Hero 0" and stops at the first number without a template, so the
        // numbering must have no gap: a hero after a missing number would go unchecked.
        for (int i = 0;; ++i) {
            const zs::GameObject* t = eng().assets().FindTemplate("Hero " + std::to_string(i));
            if (!t) return out;
            out.push_back(t);
        }
    }
};

TEST_F(HeroContent, EveryHeroTemplateCarriesTheRequiredReferences) {
    const auto heroes = Heroes();
    // Keeps the loop below from passing without having looked at a single hero.
    ASSERT_GE(heroes.size(), 3u);
    for (const zs::GameObject* t : heroes) {
        SCOPED_TRACE(t->name());
        EXPECT_EQ(t->tag(), "Player");
        EXPECT_EQ(t->layer(), eng().physics().NameToLayer("Player"));
        const auto* c = t->GetComponent<VQCharacterController>();
        ASSERT_NE(c, nullptr);
        // The references are read from the template itself, with nothing instantiated, so a
        // missing one is reported under the hero's name before any behaviour depends on it.
        for (const zs::Ref<zs::GameObject>* r :
             {&c->groundCheck, &c->_shadow, &c->thisPlayer, &c->dieCam, &c->upCam, &c->lookLeftCam,
              &c->jumpCamera, &c->bigCamFar, &c->playerToHide})
            EXPECT_TRUE(r->raw());
        EXPECT_TRUE(c->rb.raw() && c->_character.raw() && c->ASource.raw() && c->playerFireArm.raw() &&
                    c->tweenPlayer.raw() && c->_getBigTLp.raw());
        EXPECT_FALSE(c->jumpSounds.empty());
        // Tested again with an ASSERT because the EXPECT above lets the test go on, and the next
        // lines follow this pointer.
        ASSERT_TRUE(c->_character.raw());
        EXPECT_TRUE(c->_character.raw()->animator.raw());
        EXPECT_TRUE(c->_character.raw()->HasExpression("Default"));
        EXPECT_TRUE(c->_character.raw()->HasExpression("Angry"));
        ASSERT_TRUE(c->playerFireArm.raw());
        EXPECT_TRUE(c->playerFireArm.raw()->Params.SoundFire);
        EXPECT_TRUE(c->playerFireArm.raw()->FireTransform.raw());
    }
}

TEST_F(HeroContent, AssaultRifleShotgunAndPistolHeroesExist) {
    std::set<std::string> kinds;
    for (const zs::GameObject* t : Heroes()) {
        const auto* c = t->GetComponent<VQCharacterController>();
        const zs::FirearmParams& p = c->playerFireArm.raw()->Params;
        // The weapon number and the firearm's type have to agree, since the number selects the
        // fire upgrade. A hero with weapon 2 but a shotgun in hand adds nothing here. A shotgun
        // also needs its "Spread" entry, while a pistol is known by its type alone.
        if (c->weapon == 2 && p.Type == zs::FirearmType::AssaultRifle) kinds.insert("rifle");
        if (c->weapon == 1 && p.Type == zs::FirearmType::Shotgun && p.FindMeta("Spread"))
            kinds.insert("shotgun");
        if (p.Type == zs::FirearmType::Revolver || p.Type == zs::FirearmType::AutomaticPistol)
            kinds.insert("pistol");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"rifle", "shotgun", "pistol"}));
}

TEST_F(HeroContent, TheAuthoredBigTimelineEndsTheBigStateAndUndoesTheUpgrade) {
    zs::GameObject& ground = eng().CreateObject("Ground");
    ground.SetLayer(eng().physics().NameToLayer("Ground"));
    ground.AddComponent<zs::BoxCollider2D>().size = {100, 1};
    zs::GameObject& hero = eng().Instantiate(*eng().assets().FindTemplate("Hero 1"), zs::Vec2{0, 2});
    Run(1.0);
    auto* c = hero.GetComponent<VQCharacterController>();
    c->MakePlayerBig(1);
    // The big state brings the shotgun upgrade with it, so automatic loading doubles as the sign
    // that the upgrade is applied here and undone at the end.
    EXPECT_TRUE(c->playerFireArm->Params.AutomaticLoad);
    EXPECT_GT(hero.transform().localScale().y, 1.0f - 1e-4f);
    // Nothing in the test calls GoBack; the timeline has to do it. The two checks place the end
    // between 8.9 and 9.2 s, the 1 s hold passed to MakePlayerBig included.
    Run(8.9);
    EXPECT_TRUE(c->playerBig);
    Run(0.3);
    EXPECT_FALSE(c->playerBig) << "the timeline's end calls GoBack";
    EXPECT_FALSE(c->playerFireArm->Params.AutomaticLoad);
    EXPECT_NEAR(hero.transform().localScale().y, 1.0f, 1e-4f);
}

TEST_F(HeroContent, HoldingFireFreezesTheFacingSoTheShotsKeepGoingForward) {
    // The scene supplies the bullet pool that the hero's shots are taken from.
    ASSERT_NE(zs::ContentLoader::InstantiateScene(eng(), "PlayerSystems"), nullptr);
    zs::GameObject& ground = eng().CreateObject("Ground");
    ground.SetLayer(eng().physics().NameToLayer("Ground"));
    ground.transform().SetPosition({0, -0.5f});
    ground.AddComponent<zs::BoxCollider2D>().size = {400, 1};
    zs::GameObject& hero = eng().Instantiate(*eng().assets().FindTemplate("Hero 0"), zs::Vec2{0, 1.5f});
    auto* c = hero.GetComponent<VQCharacterController>();
    Run(1.0);
    zs::VirtualButtons& in = eng().input();

    // "Jump" is the fire button and "J1" the jump. Fire is held for one step before "L1" goes
    // down, so the hero is already shooting when asked to turn; the facing is frozen only while he
    // shoots.
    in.SetHeld("Jump", true);
    eng().Step();
    EXPECT_TRUE(c->isShooting);
    in.SetHeld("L1", true);
    Run(0.4);
    in.SetHeld("L1", false);
    Run(0.2);
    EXPECT_TRUE(c->facingRight);
    EXPECT_GT(hero.transform().localScale().x, 0);
    int flying = 0;
    for (auto* p : eng().FindObjectsOfType<Projectile>()) {
        ++flying;
        EXPECT_GT(p->GetComponent<zs::Rigidbody2D>()->velocity().x, 0) << "every shot goes forward";
    }
    // Makes sure the loop above had shots to judge; with no bullets in flight it would pass
    // unnoticed.
    EXPECT_GE(flying, 3);

    // Let go of fire while walking left: the hero turns.
    in.SetHeld("L1", true);
    in.SetHeld("Jump", false);
    Run(0.1);
    EXPECT_FALSE(c->isShooting);
    EXPECT_FALSE(c->facingRight);
}

TEST_F(HeroContent, PlayerSystemsSceneBringsUpTheSpawnerAndAllPoolsWithinFiveSeconds) {
    ASSERT_NE(zs::ContentLoader::InstantiateScene(eng(), "PlayerSystems"), nullptr);
    eng().Step();
    ASSERT_TRUE(PlayerManager::playerManager);
    EXPECT_TRUE(PlayerManager::playerManager->HasPlayer(0));
    // Only the bullet pool is required after a single step; the others may still be coming up and
    // are looked at later.
    EXPECT_TRUE(ObjectPoolBullet::Instance) << "bullets come first";
    // By now the warm-up must be complete, 310 objects over the nine pools. A full count also
    // shows that nothing has been taken out while no one fires or jumps.
    Run(4.6);
    EXPECT_EQ(ObjectPoolBullet::Instance->bulletPool().size(), 60u);
    EXPECT_EQ(ObjectPoolImpact::instance->ImpactPool().size(), 60u);
    EXPECT_EQ(ObjectPoolDracoShell::instance->drPool().size(), 40u);
    EXPECT_EQ(ObjectPoolShotgunShell::instance->sgunPool().size(), 10u);
    EXPECT_EQ(ObjectPoolJumpEffect::instance->JumpPool().size(), 20u);
    EXPECT_EQ(ObjectPoolCoin::instance->coinPool().size(), 20u);
    EXPECT_EQ(ObjectPoolCoinEffect::instance->coinEffPool().size(), 20u);
    EXPECT_EQ(ObjectPoolExp::instance->ExplosionPool().size(), 60u);
    EXPECT_EQ(ObjectPoolZombieExplosion::instance->zombieExplosionPool().size(), 20u);
}

}  // namespace
}  // namespace game::test
