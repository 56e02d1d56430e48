#pragma once
// Simpler zombie figures: `ZombieFollow` chases the hero freely in both axes and taunts with its
// own clips, `ZombieFlip` only turns to face the hero, and `ZombieManager` asks the ledger for its
// one-star timeline once enough zombies are down.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/rig/Character.h"

namespace game {

class ZombieScriptableObject;

class ZombieFollow : public zs::ComponentT<ZombieFollow> {
  public:
    float speed3 = 0;
    float stoppingDistance = 1;
    float attackDistance = 8;
    zs::Ref<zs::Character> _character;
    zs::Ref<zs::GameObject> target;
    zs::Ref<ZombieScriptableObject> zombieScriptableObject;
    bool yellAtPlayer = false;
    zs::Ref<zs::AudioSource> zfSource;
    std::vector<zs::ClipRef> zWins;

    void Start() override;
    void Update() override;
    /// Plays one taunt of `zWins`, drawn at random, on `zfSource`.
    void ScreamToPlayer();
};

class ZombieFlip : public zs::ComponentT<ZombieFlip> {
  public:
    zs::Ref<zs::GameObject> target1;
    void Start() override;
    void Update() override;
};

class ZombieManager : public zs::ComponentT<ZombieManager> {
  public:
    int zombieKillTarget = 10;
    void Update() override;
};

}  // namespace game
