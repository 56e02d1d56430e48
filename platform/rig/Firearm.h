#pragma once
// The character rig's firearm: the weapon's parameters (per copy, so a run-time change affects
// only the hero that holds it), the muzzle point, the shot counter of the current magazine, the
// revolver drum and signal lamp parts, and the animation-event sounds of loading.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Record.h"

namespace zs {

class Character;

enum class FirearmType {
    Unknown = 0,
    Revolver,
    AutomaticPistol,
    UZI,
    SMG,
    Rifle,
    AssaultRifle,
    SniperRifle,
    Shotgun,
    RocketLauncher
};
enum class MagazineType { Removable = 0, Integral };
enum class LoadType { Bolt = 0, Drum, Lamp };

/// An animation of the rig used by name (the animator state to play) and length (seconds).
struct AnimationClipInfo {
    std::string name;
    float length = 0;
};

struct MetaEntry {
    std::string key;
    std::string value;
};

struct FirearmParams {
    std::string Name;
    FirearmType Type = FirearmType::Unknown;
    /// Written back to the animator's "HoldType" after a reload.
    int HoldType = 0;
    zs::MagazineType MagazineType = zs::MagazineType::Removable;
    zs::LoadType LoadType = zs::LoadType::Bolt;
    bool AutomaticFire = false;
    bool AutomaticLoad = true;
    int FireRateInMinute = 600;
    int MagazineCapacity = 30;
    float Recoil = 0.05f;
    /// 1 shoots straight; 0 scatters up to one barrel-normal unit per barrel unit.
    float Accuracy = 1;
    float MuzzleVelocity = 60;
    ClipRef SoundFire, SoundClipIn, SoundClipOut, SoundLoad, SoundPump;
    AnimationClipInfo LoadAnimation, ReloadAnimation;
    /// The muzzle flash template.
    Ref<GameObject> FireMuzzlePrefab;
    /// Free text pairs: "Spread" (shotgun shot count), "LampFire", "LampReady", "LampReload" (colours).
    std::vector<MetaEntry> Meta;

    /// The value stored under `key`, or null.
    const std::string* FindMeta(std::string_view key) const;
};

class Firearm : public ComponentT<Firearm> {
  public:
    FirearmParams Params;
    /// The muzzle point: its rotation's +x is the barrel direction, +y the barrel normal.
    Ref<GameObject> FireTransform;
    /// The rig character that holds the weapon (its animator sends the loading events).
    Ref<Character> character;
    /// Shots fired from the current magazine.
    int AmmoShooted = 0;

    /// Revolver drum frames; exactly one is shown.
    std::vector<Ref<GameObject>> DrumSprites;
    /// The signal lamp of lamp-loading weapons.
    Ref<GameObject> Lamp;
    Color lampColor{1, 1, 1, 1};

    /// Shows drum frame `index` and hides the others; an index without a frame changes nothing.
    void ShowDrumSprite(int index);
    /// Sets the lamp to the colour written under `metaKey` ("#rrggbb" or "#rrggbbaa"); a key with
    /// no readable colour changes nothing.
    void SetLampColor(std::string_view metaKey);

    /// Plays the sound of a loading event ("ClipOut", "ClipIn", "Load", "Pump") at volume 0.5 on
    /// the audio source of this object; other names are ignored.
    void OnAnimationEvent(const std::string& name);

    void Start() override;
    void OnDestroy() override;

  private:
    Ref<Component> subscribedTo_;
    int listenerId_ = 0;
};

template <>
struct RecordTraits<AnimationClipInfo> {
    static void Describe(RecordBuilder<AnimationClipInfo>& r);
};
template <>
struct RecordTraits<MetaEntry> {
    static void Describe(RecordBuilder<MetaEntry>& r);
};
template <>
struct RecordTraits<FirearmParams> {
    static void Describe(RecordBuilder<FirearmParams>& r);
};

}  // namespace zs
