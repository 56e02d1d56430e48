// The character rig: expressions, the firearm's parts and loading sounds, and their content fields.
#include <cstdio>
#include <utility>

#include "platform/anim/StructFields.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/rig/Character.h"
#include "platform/rig/CharacterPose.h"
#include "platform/rig/Firearm.h"
#include "platform/rig/GrowTween.h"

namespace zs {

// ---- Character -------------------------------------------------------------------------------

const CharacterExpression* Character::Find(std::string_view name) const {
    for (auto& e : expressions)
        if (e.name == name) return &e;
    return nullptr;
}

void Character::Start() {
    if (!expression_.empty()) return;  // set by code before the first frame
    if (HasExpression("Default"))
        SetExpression("Default");
    else if (!expressions.empty())
        SetExpression(expressions.front().name);
}

void Character::SetExpression(std::string_view name) {
    if (!Find(name)) return;
    expression_ = std::string(name);
    Apply();
}

void Character::SetMouth(std::string_view expressionName, const Ref<GameObject>& mouth) {
    if (!mouth) return;
    for (auto& e : expressions) {
        if (e.name != expressionName) continue;
        e.mouth = mouth;
        if (e.name == expression_) Apply();
        return;
    }
}

void Character::Apply() {
    const CharacterExpression* cur = Find(expression_);
    auto show = [](const Ref<GameObject>& part, bool on) {
        if (GameObject* g = part.get()) g->SetActive(on);
    };
    for (auto& e : expressions) {
        if (&e == cur) continue;
        show(e.eyebrows, false);
        show(e.eyes, false);
        show(e.mouth, false);
    }
    if (cur) {
        show(cur->eyebrows, true);
        show(cur->eyes, true);
        show(cur->mouth, true);
    }
}

void FieldTraits<CharacterExpression>::Load(CharacterExpression& v, const nlohmann::json& j,
                                            LoadContext& ctx) {
    internal::StructReader r(j, ctx, "an expression", {"name", "eyebrows", "eyes", "mouth"});
    r.Require("name", v.name);
    r.Read("eyebrows", v.eyebrows);
    r.Read("eyes", v.eyes);
    r.Read("mouth", v.mouth);
}

void FieldTraits<CharacterExpression>::Remap(CharacterExpression& v, const RemapFn& map) {
    FieldTraits<Ref<GameObject>>::Remap(v.eyebrows, map);
    FieldTraits<Ref<GameObject>>::Remap(v.eyes, map);
    FieldTraits<Ref<GameObject>>::Remap(v.mouth, map);
}

// ---- Firearm ---------------------------------------------------------------------------------

const std::string* FirearmParams::FindMeta(std::string_view key) const {
    for (auto& m : Meta)
        if (m.key == key) return &m.value;
    return nullptr;
}

bool ParseColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int v = 0;
        for (size_t d = i; d < i + 2; ++d) {
            const char ch = text[d];
            int x;
            if (ch >= '0' && ch <= '9')
                x = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                x = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                x = ch - 'A' + 10;
            else
                return false;
            v = v * 16 + x;
        }
        c[k] = static_cast<float>(v) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

void Firearm::ShowDrumSprite(int index) {
    if (index < 0 || index >= static_cast<int>(DrumSprites.size()) || !DrumSprites[index]) return;
    for (int i = 0; i < static_cast<int>(DrumSprites.size()); ++i)
        if (GameObject* g = DrumSprites[i].get()) g->SetActive(i == index);
}

void Firearm::SetLampColor(std::string_view metaKey) {
    const std::string* text = Params.FindMeta(metaKey);
    Color c;
    if (!text || !ParseColor(*text, c)) return;
    lampColor = c;
    if (GameObject* lamp = Lamp.get())
        if (auto* shape = lamp->GetComponent<ShapeRenderer>()) shape->color = c;
}

void Firearm::OnAnimationEvent(const std::string& name) {
    ClipRef clip;
    if (name == "ClipOut")
        clip = Params.SoundClipOut;
    else if (name == "ClipIn")
        clip = Params.SoundClipIn;
    else if (name == "Load")
        clip = Params.SoundLoad;
    else if (name == "Pump")
        clip = Params.SoundPump;
    else
        return;
    if (!clip) return;
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip, 0.5f);
}

void Firearm::Start() {
    Character* ch = character.get();
    if (!ch) ch = gameObject().GetComponentInParent<Character>();
    Animator* anim = ch ? ch->animator.get() : nullptr;
    if (!anim) return;
    subscribedTo_ = Ref<Component>(anim);
    Ref<Firearm> self(this);
    listenerId_ = anim->AddListener([self](const std::string& ev) {
        if (Firearm* f = self.get()) f->OnAnimationEvent(ev);
    });
}

void Firearm::OnDestroy() {
    if (auto* anim = dynamic_cast<Animator*>(subscribedTo_.get())) anim->RemoveListener(listenerId_);
    subscribedTo_.reset();
}

namespace {
template <class E>
void LoadEnum(E& v, const nlohmann::json& j, LoadContext& ctx,
              std::initializer_list<std::pair<const char*, E>> names) {
    if (j.is_string())
        for (auto& [n, e] : names)
            if (j.get<std::string>() == n) {
                v = e;
                return;
            }
    std::string all;
    for (auto& [n, e] : names) all += (all.empty() ? "" : ", ") + std::string(n);
    ctx.Fail("expected one of: " + all);
}
}  // namespace

void FieldTraits<AnimationClipInfo>::Load(AnimationClipInfo& v, const nlohmann::json& j, LoadContext& ctx) {
    internal::StructReader r(j, ctx, "an animation", {"name", "length"});
    r.Require("name", v.name);
    r.Read("length", v.length);
}

void FieldTraits<MetaEntry>::Load(MetaEntry& v, const nlohmann::json& j, LoadContext& ctx) {
    internal::StructReader r(j, ctx, "a meta entry", {"key", "value"});
    r.Require("key", v.key);
    r.Require("value", v.value);
}

void FieldTraits<FirearmParams>::Load(FirearmParams& v, const nlohmann::json& j, LoadContext& ctx) {
    internal::StructReader r(
        j, ctx, "firearm parameters",
        {"Name",          "Type",           "HoldType",         "MagazineType",     "LoadType",
         "AutomaticFire", "AutomaticLoad",  "FireRateInMinute", "MagazineCapacity", "Recoil",
         "Accuracy",      "MuzzleVelocity", "SoundFire",        "SoundClipIn",      "SoundClipOut",
         "SoundLoad",     "SoundPump",      "LoadAnimation",    "ReloadAnimation",  "FireMuzzlePrefab",
         "Meta"});
    r.Read("Name", v.Name);
    if (j.contains("Type"))
        LoadEnum(v.Type, j["Type"], ctx,
                 {{"Unknown", FirearmType::Unknown},
                  {"Revolver", FirearmType::Revolver},
                  {"AutomaticPistol", FirearmType::AutomaticPistol},
                  {"UZI", FirearmType::UZI},
                  {"SMG", FirearmType::SMG},
                  {"Rifle", FirearmType::Rifle},
                  {"AssaultRifle", FirearmType::AssaultRifle},
                  {"SniperRifle", FirearmType::SniperRifle},
                  {"Shotgun", FirearmType::Shotgun},
                  {"RocketLauncher", FirearmType::RocketLauncher}});
    if (j.contains("MagazineType"))
        LoadEnum(v.MagazineType, j["MagazineType"], ctx,
                 {{"Removable", MagazineType::Removable}, {"Integral", MagazineType::Integral}});
    if (j.contains("LoadType"))
        LoadEnum(v.LoadType, j["LoadType"], ctx,
                 {{"Bolt", LoadType::Bolt}, {"Drum", LoadType::Drum}, {"Lamp", LoadType::Lamp}});
    r.Read("HoldType", v.HoldType);
    r.Read("AutomaticFire", v.AutomaticFire);
    r.Read("AutomaticLoad", v.AutomaticLoad);
    r.Read("FireRateInMinute", v.FireRateInMinute);
    r.Read("MagazineCapacity", v.MagazineCapacity);
    r.Read("Recoil", v.Recoil);
    r.Read("Accuracy", v.Accuracy);
    r.Read("MuzzleVelocity", v.MuzzleVelocity);
    r.Read("SoundFire", v.SoundFire);
    r.Read("SoundClipIn", v.SoundClipIn);
    r.Read("SoundClipOut", v.SoundClipOut);
    r.Read("SoundLoad", v.SoundLoad);
    r.Read("SoundPump", v.SoundPump);
    r.Read("LoadAnimation", v.LoadAnimation);
    r.Read("ReloadAnimation", v.ReloadAnimation);
    r.Read("FireMuzzlePrefab", v.FireMuzzlePrefab);
    if (j.contains("Meta")) {
        // Either a list of {key, value} or one object of text pairs.
        const auto& m = j["Meta"];
        if (m.is_object()) {
            v.Meta.clear();
            for (auto& [k, val] : m.items()) {
                if (!val.is_string()) ctx.Fail("Meta values are text");
                v.Meta.push_back({k, val.get<std::string>()});
            }
        } else {
            r.Read("Meta", v.Meta);
        }
    }
}

// ---- registration ----------------------------------------------------------------------------

void RegisterRigTypes(Registry& r) {
    static bool done = false;
    if (done) return;
    done = true;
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
        .Op<std::string>("SetExpression", [](Character& c, std::string name) { c.SetExpression(name); });
    r.Add<Firearm>("Firearm")
        .Field("Params", &Firearm::Params)
        .Field("FireTransform", &Firearm::FireTransform)
        .Field("character", &Firearm::character)
        .Field("AmmoShooted", &Firearm::AmmoShooted)
        .Field("DrumSprites", &Firearm::DrumSprites)
        .Field("Lamp", &Firearm::Lamp);
    RegisterGrowTweenTypes(r);
    RegisterCharacterPoseTypes(r);
}

}  // namespace zs
