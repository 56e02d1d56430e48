#pragma once
// Components that own a sound of their own: the level-music slot, the selection screen's beat,
// a one-time zombie warning, a scripted vehicle that drives until it hits an obstacle, and the
// place music of a level.
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

/// A level-music slot; it plays nothing (the place music plays through the sound manager).
class LevelMusic : public zs::ComponentT<LevelMusic> {
  public:
    static zs::Ref<LevelMusic> levelMusic;
    int beatNumber = 1;
    zs::Ref<zs::AudioSource> LvBeatSource;
    std::vector<zs::ClipRef> levelBeats;

    void Start() override { levelMusic = this; }
    void PlayLevelBeat() {}
};

/// The beat of a selection screen: one of two, drawn each time the screen is shown.
class SelectBeatRandom : public zs::ComponentT<SelectBeatRandom> {
  public:
    zs::Ref<zs::AudioSource> selectSource;
    zs::ClipRef beat1, beat2;

    void OnEnable() override { PlayRandomBeat(); }
    void OnDisable() override { StopBeat(); }
    /// beat1 when a uniform draw in 0..1 is above 0.5, else beat2.
    void PlayRandomBeat();
    void StopBeat();
};

/// The hero (tag "Player") entering sets off a weak zombie's moan, once per level load.
class TriggerAudioSound : public zs::ComponentT<TriggerAudioSound> {
  public:
    bool thisTrigEntered = false;
    void OnTriggerEnter2D(zs::Collider2D& other) override;
};

/// A vehicle pushed along every physics step until it hits an obstacle (tag "Obstacle"): then its
/// figure rolls over, it stops and turns kinematic, the crash shakes the screen, its sound plays
/// and its scene goes 4 s later.
class AmbScript : public zs::ComponentT<AmbScript> {
  public:
    static constexpr double kRemoveAfter = 4;
    zs::Ref<zs::GameObject> timelineAmb;
    zs::Ref<zs::GameObject> newCol;
    zs::Ref<zs::Rigidbody2D> rb;
    float speed = 0;
    zs::Ref<zs::AudioSource> AmbSource;
    zs::Ref<zs::SkeletonAnimation> truck;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const zs::Collision2D& c) override;
};

/// The music of a level's place: at its first frame every place music and the menu beat stop and
/// one music of its place plays (through the sound manager); when the latest one goes, the place
/// music stops and the menu beat comes back (a level removed after the next one started leaves
/// the new music alone).
class PlaceMusic : public zs::ComponentT<PlaceMusic> {
  public:
    enum class Place { Burbs, Kerb, Projects, GasStation, Graveyard };
    static zs::Ref<PlaceMusic> current;
    Place place = Place::Kerb;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
