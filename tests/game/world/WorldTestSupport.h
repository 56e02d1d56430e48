/*
 * Builds a small scene in the fixture's constructor and turns the engine's trace into lists that
 * tests can count. A test adds its prop, steps the engine so that it starts, then feeds it
 * contacts through the helpers, which call the component's handlers directly. The effects are read
 * back from three places: the trace lists, the coins missing from the pool and the camera's
 * impulse count. The lists and the impulse count are not cleared between steps, so a test has to
 * compare against an earlier value or look for a name of its own.
 */
#pragma once
// A game scene reduced to what props, vehicles, triggers, sounds and camera feedback talk to: the
// shake manager, hit-stop, the sound manager and a coin pool, with the game's layers declared and
// the trace's sounds, screens, created objects and time-scale writes collected.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/audio/SoundManager.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/HitStop.h"
#include "game/pools/ObjectPools.h"
#include "game/pools/ReturnToPool.h"
#include "platform/audio/Audio.h"
#include "platform/content/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/GameLayers.h"
#include "support/TraceJson.h"

namespace game::test {

// The name is what matters here: the trace reports a sound by its clip's name, and tests count
// those names.
inline zs::ClipRef Clip(const std::string& name) {
    auto c = std::make_shared<zs::AudioClip>();
    c->name = name;
    return c;
}

class WorldTest : public zs::test::EngineTest {
  protected:
    WorldTest() {
        RegisterGameTypes();
        zs::test::DeclareGameLayers(eng());
        // The listener is set before any object is created, so the list of created objects can
        // also hold the fixture's own. A field missing from an event is recorded as an empty
        // string, or as -1 for a time scale.
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            const auto f = zs::test::TraceFieldsJson(fields);
            if (ev == "sound") sounds.push_back(f.value("clip", ""));
            if (ev == "ui.show") shown.push_back(f.value("name", ""));
            if (ev == "object.create") created.push_back(f.value("name", ""));
            if (ev == "timescale") scales.push_back(f.value("value", -1.0));
        });
        zs::GameObject& fx = eng().CreateObject("Feedback");
        shakes = &fx.AddComponent<CameraShakeManager>();
        // The loop runs over the addresses of the manager's five fields, so the assignment fills
        // the manager itself, and each strength gets its own impulse source.
        for (auto* s : {&shakes->screenShake1, &shakes->screenShake2, &shakes->screenShake3,
                        &shakes->screenShake4, &shakes->screenShake5})
            *s = &fx.AddComponent<zs::ImpulseSource>();
        hitStop = &fx.AddComponent<HitStop>();
        zs::GameObject& sm = eng().CreateObject("SoundManager");
        sound = &sm.AddComponent<SoundManager>();
        sound->SoundSource = &sm.AddComponent<zs::AudioSource>();
        sound->glass = Clip("Glass");
        coins = &eng().CreateObject("CoinPool").AddComponent<ObjectPoolCoin>();
        // Template and size must be set before the step below, in which the pool starts and fills.
        // The size of 4 is repeated in CoinsDropped, so the two have to change together.
        coins->effectTemplate = Template("Coin");
        coins->poolStartSize = 4;
        eng().Step();
    }

    // The asset store takes ownership and the returned pointer only refers to the template.
    // Instances appear in the trace under the name with "(Clone)" added, which is what tests
    // count.
    zs::GameObject* Template(const std::string& name) {
        return eng().assets().AddTemplate(std::make_unique<zs::GameObject>(name));
    }
    int Layer(const char* name) { return eng().physics().NameToLayer(name); }
    /// A collider on `layer` with `tag`, the other side of a contact or trigger entry.
    zs::GameObject& Other(const char* layer, const char* tag = "Untagged", const char* name = "Other") {
        zs::GameObject& o = eng().CreateObject(name);
        o.SetLayer(Layer(layer));
        o.SetTag(tag);
        o.AddComponent<zs::BoxCollider2D>();
        return o;
    }
    // Bypasses the physics step, so the layer collision rules play no part and the handler alone
    // decides what the contact does.
    static void Hit(zs::Component& c, zs::GameObject& other) {
        zs::Collision2D col;
        col.gameObject = &other;
        col.collider = other.GetComponent<zs::BoxCollider2D>();
        c.OnCollisionEnter2D(col);
    }
    // The other object must have a box collider, since the pointer is dereferenced. Objects made
    // by Other have one.
    static void Enter(zs::Component& c, zs::GameObject& other) {
        c.OnTriggerEnter2D(*other.GetComponent<zs::BoxCollider2D>());
    }
    // Counts the coins that are out of the pool now: with 3 of the 4 left, one was dropped. A coin
    // that returns to the pool lowers the number again.
    int CoinsDropped() const { return 4 - static_cast<int>(coins->coinPool().size()); }
    // This is a running total for the camera, so take it before and after an action and compare
    // the difference.
    int Impulses() { return eng().camera().impulseCount(); }
    int Count(const std::vector<std::string>& list, const std::string& what) const {
        return static_cast<int>(std::count(list.begin(), list.end(), what));
    }
    double Scale() { return eng().time().timeScale(); }

    CameraShakeManager* shakes = nullptr;
    HitStop* hitStop = nullptr;
    SoundManager* sound = nullptr;
    ObjectPoolCoin* coins = nullptr;
    std::vector<std::string> sounds, shown, created;
    std::vector<double> scales;
};

}  // namespace game::test
