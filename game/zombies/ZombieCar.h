#pragma once
// Two props that react to the street: a wrecked car whose sounds run while the hero touches it,
// and a swat truck whose timeline plays once when a moving car drives into it.
#include <vector>

#include "platform/anim/Timeline.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class ZombieCar : public zs::ComponentT<ZombieCar> {
  public:
    std::vector<zs::Ref<zs::AudioSource>> ZCarAudio;
    void OnCollisionEnter2D(const zs::Collision2D& c) override { SetSounds(c, true); }
    void OnCollisionExit2D(const zs::Collision2D& c) override { SetSounds(c, false); }

  private:
    void SetSounds(const zs::Collision2D& c, bool on) {
        if (!c.gameObject || !c.gameObject->CompareTag("Player")) return;
        for (auto& source : ZCarAudio)
            if (source) source->gameObject().SetActive(on);
    }
};

class ZombieSwatTruck : public zs::ComponentT<ZombieSwatTruck> {
  public:
    zs::Ref<zs::PlayableDirector> zTruckDirector;
    bool isCloseToTruck = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override {
        if (isCloseToTruck || !other.gameObject().CompareTag("MovingCar")) return;
        isCloseToTruck = true;
        if (zTruckDirector) zTruckDirector->Play();
    }
};

}  // namespace game
