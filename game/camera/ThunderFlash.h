#pragma once
// Weather of a level: thunder that flashes and shakes the screen at random intervals while a level
// is loaded, and a one-shot lightning strike when the hero or a vehicle's shot enters its zone.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class ThunderFlash : public zs::ComponentT<ThunderFlash> {
  public:
    static constexpr float kMinWait = 4, kMaxWait = 10;
    zs::Ref<zs::AudioSource> thunderSource;

    void Start() override;

  private:
    zs::Routine Thunder();
    void Strike();
};

class ThunderStrikeShake1 : public zs::ComponentT<ThunderStrikeShake1> {
  public:
    zs::Ref<zs::AudioSource> strikeSource;
    bool isActiveNow = false;

    void Awake() override;
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    int carBulletLayer_ = -1, playerLayer_ = -1;
};

/// A level content is loaded: the level teardown singleton is registered and not going.
bool LevelIsLoaded();

}  // namespace game
