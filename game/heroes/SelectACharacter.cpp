/*
 * Runs one hero slot, from the tap to the level selection. A tap makes the slot current and either
 * opens its unlock panel or confirms its hero, depending on the stored key and on a trial held by
 * UnlockManager. The go-on control then hands the confirmed hero to PlayerManager and opens the
 * level screen. The confirmed hero, the current slot and the pick lock are static, so all slots
 * share them, while purchases and trials run through UnlockManager, which works on the hero
 * details a slot gave it last.
 */
#include "game/heroes/SelectACharacter.h"

#include "game/UiCategory.h"
#include "game/audio/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/PlayerSelectEffects.h"
#include "game/heroes/UnlockManager.h"
#include "game/player/PlayerManager.h"
#include "game/pools/ObjectPools.h"
#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

// Kept apart from the picked hero: tapping a locked hero changes the pick but leaves this number
// alone.
int SelectACharacter::confirmedHeroNumber = -1;
bool SelectACharacter::isProcessingSelection = false;
zs::Ref<SelectACharacter> SelectACharacter::currentlySelectedCharacter;

void SelectACharacter::ResetStatics() {
    confirmedHeroNumber = -1;
    isProcessingSelection = false;
    currentlySelectedCharacter = {};
}

namespace {

// Lets a slot leave some of its controls unassigned: a null one is skipped.
void SetShown(const zs::Ref<zs::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void HideRosterPanel() {
    if (CharacterManager::Instance) CharacterManager::Instance->HideConfirmPanel();
}

// A trial lives in UnlockManager's memory and not under the hero's key, so IsHeroUnlocked alone
// does not see it. Without a manager no trial is held.
bool TrialHeld(int hero) {
    return UnlockManager::Instance && UnlockManager::Instance->IsHeroTemporarilyUnlocked(hero);
}

zs::Routine ClearSelectionFlag() {
    co_await zs::Wait(SelectACharacter::kDebounceSeconds);
    SelectACharacter::isProcessingSelection = false;
}

zs::Routine ClearDiamondFlag() {
    co_await zs::Wait(SelectACharacter::kDebounceSeconds);
    // The slot that is current when the wait ends, as the flag is read there next.
    if (auto& slot = SelectACharacter::currentlySelectedCharacter) slot->isProcessingDiamondUnlock = false;
}

}  // namespace

void SelectACharacter::Start() {
    zs::Prefs& prefs = engine().prefs();
    // The two free heroes are unlocked for good whenever their slots exist.
    if (heroNumber == 0 || heroNumber == 7) {
        prefs.SetInt(prefkeys::Hero(heroNumber), 1);
        prefs.Save();
    }
    // Filled in even for an unlocked hero, whose label is hidden by the next step.
    if (buttonCostText) buttonCostText->text = std::to_string(coinCost);
    if (IsHeroUnlocked()) HideButtonCostText();
}

void SelectACharacter::OnEnable() {
    if (!IsHeroUnlocked()) return;
    CheckDiamondCustomization();
    HideButtonCostText();
}

bool SelectACharacter::IsHeroUnlocked() const {
    // A slot outside a scene counts as locked, whatever is stored; a key never written reads as 0
    // and counts as locked too.
    return inScene() && engine().prefs().GetInt(prefkeys::Hero(heroNumber), 0) == 1;
}

// Hands the hero to the player manager, or sets the static number directly when there is no
// manager.
void SelectACharacter::Pick(int hero) {
    if (PlayerManager::playerManager)
        PlayerManager::playerManager->PickThisPlayer(hero);
    else
        PlayerManager::playerNumber = hero;
}

void SelectACharacter::SelectHero() {
    if (isProcessingSelection) return;
    Pick(heroNumber);
    // Must name this hero before its unlock panel opens, because AttemptUnlock, the trial and the
    // relock in UnlockManager act on the details stored here.
    if (UnlockManager::Instance) UnlockManager::Instance->SetCurrentHeroDetails(heroNumber, coinCost);
    if (CharacterManager::Instance) CharacterManager::Instance->SetCurrentCharacter(this);
    currentlySelectedCharacter = this;
    // Example: hero 3 with key 0 and no trial gets the unlock panel with its price; with key 1 or
    // a trial it goes on to the confirm step below.
    if (!IsHeroUnlocked() && !TrialHeld(heroNumber)) {
        SetShown(confirmButton, false);
        SetShown(diamondUnlockButton, false);
        HideRosterPanel();
        SetShown(unlockPanel, true);
        if (costText) costText->text = std::to_string(coinCost);
        return;  // the confirmed hero stays the one confirmed before
    }
    HideRosterPanel();
    SetShown(unlockPanel, false);
    SetShown(confirmButton, true);
    // Runs after the go-on control is shown, because the diamond button appears only while that
    // control is active. Swapping the two would hide the button on the first tap.
    CheckDiamondCustomization();
    confirmedHeroNumber = heroNumber;
}

// The short way for a hero known to be available: it tests no lock, leaves the hero details in
// UnlockManager alone and does not refresh the diamond controls.
void SelectACharacter::SelectAvailableHero() {
    if (isProcessingSelection) return;
    Pick(heroNumber);
    if (CharacterManager::Instance) CharacterManager::Instance->SetCurrentCharacter(this);
    HideRosterPanel();
    SetShown(unlockPanel, false);
    SetShown(confirmButton, true);
    confirmedHeroNumber = heroNumber;
    currentlySelectedCharacter = this;
}

void SelectACharacter::SelectHeroPickButton() {
    if (isProcessingSelection) return;
    // Set before the outcome is known and released by the routine at the end on both paths. A
    // refused pick that left it set would block the picks of all slots.
    isProcessingSelection = true;
    if (confirmedHeroNumber == -1 || (!IsHeroUnlocked() && !TrialHeld(confirmedHeroNumber))) {
        engine().log().Info("Confirmed hero is not unlocked.");
    } else {
        // Picks the hero again because a later tap may have changed it: confirm 7, tap locked 3,
        // and the player manager holds 3 while 7 is still confirmed.
        Pick(confirmedHeroNumber);
        engine().ui().Show("WhiteFlash", kUiCategory);
        if (ObjectPoolExp::instance)
            if (zs::Ref<zs::GameObject> boom = ObjectPoolExp::instance->GetExplosion())
                boom->transform().SetPosition(transform().position());
        engine().ui().Show("LevelSelect", kUiCategory);
    }
    CharacterManager::RunDetached(*this, ClearSelectionFlag(), "StaticResetProcessingFlag");
}

void SelectACharacter::AttemptUnlock() {
    if (!UnlockManager::Instance) return;
    // UnlockManager compares the balance with its own stored cost, so this slot's cost has to be
    // there first. Nothing is spent here; enough coins only open the confirmation panel.
    UnlockManager::Instance->SetCurrentHeroDetails(heroNumber, coinCost);
    UnlockManager::Instance->AttemptUnlock();
}

void SelectACharacter::WatchAdToTry() {
    if (UnlockManager::Instance) {
        UnlockManager::Instance->SetCurrentHeroDetails(heroNumber, coinCost);
        UnlockManager::Instance->WatchAdToTryWrapper();
    }
    // Set before the video has played: a video that never completes leaves it so.
    confirmedHeroNumber = heroNumber;
}

void SelectACharacter::ShowConfirmPanel() {
    if (CharacterManager::Instance) CharacterManager::Instance->ShowConfirmPanel();
}

void SelectACharacter::AttemptDiamondUnlockForCurrent() {
    if (currentlySelectedCharacter) currentlySelectedCharacter->AttemptDiamondUnlock();
}

// Buys the diamond expressions with coins. A balance of 300 drops to 50; with 249 nothing changes,
// yet further taps still wait out the debounce time.
void SelectACharacter::AttemptDiamondUnlock() {
    if (isProcessingDiamondUnlock) return;
    isProcessingDiamondUnlock = true;
    if (Coins::coinCount >= kDiamondCost) {
        Coins::coinCount -= kDiamondCost;
        zs::Prefs& prefs = engine().prefs();
        prefs.SetInt("CCount", Coins::coinCount);
        prefs.SetInt(diamondUnlockKey, 1);
        // One save after both values are set, so the lower balance and the purchase go to the
        // store together.
        prefs.Save();
        if (Coins::coinsScript) Coins::coinsScript->UpdateAllDisplays();
        SetShown(diamondUnlockButton, false);
        SetShown(diamondUnlockedIcon, true);
        if (diamondUnlockVFX) engine().Instantiate(*diamondUnlockVFX, &transform(), false);
    }
    CharacterManager::RunDetached(*this, ClearDiamondFlag(), "ResetDiamondUnlockFlag");
}

// Shows the result of an unlock on this slot and confirms its hero. It spends and stores nothing:
// UnlockManager::OnAdWatched, for one, records the trial before calling it.
void SelectACharacter::ConfirmUnlock() {
    HideButtonCostText();
    if (unlockEffectPrefab) engine().Instantiate(*unlockEffectPrefab, &transform(), false);
    SetShown(unlockPanel, false);
    SetShown(confirmButton, true);
    if (SoundManager* sound = SoundManager::soundManager.get()) sound->PlayUnlockPlayerSound();
    confirmedHeroNumber = heroNumber;
}

void SelectACharacter::CheckDiamondCustomization() {
    if (!inScene()) return;
    const bool owned = engine().prefs().GetInt(diamondUnlockKey, 0) == 1;
    SetShown(diamondUnlockedIcon, owned);
    // The upgrade is offered only to a player who does not own it and only while the go-on control
    // is active; a slot without that control never offers it.
    SetShown(diamondUnlockButton, !owned && confirmButton && confirmButton->activeSelf());
}

void SelectACharacter::UpdateUnlockPanelCost() {
    if (costText) costText->text = std::to_string(coinCost);
}

void SelectACharacter::HideButtonCostText() {
    if (buttonCostText) buttonCostText->gameObject().SetActive(false);
}

void SelectACharacter::ShowCostText() {
    if (!buttonCostText) return;
    buttonCostText->text = std::to_string(coinCost);
    buttonCostText->gameObject().SetActive(true);
}

void SelectACharacter::RelockAfterUse() {
    // Ends the trial of the hero UnlockManager holds as current, which need not be this slot's
    // hero.
    if (UnlockManager::Instance) UnlockManager::Instance->RelockAfterUse();
}

// Touches only what is on show: the confirmed hero and the current slot stay as they are.
void SelectACharacter::CloseSlotControls() {
    SetShown(unlockPanel, false);
    SetShown(confirmButton, false);
    SetShown(diamondUnlockButton, false);
    if (auto* highlight = GetComponent<PlayerSelectEffects>()) highlight->HideEffect();
}

}  // namespace game
