/*
 * Looks up hero slots by number and runs the shared purchase panel for the current slot.
 * SetCurrentCharacter has to come before ConfirmPurchase, which takes the hero and price from that
 * slot. UnlockManager decides whether the purchase succeeds, and the slot then carries out its own
 * unlock.
 */
#include "game/heroes/CharacterManager.h"

#include "game/heroes/SelectACharacter.h"
#include "game/heroes/UnlockManager.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<CharacterManager> CharacterManager::Instance;

void CharacterManager::Awake() {
    if (Instance) {
        zs::Destroy(gameObject());
        return;
    }
    Instance = this;
    characterDictionary.clear();
    // Empty references are skipped. If two slots had the same heroNumber, the later one would
    // replace the earlier in the map.
    for (const auto& slot : characters)
        if (SelectACharacter* s = slot.get()) characterDictionary[s->heroNumber] = slot;
}

SelectACharacter* CharacterManager::GetCharacter(int heroNumber) const {
    auto it = characterDictionary.find(heroNumber);
    return it == characterDictionary.end() ? nullptr : it->second.get();
}

void CharacterManager::SetCurrentCharacter(SelectACharacter* slot) {
    // Choosing the current slot again leaves its controls open.
    if (SelectACharacter* before = currentCharacter.get(); before && before != slot)
        before->CloseSlotControls();
    currentCharacter = slot;
}

void CharacterManager::ShowConfirmPanel() {
    // The price is read from UnlockManager, not from the current slot, so currentCoinCost must be
    // set before the panel opens.
    if (confirmCostText && UnlockManager::Instance)
        confirmCostText->text = std::to_string(UnlockManager::Instance->currentCoinCost);
    if (confirmPanel) confirmPanel->SetActive(true);
}

void CharacterManager::HideConfirmPanel() {
    if (confirmPanel) confirmPanel->SetActive(false);
}

void CharacterManager::ConfirmPurchase() {
    SelectACharacter* slot = currentCharacter.get();
    if (!slot || !UnlockManager::Instance) return;
    // A refused purchase ends here with the panel still open and the slot unchanged.
    if (!UnlockManager::Instance->ConfirmPurchase(slot->heroNumber, slot->coinCost)) return;
    slot->ConfirmUnlock();
    HideConfirmPanel();
    if (confirmExpl) {
        // Without a position marker the effect appears at a default Vec2.
        const zs::Vec2 at = unlockExpPosit ? unlockExpPosit->transform().position() : zs::Vec2{};
        engine().Instantiate(*confirmExpl, at, 0);
    }
}

void CharacterManager::RunDetached(zs::Component& fallback, zs::Routine routine, std::string name) {
    CharacterManager* roster = Instance.get();
    // A roster that exists but is inactive, itself or through a parent, is passed over too, since
    // the routine needs an active host to go on.
    zs::Component& host = roster && roster->gameObject().activeInHierarchy() ? *roster : fallback;
    host.StartRoutine(std::move(routine), std::move(name));
}

}  // namespace game
