// Content names of the character rig's components.
#include "platform/rig/RigTypes.h"

#include "platform/core/Registry.h"
#include "platform/rig/Character.h"
#include "platform/rig/CharacterPose.h"
#include "platform/rig/FigureLook.h"
#include "platform/rig/Firearm.h"
#include "platform/rig/GrowTween.h"

namespace zs {

void RegisterRigTypes(Registry& r) {
    // The charge buttons and the trigger finger are not registered, since they are run-time state
    // written by code. The operation takes an owned string and hands it to SetExpression, which
    // copies the name it keeps; an unknown name leaves the face unchanged.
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
    // Params is read as one nested record, described by its RecordTraits. lampColor is not a
    // content field; SetLampColor fills it from a Meta colour. When character is left out, Start
    // searches the parents, so a weapon placed under its figure needs no explicit link.
    r.Add<Firearm>("Firearm")
        .Field("Params", &Firearm::Params)
        .Field("FireTransform", &Firearm::FireTransform)
        .Field("character", &Firearm::character)
        .Field("AmmoShooted", &Firearm::AmmoShooted)
        .Field("DrumSprites", &Firearm::DrumSprites)
        .Field("Lamp", &Firearm::Lamp);
    // Each enum has its own table, so "None" can stand for both a hair and a headwear value
    // without clashing. A value added to one of the enums in the header also needs its text here,
    // or content cannot select it.
    r.Add<FigureLook>("FigureLook")
        .Enum("kind", &FigureLook::kind,
              {{"Hero", FigureLook::Kind::Hero}, {"Zombie", FigureLook::Kind::Zombie}})
        .Enum("build", &FigureLook::build,
              {{"Slim", FigureLook::Build::Slim},
               {"Normal", FigureLook::Build::Normal},
               {"Heavy", FigureLook::Build::Heavy},
               {"Small", FigureLook::Build::Small}})
        .Enum("hair", &FigureLook::hair,
              {{"None", FigureLook::Hair::None},
               {"Short", FigureLook::Hair::Short},
               {"Long", FigureLook::Hair::Long},
               {"Mohawk", FigureLook::Hair::Mohawk},
               {"Afro", FigureLook::Hair::Afro},
               {"Ponytail", FigureLook::Hair::Ponytail},
               {"Bald", FigureLook::Hair::Bald}})
        .Enum("headwear", &FigureLook::headwear,
              {{"None", FigureLook::Headwear::None},
               {"Cap", FigureLook::Headwear::Cap},
               {"Beanie", FigureLook::Headwear::Beanie},
               {"Hood", FigureLook::Headwear::Hood},
               {"Bandana", FigureLook::Headwear::Bandana},
               {"Helmet", FigureLook::Headwear::Helmet},
               {"Hat", FigureLook::Headwear::Hat}})
        .Field("skin", &FigureLook::skin)
        .Field("hairColor", &FigureLook::hairColor)
        .Field("shirt", &FigureLook::shirt)
        .Field("pants", &FigureLook::pants)
        .Field("shoes", &FigureLook::shoes)
        .Field("accent", &FigureLook::accent)
        .Field("eyes", &FigureLook::eyes)
        .Field("height", &FigureLook::height)
        .Field("width", &FigureLook::width)
        .Field("headScale", &FigureLook::headScale)
        .Field("decay", &FigureLook::decay)
        .Field("glasses", &FigureLook::glasses)
        .Field("beard", &FigureLook::beard)
        .Field("scar", &FigureLook::scar)
        .Field("parts", &FigureLook::parts);
    // The rest size is not a field: Awake measures it from the target's scale, and toScale
    // multiplies it. A target authored at scale 2 with toScale 1.5 therefore grows to 3, and
    // Rewind brings it back to 2.
    r.Add<GrowTween>("GrowTween")
        .Field("target", &GrowTween::target)
        .Field("toScale", &GrowTween::toScale)
        .Field("duration", &GrowTween::duration)
        .Op("Play", &GrowTween::Play)
        .Op("Rewind", &GrowTween::Rewind);
    // The rest poses are not fields either; Start takes them from the parts' transforms, so the
    // authored placement is the neutral stance. At strideRate 2.5 a full leg cycle lasts 0.4 s,
    // and the legs swing by equal and opposite angles.
    r.Add<CharacterPose>("CharacterPose")
        .Field("character", &CharacterPose::character)
        .Field("body", &CharacterPose::body)
        .Field("legL", &CharacterPose::legL)
        .Field("legR", &CharacterPose::legR)
        .Field("strideDegrees", &CharacterPose::strideDegrees)
        .Field("strideRate", &CharacterPose::strideRate);
}

}  // namespace zs
