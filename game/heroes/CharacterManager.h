#pragma once
// The hero roster: every hero slot by hero number, the slot tapped last, and the shared panel
// that asks whether to spend the coins on a hero.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIManager.h"

namespace game {

class SelectACharacter;

class CharacterManager : public zs::ComponentT<CharacterManager> {
  public:
    static zs::Ref<CharacterManager> Instance;

    /// Every hero slot; hero numbers are unique.
    std::vector<zs::Ref<SelectACharacter>> characters;
    std::map<int, zs::Ref<SelectACharacter>> characterDictionary;
    zs::Ref<SelectACharacter> currentCharacter;
    zs::Ref<zs::GameObject> confirmPanel;
    /// Created at `unlockExpPosit` when a coin unlock is confirmed.
    zs::Ref<zs::GameObject> confirmExpl;
    zs::Ref<zs::GameObject> unlockExpPosit;
    /// Shows the price on the confirmation panel when it opens (may be absent).
    zs::Ref<zs::Text> confirmCostText;

    void Awake() override;

    /// The slot of `heroNumber`, or null.
    SelectACharacter* GetCharacter(int heroNumber) const;
    /// Makes `slot` the current one; the controls of the slot current before it close.
    void SetCurrentCharacter(SelectACharacter* slot);
    void ShowConfirmPanel();
    void HideConfirmPanel();
    /// The confirmation panel's accept control: buys the current slot's hero.
    void ConfirmPurchase();

    /// Runs `routine` on the roster, which outlives the screens, so that it goes on when the slot
    /// that asked for it is switched off; without a live roster, on `fallback`.
    static void RunDetached(zs::Component& fallback, zs::Routine routine, std::string name);
};

}  // namespace game
