#pragma once
// Props the hero shoots apart. Each counts hits by the physics layer of what touched it; when its
// count runs out it spawns its pieces, may drop a coin and gives camera and time feedback, then
// removes itself (at the end of the frame). A prop that has broken does not break again in that
// frame.
#include "game/world/WorldCommon.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// Takes `amount` from a health counter (held at the bottom of the int range); returns the new value.
int TakeHealth(int& health, int amount);

/// Hero bullets take one health each and break it at exactly 0 (with a coin); vehicle fire takes
/// five and breaks it at 0 or below (no coin). Either way: hit-stop 0.05 and a shake.
class RedBarrelBlow : public zs::ComponentT<RedBarrelBlow> {
  public:
    int health = 3;
    zs::Ref<zs::GameObject> destructablePieces;

    void Awake() override { layers_.LookUp(); }
    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    void Break(bool coin);
    world::Layers layers_;
};

/// Vehicle fire breaks it at once (no coin); hero bullets count down and break it at 0 or below
/// (with a coin). Breaking takes an explosion from the pool.
class Destructable : public zs::ComponentT<Destructable> {
  public:
    int health = 1;
    zs::Ref<zs::GameObject> destructablePieces;
    bool isDestroyed = false;

    void Awake() override { layers_.LookUp(); }
    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    void Break(bool coin);
    world::Layers layers_;
};

/// Hero bullets only, breaking at exactly 0, with a coin.
class DestructableVaries : public zs::ComponentT<DestructableVaries> {
  public:
    int health = 1;
    zs::Ref<zs::GameObject> destructablePieces;

    void Awake() override { layers_.LookUp(); }
    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    world::Layers layers_;
};

/// A set piece: when its counter of hero bullets reaches exactly 0 its timeline plays, the barrels
/// give way to their explosion and the explosion view takes over from the set piece's view.
class DestructionsTrigWithHealth : public zs::ComponentT<DestructionsTrigWithHealth> {
  public:
    int destructionHeath = 1;
    bool isActv = true;
    zs::Ref<zs::GameObject> barrelsExpl, ExplodeTimeline, barrels, explosionCamera, explosionDestroyCamera;
    zs::Ref<zs::PlayableDirector> TLinee;

    void Awake() override { layers_.LookUp(); }
    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    world::Layers layers_;
};

/// A window: two hero bullets by default. Breaking counts two zombie kills, shakes, plays the
/// glass and its timeline and bursts.
class WindowBreak : public zs::ComponentT<WindowBreak> {
  public:
    int winHealth = 2;
    zs::Ref<zs::GameObject> windowBurst, windowExp;
    zs::Ref<zs::PlayableDirector> thisDirectorHere;
    bool isBroke = false;

    void Awake() override { layers_.LookUp(); }
    void OnCollisionEnter2D(const zs::Collision2D& c) override;

  private:
    world::Layers layers_;
};

}  // namespace game
