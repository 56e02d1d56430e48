// Content names of the character rig's components.
#include "platform/rig/RigTypes.h"

#include "platform/core/Registry.h"
#include "platform/rig/Character.h"
#include "platform/rig/CharacterPose.h"
#include "platform/rig/Firearm.h"
#include "platform/rig/GrowTween.h"

namespace zs {

void RegisterRigTypes(Registry& r) {
    r.Add<Character>("Character")
        .Field("animator", &Character::animator)
        .Enum("WeaponType", &Character::WeaponType,
              {{"Melee1H", WeaponType::Melee1H},
               {"Melee2H", WeaponType::Melee2H},
               {"MeleePaired", WeaponType::MeleePaired},
               {"Bow", WeaponType::Bow},
               {"Firearms1H", WeaponType::Firearms1H},
               {"Firearms2H", WeaponType::Firearms2H},
               {"FirearmsPaired", WeaponType::FirearmsPaired},
               {"Supplies", WeaponType::Supplies}})
        .Field("firearm", &Character::firearm)
        .Field("expressions", &Character::expressions)
        .Field("sortingOrder", &Character::sortingOrder)
        .Op("SetExpression", [](Character& c, std::string name) { c.SetExpression(name); });
    r.Add<Firearm>("Firearm")
        .Field("Params", &Firearm::Params)
        .Field("FireTransform", &Firearm::FireTransform)
        .Field("character", &Firearm::character)
        .Field("AmmoShooted", &Firearm::AmmoShooted)
        .Field("DrumSprites", &Firearm::DrumSprites)
        .Field("Lamp", &Firearm::Lamp);
    r.Add<GrowTween>("GrowTween")
        .Field("target", &GrowTween::target)
        .Field("toScale", &GrowTween::toScale)
        .Field("duration", &GrowTween::duration)
        .Op("Play", &GrowTween::Play)
        .Op("Rewind", &GrowTween::Rewind);
    r.Add<CharacterPose>("CharacterPose")
        .Field("character", &CharacterPose::character)
        .Field("body", &CharacterPose::body)
        .Field("legL", &CharacterPose::legL)
        .Field("legR", &CharacterPose::legR)
        .Field("strideDegrees", &CharacterPose::strideDegrees)
        .Field("strideRate", &CharacterPose::strideRate);
}

}  // namespace zs
