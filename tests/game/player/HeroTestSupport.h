/*
 * Supplies a test fixture that builds scene pieces on demand, drives the buttons and records what
 * the engine's trace reports. The constructor registers the game's types and layers first, because
 * the builders look layers up by name. One routine wires both a scene hero and a hero template,
 * but the fixture's pointers follow only the scene hero. The ready-made street calls the builders
 * and lets the hero settle; a test that needs another surface or a changed hero calls them itself.
 */
#pragma once
// A small street built in code for hero tests: a ground slab, a hero with its feet point, rig
// figure, audio source and jump clips, the shake manager and the jump-effect pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/UiCategory.h"
#include "game/camera/CameraShakeManager.h"
#include "game/player/VQCharacterController.h"
#include "game/pools/ObjectPools.h"
#include "game/pools/ReturnToPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/content/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rig/Character.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"
#include "support/EngineFixture.h"
#include "support/GameLayers.h"
#include "support/TraceJson.h"

namespace game::test {

inline zs::ClipRef MakeClip(const std::string& name) {
    auto c = std::make_shared<zs::AudioClip>();
    c->name = name;
    return c;
}

class HeroTest : public zs::test::EngineTest {
  protected:
    HeroTest() {
        RegisterGameTypes();
        zs::test::DeclareGameLayers(eng());
        // The listener is installed before any builder runs, so events from the set-up are logged
        // along with those of the test. An event without the wanted field is logged as an empty
        // string.
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            const auto f = zs::test::TraceFieldsJson(fields);
            if (ev == "sound") sounds.push_back(f.value("clip", ""));
            if (ev == "object.create") created.push_back(f.value("name", ""));
            if (ev == "ui.show") shown.push_back(f.value("name", ""));
        });
    }

    int Layer(const char* name) { return eng().physics().NameToLayer(name); }

    /// A static box on a layer.
    zs::GameObject& Box(const std::string& name, const char* layer, zs::Vec2 pos, zs::Vec2 size) {
        zs::GameObject& g = eng().CreateObject(name);
        g.SetLayer(Layer(layer));
        g.transform().SetPosition(pos);
        g.AddComponent<zs::BoxCollider2D>().size = size;
        return g;
    }

    // The slab is 1 high and centred at -0.5, so its top lies at y = 0, the height the other
    // positions are measured from. It reaches from x = -200 to 200.
    void BuildGround() { Box("Ground", "Ground", {0, -0.5f}, {400, 1}); }

    void BuildShake() {
        zs::GameObject& g = eng().CreateObject("CameraShakeManager");
        auto& imp = g.AddComponent<zs::ImpulseSource>();
        auto& shake = g.AddComponent<CameraShakeManager>();
        // Only this one shake slot is wired; the impulse source sits on the same object as the
        // manager and so shares its lifetime.
        shake.screenShake4 = &imp;
    }

    void BuildJumpPool(int size = 4) {
        auto t = std::make_unique<zs::GameObject>("JumpFx");
        t->AddComponent<ReturnJump>();
        // Ownership moves to the engine's assets; the fixture keeps a plain pointer, which the
        // pool uses as its template.
        jumpFxTemplate = eng().assets().AddTemplate(std::move(t));
        auto& pool = eng().CreateObject("JumpPool").AddComponent<ObjectPoolJumpEffect>();
        pool.effectTemplate = jumpFxTemplate;
        // With the default of 4, one jump leaves 3 effects in the pool, which the ground-jump test
        // counts.
        pool.poolStartSize = size;
    }

    /// The hero standing on the ground at x (its feet at y = 0 once settled).
    VQCharacterController& BuildHero(float x = 0) {
        VQCharacterController& c = FillHero(eng().CreateObject("Hero"), x);
        // Only this builder sets the pointer, and a second call moves it to the newer hero.
        hero = &c;
        return c;
    }

    /// A hero template, as content would author it.
    zs::GameObject* HeroTemplate(const std::string& name) {
        auto t = std::make_unique<zs::GameObject>(name);
        // The hero is filled while the local pointer still owns it; afterwards the assets own it
        // and callers get a borrowed pointer.
        FillHero(*t, 0);
        return eng().assets().AddTemplate(std::move(t));
    }

    /// Gives `root` (a scene object or a template) everything a hero needs.
    VQCharacterController& FillHero(zs::GameObject& root, float x) {
        root.SetTag("Player");
        root.SetLayer(Layer("Player"));
        // The box below is 2 high, so a centre at 1.3 puts the feet at 0.3, just above the ground
        // and not inside it.
        root.transform().SetPosition({x, 1.3f});  // lands within a few frames
        auto& rb = root.AddComponent<zs::Rigidbody2D>();
        rb.freezeRotation = true;
        root.AddComponent<zs::BoxCollider2D>().size = {1, 2};
        zs::GameObject& feet = root.CreateChild("GroundCheck");
        // One unit down is half the collider's height, so the probe point sits on the bottom edge
        // of the box.
        feet.transform().SetLocalPosition({0, -1});
        zs::GameObject* shadowObj = &root.CreateChild("Shadow");
        // Filling a template leaves the fixture's pointers on the scene hero.
        if (!root.isTemplate()) shadow = shadowObj;
        zs::GameObject* views[5];
        for (auto*& v : views) {
            v = &root.CreateChild("View");
            // The views start hidden, so a test that finds one active knows that the hero switched
            // it on. All five share one name and are told apart by their index below.
            v->SetActive(false);
        }
        auto& anim = root.AddComponent<zs::Animator>();
        auto& ch = root.AddComponent<zs::Character>();
        ch.animator = &anim;
        auto& src = root.AddComponent<zs::AudioSource>();
        auto& c = root.AddComponent<VQCharacterController>();
        c.groundCheck = &feet;
        c.rb = &rb;
        c._character = &ch;
        c.ASource = &src;
        // JumpSoundCount matches these two names, so they must change together.
        c.jumpSounds = {MakeClip("JumpA"), MakeClip("JumpB")};
        c._shadow = shadowObj;
        c.thisPlayer = &root;
        c.dieCam = views[0];
        c.upCam = views[1];
        c.lookLeftCam = views[2];
        c.jumpCamera = views[3];
        c.bigCamFar = views[4];
        if (!root.isTemplate()) {
            dieCam = views[0];
            upCam = views[1];
            lookLeftCam = views[2];
            jumpCamera = views[3];
            bigCamFar = views[4];
        }
        return c;
    }

    /// A hidden screen element the hero may show.
    void BuildScreen(const char* name) {
        zs::GameObject& g = eng().CreateObject(name);
        auto& e = g.AddComponent<zs::UIElement>();
        e.elementName = name;
        e.category = kUiCategory;
        // Hidden only after its name and category are set, the two values by which tests ask
        // whether it is shown.
        g.SetActive(false);
    }

    /// Ground, shake manager, jump pool and hero, settled on the ground for half a second.
    VQCharacterController& Street() {
        BuildGround();
        BuildShake();
        BuildJumpPool();
        VQCharacterController& c = BuildHero();
        Run(0.5);
        // This check does not stop the test: if the hero has not landed, the caller carries on
        // with one in the air.
        EXPECT_TRUE(c.Grounded);
        return c;
    }

    // The tap includes one engine step, so its effect can be read on return. Press and Release
    // only change the held state and take effect with a later step.
    void Tap(const char* button) {
        eng().input().Tap(button);
        eng().Step();
    }
    void Press(const char* button) { eng().input().SetHeld(button, true); }
    void Release(const char* button) { eng().input().SetHeld(button, false); }

    // Needs BuildHero first, since the hero pointer is null until then.
    zs::Vec2 Velocity() const { return hero->rb->velocity(); }
    int JumpSoundCount() const {
        int n = 0;
        // Each comparison adds 0 or 1, and other clips, such as a pad's, add nothing. The log is
        // never cleared, so this is the total since the test began.
        for (auto& s : sounds) n += (s == "JumpA" || s == "JumpB");
        return n;
    }

    VQCharacterController* hero = nullptr;
    zs::GameObject *shadow = nullptr, *dieCam = nullptr, *upCam = nullptr, *lookLeftCam = nullptr,
                   *jumpCamera = nullptr, *bigCamFar = nullptr;
    zs::GameObject* jumpFxTemplate = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> created;
    std::vector<std::string> shown;
};

}  // namespace game::test
