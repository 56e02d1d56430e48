// The character rig: expressions and mouth overrides, the firearm's authored parameters, its
// loading sounds from animation events, drum and lamp parts, and the facing-safe grow tween.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/core/Registry.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/rig/Character.h"
#include "platform/rig/FigureLook.h"
#include "platform/rig/Firearm.h"
#include "platform/rig/GrowTween.h"
#include "support/EngineFixture.h"
#include "support/TraceJson.h"

namespace zs {
namespace {

// Records the clip name of each "sound" event in the engine's trace, in the order the events come,
// so a test can check both what played and when it played relative to other sounds.
class RigTest : public test::EngineTest {
  protected:
    RigTest() {
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            const auto f = zs::test::TraceFieldsJson(fields);
            // An event without a clip field adds an empty string, so it still counts in the list's
            // size and would break an exact comparison.
            if (ev == "sound") sounds.push_back(f.value("clip", ""));
        });
    }
    std::vector<std::string> sounds;
};

TEST_F(RigTest, ExpressionsShowTheirPartsAndAMouthOverrideShowsAtOnceWhenCurrent) {
    GameObject& root = eng().CreateObject("Figure");
    auto& ch = root.AddComponent<Character>();
    GameObject& smile = root.CreateChild("Smile");
    GameObject& frown = root.CreateChild("Frown");
    GameObject& grin = root.CreateChild("DiamondGrin");
    // The grin starts hidden, so if it shows later, the mouth override has done it.
    grin.SetActive(false);
    // No test line selects "Default" before the first check: it has to be current after one frame
    // without a call to SetExpression.
    ch.expressions = {{"Default", {}, {}, &smile}, {"Angry", {}, {}, &frown}};
    eng().Step();
    EXPECT_EQ(ch.expression(), "Default");
    EXPECT_TRUE(smile.activeSelf());
    EXPECT_FALSE(frown.activeSelf());

    ch.SetExpression("Angry");
    EXPECT_FALSE(smile.activeSelf());
    EXPECT_TRUE(frown.activeSelf());
    ch.SetExpression("Surprised");
    EXPECT_EQ(ch.expression(), "Angry") << "an unknown name changes nothing";

    // "Angry" is current here, so the override for "Default" is only remembered. It takes effect
    // at the switch below, where the grin shows in place of the smile.
    ch.SetMouth("Default", &grin);
    EXPECT_FALSE(grin.activeSelf()) << "not the current expression";
    ch.SetExpression("Default");
    EXPECT_TRUE(grin.activeSelf());
    EXPECT_FALSE(smile.activeSelf()) << "the replaced mouth stays hidden";
    // Neither call may disturb "Angry": a null mouth leaves the frown in use, and an override for
    // a name not in the list must not bring up the smile passed with it.
    ch.SetMouth("Angry", nullptr);
    ch.SetMouth("Nope", &smile);
    ch.SetExpression("Angry");
    EXPECT_TRUE(frown.activeSelf());
    EXPECT_FALSE(smile.activeSelf());
}

TEST_F(RigTest, FirearmParametersLoadFromContentAndStayPerCopy) {
    // SoundFire names a clip declared in the same document, while the enum fields are given by
    // name and the Meta values as strings.
    ContentLoader::LoadString(eng(), "gun.json", R"({
      "clips": [{"name": "Bang"}],
      "templates": [{"name": "Gun", "components": [{"type": "Firearm", "Params": {
        "Name": "Pump", "Type": "Shotgun", "LoadType": "Lamp", "MagazineType": "Integral",
        "AutomaticFire": false, "AutomaticLoad": false, "FireRateInMinute": 70, "MagazineCapacity": 6,
        "Accuracy": 0.4, "MuzzleVelocity": 45, "SoundFire": "Bang",
        "ReloadAnimation": {"name": "Reload", "length": 0.6},
        "Meta": {"Spread": "5", "LampFire": "#ff0000"}}}]}]})");
    GameObject* t = eng().assets().FindTemplate("Gun");
    ASSERT_NE(t, nullptr);
    // Two copies of one template, so that a write to the first can be checked against the second.
    GameObject& a = eng().Instantiate(*t);
    GameObject& b = eng().Instantiate(*t);
    const FirearmParams& p = a.GetComponent<Firearm>()->Params;
    EXPECT_EQ(p.Type, FirearmType::Shotgun);
    EXPECT_EQ(p.LoadType, LoadType::Lamp);
    EXPECT_EQ(p.MagazineType, MagazineType::Integral);
    EXPECT_EQ(p.FireRateInMinute, 70);
    EXPECT_FLOAT_EQ(p.Accuracy, 0.4f);
    // Asserted rather than expected, because the next line dereferences the clip.
    ASSERT_TRUE(p.SoundFire);
    EXPECT_EQ(p.SoundFire->name, "Bang");
    EXPECT_FLOAT_EQ(p.ReloadAnimation.length, 0.6f);
    // FindMeta returns a pointer, null for a key that is absent, so the result has to be checked
    // before it is read.
    ASSERT_NE(p.FindMeta("Spread"), nullptr);
    EXPECT_EQ(*p.FindMeta("Spread"), "5");
    EXPECT_EQ(p.FindMeta("Missing"), nullptr);

    a.GetComponent<Firearm>()->Params.FireRateInMinute = 850;
    EXPECT_EQ(b.GetComponent<Firearm>()->Params.FireRateInMinute, 70)
        << "a run-time change stays with its hero";
}

TEST_F(RigTest, FirearmParametersRejectUnknownKeysAndNames) {
    // Wraps a Params object in the smallest template that holds a firearm, so the text passed in
    // is the part that varies between the cases.
    auto load = [&](const std::string& params) {
        ContentLoader::LoadString(eng(), "bad.json", R"({"templates": [{"name": "Bad", "components": [
            {"type": "Firearm", "Params": )" + params + "}]}]}");
    };
    // Three different refusals: a key that Params does not have, a value that is no firearm type,
    // and a Meta value given as the number 5 where the string "5" loads.
    EXPECT_THROW(load(R"({"Kind": "Rifle"})"), LoadError);
    EXPECT_THROW(load(R"({"Type": "Laser"})"), LoadError);
    EXPECT_THROW(load(R"({"Meta": {"Spread": 5}})"), LoadError);
}

TEST_F(RigTest, LoadingEventsOfTheFigurePlayTheWeaponSoundsOnItsSource) {
    GameObject& root = eng().CreateObject("Figure");
    auto& anim = root.AddComponent<Animator>();
    AnimatorState reloadState;
    reloadState.name = "Reload";
    reloadState.length = 1;
    // The state does not loop, so its three events are expected once in a run as long as the state
    // itself.
    reloadState.loop = false;
    // The two clip events match sounds set on the firearm below. "Footstep" has none there, so it
    // must add nothing to the recorded list.
    for (auto [t, n] : {std::pair{0.1f, "ClipOut"}, {0.5f, "ClipIn"}, {0.7f, "Footstep"}}) {
        AnimatorEvent e;
        e.time = t;
        e.name = n;
        reloadState.events.push_back(e);
    }
    anim.states = {reloadState};
    auto& ch = root.AddComponent<Character>();
    ch.animator = &anim;
    GameObject& gun = root.CreateChild("Gun");
    gun.AddComponent<AudioSource>();
    auto& f = gun.AddComponent<Firearm>();
    // The gun is linked to the character and the character to the animator; the sound source sits
    // on the gun's own object.
    f.character = &ch;
    // The clips carry just a name, which is what the trace listener records.
    auto clip = [](const char* n) {
        auto c = std::make_shared<AudioClip>();
        c->name = n;
        return ClipRef(c);
    };
    f.Params.SoundClipOut = clip("MagOut");
    f.Params.SoundClipIn = clip("MagIn");
    eng().Step();
    anim.Play("Reload");
    Run(1.0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"MagOut", "MagIn"}));

    // The frame after Destroy lets the removal take effect before the same events fire again. The
    // count then stays at the 2 from the first run.
    Destroy(gun);
    eng().Step();
    anim.Play("Reload");
    Run(1.0);  // a removed weapon no longer listens
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(RigTest, DrumShowsOneFrameAndTheLampTakesItsMetaColour) {
    GameObject& gun = eng().CreateObject("Gun");
    auto& f = gun.AddComponent<Firearm>();
    std::vector<GameObject*> frames;
    for (int i = 0; i < 8; ++i) {
        frames.push_back(&gun.CreateChild("Drum" + std::to_string(i)));
        f.DrumSprites.push_back(frames.back());
    }
    // Index 7 is the last of eight frames; showing it must hide the other seven, which all start
    // active.
    f.ShowDrumSprite(7);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(frames[i]->activeSelf(), i == 7);
    // Index 9 is past the end of the list, so the call changes nothing and frame 7 stays up.
    f.ShowDrumSprite(9);
    EXPECT_TRUE(frames[7]->activeSelf());

    GameObject& lamp = gun.CreateChild("Lamp");
    auto& shape = lamp.AddComponent<ShapeRenderer>();
    f.Lamp = &lamp;
    f.Params.Meta = {{"LampFire", "#ff0000"}, {"LampReady", "green"}};
    // The argument is a Meta key, not a colour: "LampFire" leads to "#ff0000", which becomes red
    // 1, green 0, blue 0 with full alpha.
    f.SetLampColor("LampFire");
    EXPECT_EQ(shape.color, (Color{1, 0, 0, 1}));
    f.SetLampColor("LampReady");  // not a colour: unchanged
    EXPECT_EQ(shape.color, (Color{1, 0, 0, 1}));
}

TEST_F(RigTest, GrowTweenKeepsTheFacingSignAndRewindsToRestSize) {
    GameObject& hero = eng().CreateObject("Hero");
    auto& grow = hero.AddComponent<GrowTween>();
    grow.toScale = 2;
    grow.duration = 0.5f;
    grow.Play();
    Run(0.25);
    // Turns the hero round halfway through the half-second tween by negating x, as a change of
    // facing would. The tween has to carry on from the new sign instead of writing back a positive
    // x.
    hero.transform().SetLocalScale({-hero.transform().localScale().x, hero.transform().localScale().y});
    // Brings the total to 0.75 s, past the 0.5 s duration, so the scale rests at its end value:
    // size 2 with x still negative.
    Run(0.5);
    EXPECT_FLOAT_EQ(hero.transform().localScale().x, -2);
    EXPECT_FLOAT_EQ(hero.transform().localScale().y, 2);
    // Rewinding restores the size of 1 but not the old facing, so x becomes -1 rather than 1.
    grow.Rewind();
    EXPECT_FLOAT_EQ(hero.transform().localScale().x, -1);
    EXPECT_FLOAT_EQ(hero.transform().localScale().y, 1);
}

}  // namespace
}  // namespace zs

namespace zs {
namespace {

// Heroes and zombie kinds differ only in their look; content names every part of it.
TEST_F(RigTest, AFigureLookIsReadFromContent) {
    ContentLoader::LoadString(eng(), "look.json", R"({"templates": [{"name": "Z", "components": [
        {"type": "FigureLook", "kind": "Zombie", "build": "Heavy", "hair": "Mohawk", "headwear": "Hood",
         "skin": "#5a7a4a", "eyes": "#ffee00", "height": 2.4, "decay": 0.6, "scar": true}]}]})");
    // Reads the component straight from the template, without making a copy in the scene.
    const auto* look = eng().assets().FindTemplate("Z")->GetComponent<FigureLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->kind, FigureLook::Kind::Zombie);
    EXPECT_EQ(look->build, FigureLook::Build::Heavy);
    EXPECT_EQ(look->hair, FigureLook::Hair::Mohawk);
    EXPECT_EQ(look->headwear, FigureLook::Headwear::Hood);
    // The green byte 0x7a is 122, so the channel is 122 / 255, about 0.478; the small tolerance
    // allows for float rounding.
    EXPECT_NEAR(look->skin.g, 0x7a / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(look->height, 2.4f);
    EXPECT_TRUE(look->scar);
    // The JSON leaves the beard out, so this checks the default.
    EXPECT_FALSE(look->beard);
    EXPECT_THROW(ContentLoader::LoadString(eng(), "bad.json", R"({"templates": [{"name": "Y", "components": [
        {"type": "FigureLook", "hair": "Dreadlocks"}]}]})"),
                 LoadError);
}

}  // namespace
}  // namespace zs
