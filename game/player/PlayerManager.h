#pragma once
// The player spawner: remembers the picked hero and creates its template in the level, as a
// survival fighter, as the driver seated in a car, or thrown out of a crashed car. Also the small
// components that use it or remove a hero that should not be there.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class PlayerManager : public zs::ComponentT<PlayerManager> {
  public:
    /// The registered spawner (set before its first frame).
    static zs::Ref<PlayerManager> playerManager;
    /// The selected hero number: an index into `player`. Reset to 0 when a spawner starts.
    static int playerNumber;

    /// One hero template per hero number.
    std::vector<zs::Ref<zs::GameObject>> player;
    std::vector<zs::Ref<zs::GameObject>> playerForSurvival;
    /// The last seat or crash exit point found.
    zs::Ref<zs::GameObject> crashDriver;

    void Start() override;

    void PickThisPlayer(int numbr) { playerNumber = numbr; }
    /// Whether `numbr` names a hero template of this spawner.
    bool HasPlayer(int numbr) const;
    void LoadSelectedPlayer();
    void LoadSurvPlayer();
    void FindPlayerTransform();
    void FindDriverTransform();
    void ThrowPlayerFromCar();
    void GetDriverNow();
    void DriverPL() {}

  private:
    zs::Routine ThrowPlayerNow();
    /// The selected template; logs and returns null for a number without one.
    zs::GameObject* Selected();
};

/// Finds the driver's seat before its first frame; `GetANewDriver` seats the selected hero there.
class DriverPlayer : public zs::ComponentT<DriverPlayer> {
  public:
    void Start() override;
    void GetANewDriver();
};

/// Removes the live hero before its first frame (for sequences the hero must not be in).
class DestroyExtraPlayer : public zs::ComponentT<DestroyExtraPlayer> {
  public:
    void Start() override;
};

class DesTroyPlayerForTruckFight : public zs::ComponentT<DesTroyPlayerForTruckFight> {
  public:
    void Start() override;
};

/// When the hero first enters, has the flow controller look the hero up again, then switches off.
class FindPlayuerAtGmgr : public zs::ComponentT<FindPlayuerAtGmgr> {
  public:
    bool isActiveNow = false;
    void Awake() override;
    void OnTriggerEnter2D(zs::Collider2D& other) override;

  private:
    int playerLayer_ = -1;
};

/// Remembers the point of the object tagged "Player" on request.
class FindPlayerTarget : public zs::ComponentT<FindPlayerTarget> {
  public:
    static zs::Ref<FindPlayerTarget> instance;
    zs::Ref<zs::GameObject> PlayerTarg;
    void Start() override { instance = this; }
    void FindPlayerAndFollow();
};

}  // namespace game
