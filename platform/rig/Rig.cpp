// The character rig: expressions, the firearm's parts and loading sounds, and their content fields.
#include <cstdio>
#include <utility>

#include "platform/render/ShapeRenderer.h"
#include "platform/rig/Character.h"
#include "platform/rig/CharacterPose.h"
#include "platform/rig/Firearm.h"
#include "platform/rig/GrowTween.h"

namespace zs {

// ---- Character -------------------------------------------------------------------------------

const CharacterExpression* Character::Find(std::string_view name) const {
    // A linear search in which the first of two equal names wins. The pointer leads into the
    // vector, so it must not be kept across a change to expressions.
    for (auto& e : expressions)
        if (e.name == name) return &e;
    return nullptr;
}

// A figure without expressions keeps the empty name, and Apply is not run, so its parts stay as
// authored.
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

// Changes the first entry with that name, the same one Find returns. For an expression that is not
// current the mouth is only stored, and its active state is left alone until a later Apply.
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
    // Hiding comes before showing, so a part shared by two expressions ends up visible; in the
    // other order the second expression would switch it off again. Entries are compared by
    // address, not by name.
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

// Only the name is required, so an expression may leave out any of its parts; Apply skips absent
// ones.
void RecordTraits<CharacterExpression>::Describe(RecordBuilder<CharacterExpression>& r) {
    r.What("an expression")
        .Required("name", &CharacterExpression::name)
        .Field("eyebrows", &CharacterExpression::eyebrows)
        .Field("eyes", &CharacterExpression::eyes)
        .Field("mouth", &CharacterExpression::mouth);
}

// ---- Firearm ---------------------------------------------------------------------------------

const std::string* FirearmParams::FindMeta(std::string_view key) const {
    // The first entry wins when a key is repeated. The result points into Meta and is valid only
    // while that list is unchanged.
    for (auto& m : Meta)
        if (m.key == key) return &m.value;
    return nullptr;
}

void Firearm::ShowDrumSprite(int index) {
    // All checks come before any frame is touched, so a bad index cannot leave the drum blank.
    // With six frames, -1 and 6 both return here, as does an index whose entry is absent.
    if (index < 0 || index >= static_cast<int>(DrumSprites.size()) || !DrumSprites[index]) return;
    for (int i = 0; i < static_cast<int>(DrumSprites.size()); ++i)
        if (GameObject* g = DrumSprites[i].get()) g->SetActive(i == index);
}

void Firearm::SetLampColor(std::string_view metaKey) {
    const std::string* text = Params.FindMeta(metaKey);
    Color c;
    // The colour is parsed into a local first, so unreadable text leaves lampColor as it was.
    // After that lampColor is set even when there is no lamp object or it has no shape to
    // recolour.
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
    // A loading event with no clip assigned is silent, as is a firearm whose object has no audio
    // source.
    if (!clip) return;
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip, 0.5f);
}

// The character is the one assigned, else one found through the parents. Without a character or an
// animator nothing is subscribed, and loading events make no sound.
void Firearm::Start() {
    Character* ch = character.get();
    if (!ch) ch = gameObject().GetComponentInParent<Character>();
    Animator* anim = ch ? ch->animator.get() : nullptr;
    if (!anim) return;
    // Remembers the very animator that was subscribed to, so OnDestroy removes the listener from
    // that one even if the character has been given another since. The listener id has meaning
    // only together with it.
    subscribedTo_ = Ref<Component>(anim);
    // The listener holds a Ref and checks it on each event instead of capturing a bare this.
    Ref<Firearm> self(this);
    listenerId_ = anim->AddListener([self](const std::string& ev) {
        if (Firearm* f = self.get()) f->OnAnimationEvent(ev);
    });
}

void Firearm::OnDestroy() {
    // The reference is stored as a Component, hence the cast back. It gives null when Start never
    // subscribed, and the removal is then skipped.
    if (auto* anim = dynamic_cast<Animator*>(subscribedTo_.get())) anim->RemoveListener(listenerId_);
    subscribedTo_.reset();
}

void RecordTraits<AnimationClipInfo>::Describe(RecordBuilder<AnimationClipInfo>& r) {
    r.What("an animation")
        .Required("name", &AnimationClipInfo::name)
        .Field("length", &AnimationClipInfo::length);
}

void RecordTraits<MetaEntry>::Describe(RecordBuilder<MetaEntry>& r) {
    r.What("a meta entry").Required("key", &MetaEntry::key).Required("value", &MetaEntry::value);
}

// Enum texts are matched to values by these tables, so a new enumerator needs an entry here before
// content can name it. Member names and texts are separate: renaming a text breaks content that
// uses it.
void RecordTraits<FirearmParams>::Describe(RecordBuilder<FirearmParams>& r) {
    using P = FirearmParams;
    r.What("firearm parameters")
        .Field("Name", &P::Name)
        .Enum("Type", &P::Type,
              {{"Unknown", FirearmType::Unknown},
               {"Revolver", FirearmType::Revolver},
               {"AutomaticPistol", FirearmType::AutomaticPistol},
               {"UZI", FirearmType::UZI},
               {"SMG", FirearmType::SMG},
               {"Rifle", FirearmType::Rifle},
               {"AssaultRifle", FirearmType::AssaultRifle},
               {"SniperRifle", FirearmType::SniperRifle},
               {"Shotgun", FirearmType::Shotgun},
               {"RocketLauncher", FirearmType::RocketLauncher}})
        .Field("HoldType", &P::HoldType)
        .Enum("MagazineType", &P::MagazineType,
              {{"Removable", MagazineType::Removable}, {"Integral", MagazineType::Integral}})
        .Enum("LoadType", &P::LoadType,
              {{"Bolt", LoadType::Bolt}, {"Drum", LoadType::Drum}, {"Lamp", LoadType::Lamp}})
        .Field("AutomaticFire", &P::AutomaticFire)
        .Field("AutomaticLoad", &P::AutomaticLoad)
        .Field("FireRateInMinute", &P::FireRateInMinute)
        .Field("MagazineCapacity", &P::MagazineCapacity)
        .Field("Recoil", &P::Recoil)
        .Field("Accuracy", &P::Accuracy)
        .Field("MuzzleVelocity", &P::MuzzleVelocity)
        .Field("SoundFire", &P::SoundFire)
        .Field("SoundClipIn", &P::SoundClipIn)
        .Field("SoundClipOut", &P::SoundClipOut)
        .Field("SoundLoad", &P::SoundLoad)
        .Field("SoundPump", &P::SoundPump)
        .Field("LoadAnimation", &P::LoadAnimation)
        .Field("ReloadAnimation", &P::ReloadAnimation)
        .Field("FireMuzzlePrefab", &P::FireMuzzlePrefab)
        // Either a list of {key, value} or one object of text pairs.
        .Field("Meta", &P::Meta)
        .Keyed();
}

}  // namespace zs
