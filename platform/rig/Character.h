#pragma once
// The 2D character rig: a figure made of part objects, its animator (which game code drives by
// named flags), facial expressions chosen by name, the weapon it holds, and the small pieces of
// hand state (trigger finger, bow charge) that its drawing reads.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Record.h"

namespace zs {

class Firearm;

/// The kind of weapon the figure holds, in the rig's fixed numbering.
enum class WeaponType {
    Melee1H = 0,
    Melee2H,
    MeleePaired,
    Bow,
    Firearms1H,
    Firearms2H,
    FirearmsPaired,
    Supplies
};

/// A face: the part objects shown while it is the current expression. Parts of other expressions
/// are hidden. The mouth can be replaced at run time.
struct CharacterExpression {
    std::string name;
    Ref<GameObject> eyebrows;
    Ref<GameObject> eyes;
    Ref<GameObject> mouth;
};

class Character : public ComponentT<Character> {
  public:
    Ref<Animator> animator;
    zs::WeaponType WeaponType = zs::WeaponType::Firearms2H;
    Ref<Firearm> firearm;
    std::vector<CharacterExpression> expressions;
    /// Drawing order of the figure; effects attached to it (the muzzle flash) draw in it too.
    int sortingOrder = 0;

    /// Bow charge inputs, read by the bow's drawing.
    bool ChargeButtonDown = false;
    bool ChargeButtonUp = false;

    /// The trigger finger: pulled or released, and the game time of the last change.
    bool triggerPulled = false;
    double triggerTime = 0;
    void SetTriggerFinger(bool pulled, double time) {
        triggerPulled = pulled;
        triggerTime = time;
    }

    /// The current expression's name ("" before any is set).
    const std::string& expression() const { return expression_; }
    /// Shows the named expression; a name the figure does not have changes nothing.
    void SetExpression(std::string_view name);
    bool HasExpression(std::string_view name) const { return Find(name) != nullptr; }
    /// Replaces the mouth of the named expression (an absent mouth changes nothing; an unknown name
    /// is ignored) and shows it at once when that expression is the current one.
    void SetMouth(std::string_view expressionName, const Ref<GameObject>& mouth);
    const CharacterExpression* Find(std::string_view name) const;

    /// Starts on "Default" when the figure has it, else on its first expression.
    void Start() override;

  private:
    void Apply();
    std::string expression_;
};

template <>
struct RecordTraits<CharacterExpression> {
    static void Describe(RecordBuilder<CharacterExpression>& r);
};

}  // namespace zs
