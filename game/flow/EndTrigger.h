#pragma once
// The end trigger of a level content: settles the level once when the hero (or its car, or the
// car's bullets) reaches it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ZombieControl;

class EndTrigger : public zs::ComponentT<EndTrigger> {
  public:
    bool trigIsOn = false;
    int currentLevelIndex = 0;
    /// Levels completed through an end trigger since the process started (for the run summary).
    static int completions;

    void Start() override { trigIsOn = true; }
    void OnTriggerEnter2D(zs::Collider2D& other) override;

    void HandleLevelCompletion();
    void UnlockNextLevel();
    void ReturnAllCoinsToPool();
    void ReturnAllZombiesToPool();
    const zs::GameObject* DetermineZombieTemplate(const zs::GameObject& zombie) const;
    void SetCurrentLevelIndex(int index) { currentLevelIndex = index; }
};

}  // namespace game
