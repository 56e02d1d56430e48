#pragma once
// The scripted level triggers: small components placed on level objects, each waiting for one
// event and then switching objects on or off, copying a template, playing a timeline or a sound,
// or removing its own object.
//
// The family is one table: each member states what it fires on, whom it recognises (by tag or by
// layer, part of its contract) and its once-flag with the value that arms it; TriggerMember does
// the rest. Delays are routines on the member's own object, so switching it off or removing it
// stops them.
//
//   member                   fires on        recognises                  once-flag (armed when)
//   ActivateSndArray         trigger entry   layer Player                isOn (true)
//   ActivArrayObjs           trigger entry   layer Player                isOn (true)
//   ActivateArrayInSeconds   trigger entry   layer Player                isOn (true)
//   ActivateSceneObject      trigger entry   layer Player or CarBullet   isActiveNow (false)
//   DeactivateSomething      trigger entry   layer Player or CarBullet   isActiveNow (true)
//   ActvPlayabledir          trigger entry   tag Player                  hasTouched (false)
//   PlayTlOnObject           trigger entry   tag Player                  isPlaying (false)
//   STalkTr                  trigger entry   tag Player                  thisTrigOn (true)
//   GetACopy                 trigger entry   layer Player                thisTrigger (true)
//   GetACopyAtPoint          trigger entry   layer Player                thisTrigger (true)
//   DestroyOnContact         contact         tag CarBullet or Player     isTurnedOn (true)
//   OnPlayerTrigger          contact         layer Player                isOn (true)
//   DeactivateInSecs, DisableInSecs, DestroyInSecs, StartTLinSeconds, GetAnyCopy: the first frame.
//   TimelineController: its ActivateTimeline operation.
#include <vector>

#include "game/world/WorldCommon.h"
#include "platform/anim/Timeline.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

enum class FiresOn { TriggerEntry, Contact };

/// The shared mechanism of the trigger-fired members. `D` gives kFiresOn, kWho, Flag() (its
/// once-flag), kArmed (the value that lets it fire; firing flips it) and Fire().
template <class D>
class TriggerMember : public zs::ComponentT<D> {
  public:
    void Awake() override { layers_.LookUp(); }
    void OnTriggerEnter2D(zs::Collider2D& other) override {
        if constexpr (D::kFiresOn == FiresOn::TriggerEntry) Consider(other.gameObject());
    }
    void OnCollisionEnter2D(const zs::Collision2D& c) override {
        if constexpr (D::kFiresOn == FiresOn::Contact)
            if (c.gameObject) Consider(*c.gameObject);
    }

  protected:
    world::Layers layers_;

  private:
    void Consider(zs::GameObject& other) {
        D& self = static_cast<D&>(*this);
        bool& flag = self.*D::Flag();
        if (flag != D::kArmed || !world::Recognises(D::kWho, other, layers_)) return;
        flag = !D::kArmed;
        self.Fire();
    }
};

class ActivateSndArray : public TriggerMember<ActivateSndArray> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool ActivateSndArray::*Flag() { return &ActivateSndArray::isOn; }

    zs::Ref<zs::AudioSource> arrySound;
    zs::ClipRef zCommingSnd;
    std::vector<zs::Ref<zs::GameObject>> theseObs;
    bool isOn = true;
    void Fire();
};

class ActivArrayObjs : public TriggerMember<ActivArrayObjs> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool ActivArrayObjs::*Flag() { return &ActivArrayObjs::isOn; }

    std::vector<zs::Ref<zs::GameObject>> theseObs;
    bool isOn = true;
    void Fire();
};

class ActivateArrayInSeconds : public TriggerMember<ActivateArrayInSeconds> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool ActivateArrayInSeconds::*Flag() { return &ActivateArrayInSeconds::isOn; }

    std::vector<zs::Ref<zs::GameObject>> theseObs;
    float timeToTurnOn = 1;
    bool isOn = true;
    void Fire();

  private:
    zs::Routine TurnOnLater();
};

class ActivateSceneObject : public TriggerMember<ActivateSceneObject> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayerOrCarBullet;
    static constexpr bool kArmed = false;
    static constexpr bool ActivateSceneObject::*Flag() { return &ActivateSceneObject::isActiveNow; }

    zs::Ref<zs::GameObject> activateTHIS;
    bool shouldShakeBlackFade = false;
    bool isActiveNow = false;
    void Fire();
};

class DeactivateSomething : public TriggerMember<DeactivateSomething> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayerOrCarBullet;
    static constexpr bool kArmed = true;
    static constexpr bool DeactivateSomething::*Flag() { return &DeactivateSomething::isActiveNow; }

    zs::Ref<zs::GameObject> deActivateTHIS;
    bool isActiveNow = true;
    void Fire();
};

class ActvPlayabledir : public TriggerMember<ActvPlayabledir> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::TagPlayer;
    static constexpr bool kArmed = false;
    static constexpr bool ActvPlayabledir::*Flag() { return &ActvPlayabledir::hasTouched; }

    zs::Ref<zs::PlayableDirector> npcDir;
    bool hasTouched = false;
    void Fire();
};

class PlayTlOnObject : public TriggerMember<PlayTlOnObject> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::TagPlayer;
    static constexpr bool kArmed = false;
    static constexpr bool PlayTlOnObject::*Flag() { return &PlayTlOnObject::isPlaying; }
    static constexpr double kDelay = 1;

    bool isPlaying = false;
    void Start() override { director_ = GetComponent<zs::PlayableDirector>(); }
    void Fire();

  private:
    zs::Routine PlayLater();
    zs::Ref<zs::PlayableDirector> director_;
};

class STalkTr : public TriggerMember<STalkTr> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::TagPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool STalkTr::*Flag() { return &STalkTr::thisTrigOn; }

    bool thisTrigOn = true;
    void Fire();
};

class GetACopy : public TriggerMember<GetACopy> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool GetACopy::*Flag() { return &GetACopy::thisTrigger; }

    zs::Ref<zs::GameObject> thisTemplate;
    bool thisTrigger = true;
    void Fire();
};

class GetACopyAtPoint : public TriggerMember<GetACopyAtPoint> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::TriggerEntry;
    static constexpr world::Who kWho = world::Who::LayerPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool GetACopyAtPoint::*Flag() { return &GetACopyAtPoint::thisTrigger; }

    zs::Ref<zs::GameObject> thisTemplate;
    zs::Ref<zs::GameObject> spawnPoint;
    bool thisTrigger = true;
    void Fire();
};

class DestroyOnContact : public TriggerMember<DestroyOnContact> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::Contact;
    static constexpr world::Who kWho = world::Who::TagPlayerOrCarBullet;
    static constexpr bool kArmed = true;
    static constexpr bool DestroyOnContact::*Flag() { return &DestroyOnContact::isTurnedOn; }

    zs::Ref<zs::GameObject> thisObj, zFlyss;
    bool isTurnedOn = true;
    void Fire();
};

class OnPlayerTrigger : public TriggerMember<OnPlayerTrigger> {
  public:
    static constexpr FiresOn kFiresOn = FiresOn::Contact;
    static constexpr world::Who kWho = world::Who::LayerPlayer;
    static constexpr bool kArmed = true;
    static constexpr bool OnPlayerTrigger::*Flag() { return &OnPlayerTrigger::isOn; }

    zs::Ref<zs::GameObject> glassBreaks, wareOutside;
    bool isOn = true;
    void Fire();
};

// ---- members that act from their first frame -----------------------------------------------------

class DeactivateInSecs : public zs::ComponentT<DeactivateInSecs> {
  public:
    float deactivateTime = 5;
    void Start() override;
};

class DisableInSecs : public zs::ComponentT<DisableInSecs> {
  public:
    static constexpr double kSeconds = 4;
    void Start() override;
};

class DestroyInSecs : public zs::ComponentT<DestroyInSecs> {
  public:
    float secs = 1;
    void Start() override;
};

/// Plays its timeline a whole number of seconds after its first frame.
class StartTLinSeconds : public zs::ComponentT<StartTLinSeconds> {
  public:
    zs::Ref<zs::PlayableDirector> thisTimeline;
    int inSeconds = 1;
    void Start() override;
};

/// Copies its template at its own position 3 s after its first frame and every 3 s after that, for
/// as long as its object is on.
class GetAnyCopy : public zs::ComponentT<GetAnyCopy> {
  public:
    static constexpr double kEvery = 3;
    zs::Ref<zs::GameObject> m_Template;
    void Start() override;

  private:
    zs::Routine Repeat();
};

class TimelineController : public zs::ComponentT<TimelineController> {
  public:
    zs::Ref<zs::PlayableDirector> playableDirector;
    void ActivateTimeline() {
        if (playableDirector) playableDirector->Play();
    }
};

}  // namespace game
