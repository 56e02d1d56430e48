#pragma once
// One hero slot of the hero selection screen: the hero's button, its cost labels, its unlock
// panel (coins or a rewarded trial), its go-on control and the diamond expressions upgrade.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIManager.h"

namespace game {

class SelectACharacter : public zs::ComponentT<SelectACharacter> {
  public:
    /// The price of the diamond expressions.
    static constexpr int kDiamondCost = 250;
    /// How long a pick or a diamond attempt ignores further taps.
    static constexpr double kDebounceSeconds = 0.75;

    int heroNumber = 0;
    int coinCost = 0;
    /// The cost label on the slot's button and the one inside its unlock panel.
    zs::Ref<zs::Text> buttonCostText, costText;
    zs::Ref<zs::GameObject> unlockPanel;
    /// The control that goes on with this hero.
    zs::Ref<zs::GameObject> confirmButton;
    /// Created as a child of the slot when the hero is unlocked.
    zs::Ref<zs::GameObject> unlockEffectPrefab;
    zs::Ref<zs::GameObject> diamondUnlockButton, diamondUnlockedIcon;
    /// Created on buying the diamond expressions.
    zs::Ref<zs::GameObject> diamondUnlockVFX;
    std::string diamondUnlockKey = "Hero7_HasDiamondExpressions";
    bool isProcessingDiamondUnlock = false;

    /// The hero last confirmed on the screen (-1: none yet).
    static int confirmedHeroNumber;
    /// A pick is being handled: further picks are ignored for kDebounceSeconds.
    static bool isProcessingSelection;
    /// The slot tapped last.
    static zs::Ref<SelectACharacter> currentlySelectedCharacter;
    /// Back to the program's start values (a new game scene).
    static void ResetStatics();

    void Start() override;
    void OnEnable() override;

    /// The key "Hero" + heroNumber holds 1.
    bool IsHeroUnlocked() const;
    void SelectHero();
    void SelectAvailableHero();
    void SelectHeroPickButton();
    void AttemptUnlock();
    void WatchAdToTry();
    void ShowConfirmPanel();
    void AttemptDiamondUnlockForCurrent();
    void AttemptDiamondUnlock();
    void ConfirmUnlock();
    void CheckDiamondCustomization();
    void UpdateUnlockPanelCost();
    void HideButtonCostText();
    void ShowCostText();
    void RelockAfterUse();
    /// Closes this slot's unlock panel, go-on and diamond controls and its highlight: another
    /// slot was tapped, so that one slot's controls show at a time.
    void CloseSlotControls();

  private:
    void Pick(int hero);
};

}  // namespace game
