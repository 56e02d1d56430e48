// Content names of the hero roster, the hero slots, the unlock rules and the selection screen's
// effects.
#include "game/GameTypes.h"
#include "game/heroes/ButtonParticleController.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/MenuEffects.h"
#include "game/heroes/PlayerMenuSave.h"
#include "game/heroes/PlayerSelectEffects.h"
#include "game/heroes/PlayerSelectionImage.h"
#include "game/heroes/SelectACharacter.h"
#include "game/heroes/UnlockManager.h"
#include "platform/core/Registry.h"

namespace game {

// Ties the names that content uses to members of the hero types: a Field name gives access to a
// data member, an Op name calls a method. The names are plain strings, so the compiler does not
// check them against the content. Renaming a C++ member is harmless as long as its string stays
// the same; changing a string breaks the content that refers to it.
void RegisterHeroTypes(zs::Registry& r) {
    // Limits applies to the Field just before it, so the order within this chain matters: hero
    // numbers run from 0 to 1000000 and prices from 0 to 1000000000. The upper price still fits a
    // 32-bit int, whose maximum is 2147483647, and the lower bound rules out negative prices.
    r.Add<SelectACharacter>("SelectACharacter")
        .Field("heroNumber", &SelectACharacter::heroNumber)
        .Limits(0, 1000000)
        .Field("coinCost", &SelectACharacter::coinCost)
        .Limits(0, 1000000000)
        .Field("buttonCostText", &SelectACharacter::buttonCostText)
        .Field("costText", &SelectACharacter::costText)
        .Field("unlockPanel", &SelectACharacter::unlockPanel)
        .Field("confirmButton", &SelectACharacter::confirmButton)
        .Field("unlockEffectPrefab", &SelectACharacter::unlockEffectPrefab)
        .Field("diamondUnlockButton", &SelectACharacter::diamondUnlockButton)
        .Field("diamondUnlockedIcon", &SelectACharacter::diamondUnlockedIcon)
        .Field("diamondUnlockVFX", &SelectACharacter::diamondUnlockVFX)
        .Field("diamondUnlockKey", &SelectACharacter::diamondUnlockKey)
        .Op("SelectHero", &SelectACharacter::SelectHero)
        .Op("SelectAvailableHero", &SelectACharacter::SelectAvailableHero)
        .Op("SelectHeroPickButton", &SelectACharacter::SelectHeroPickButton)
        .Op("AttemptUnlock", &SelectACharacter::AttemptUnlock)
        .Op("WatchAdToTry", &SelectACharacter::WatchAdToTry)
        .Op("ShowConfirmPanel", &SelectACharacter::ShowConfirmPanel)
        .Op("AttemptDiamondUnlockForCurrent", &SelectACharacter::AttemptDiamondUnlockForCurrent)
        .Op("ConfirmUnlock", &SelectACharacter::ConfirmUnlock)
        .Op("CheckDiamondCustomization", &SelectACharacter::CheckDiamondCustomization)
        .Op("UpdateUnlockPanelCost", &SelectACharacter::UpdateUnlockPanelCost)
        .Op("HideButtonCostText", &SelectACharacter::HideButtonCostText)
        .Op("ShowCostText", &SelectACharacter::ShowCostText)
        .Op("RelockAfterUse", &SelectACharacter::RelockAfterUse);
    // characterDictionary and currentCharacter are left out because they are run-time state: Awake
    // builds the first from characters, and SetCurrentCharacter sets the second. Content therefore
    // has to fill in just the list and the panel's objects.
    r.Add<CharacterManager>("CharacterManager")
        .Field("characters", &CharacterManager::characters)
        .Field("confirmPanel", &CharacterManager::confirmPanel)
        .Field("confirmExpl", &CharacterManager::confirmExpl)
        .Field("unlockExpPosit", &CharacterManager::unlockExpPosit)
        .Field("confirmCostText", &CharacterManager::confirmCostText)
        .Op("ShowConfirmPanel", &CharacterManager::ShowConfirmPanel)
        .Op("HideConfirmPanel", &CharacterManager::HideConfirmPanel)
        .Op("ConfirmPurchase", &CharacterManager::ConfirmPurchase);
    // This type gets operations but no fields, so content can call it but has no values to set on
    // it here.
    r.Add<UnlockManager>("UnlockManager")
        .Op("AttemptUnlock", &UnlockManager::AttemptUnlock)
        .Op("WatchAdToTryWrapper", &UnlockManager::WatchAdToTryWrapper)
        .Op("RelockAfterUse", &UnlockManager::RelockAfterUse);
    {
        // The builder is kept in a variable so that the loop below can go on adding to the same
        // type. The enclosing block ends its scope, which lets the MenuEffects block use the name
        // t again.
        auto t = r.Add<PlayerMenuSave>("PlayerMenuSave");
        t.Op("OnInAnimationStart", &PlayerMenuSave::OnInAnimationStart)
            .Op("OnOutAnimationStart", &PlayerMenuSave::OnOutAnimationStart)
            .Op("ShowLastSelectedHero", &PlayerMenuSave::ShowLastSelectedHero)
            .Op("SaveSelectedHero", &PlayerMenuSave::SaveSelectedHero)
            .Op("ConfirmSelection", &PlayerMenuSave::ConfirmSelection);
        // The third argument is the page number bound to the operation, so "ShowHero3" calls
        // ShowHero(3) and the content passes no number. The loop makes "ShowHero1" to "ShowHero5";
        // another page needs a higher bound here before content can name it.
        for (int page = 1; page <= 5; ++page)
            t.Op("ShowHero" + std::to_string(page), &PlayerMenuSave::ShowHero, page);
    }
    r.Add<PlayerSelectionImage>("PlayerSelectionImage")
        .Field("playerImageHolder", &PlayerSelectionImage::playerImageHolder)
        .Field("playerSprites", &PlayerSelectionImage::playerSprites)
        .Field("defaultSprite", &PlayerSelectionImage::defaultSprite)
        .Op("SelectPlayer", &PlayerSelectionImage::SelectPlayer)
        .Op("SetDefaultImage", &PlayerSelectionImage::SetDefaultImage);
    r.Add<PlayerSelectEffects>("PlayerSelectEffects")
        .Field("effectName", &PlayerSelectEffects::effectName)
        .Op("ShowEffect", &PlayerSelectEffects::ShowEffect)
        .Op("HideEffect", &PlayerSelectEffects::HideEffect);
    {
        auto t = r.Add<MenuEffects>("MenuEffects");
        // The Instance members are left out, as the create methods fill them and the destroy
        // methods clear them. Both effects of a page share one parent: heroes3_1 and heroes3_2 are
        // both attached to effects3Position.
        t.Field("survivalSmoke", &MenuEffects::survivalSmoke)
            .Field("heroes3_1", &MenuEffects::heroes3_1)
            .Field("heroes3_2", &MenuEffects::heroes3_2)
            .Field("effects3Position", &MenuEffects::effects3Position)
            .Field("heroes4_1", &MenuEffects::heroes4_1)
            .Field("heroes4_2", &MenuEffects::heroes4_2)
            .Field("effects4Position", &MenuEffects::effects4Position)
            .Field("heroes5_1", &MenuEffects::heroes5_1)
            .Field("heroes5_2", &MenuEffects::heroes5_2)
            .Field("effects5Position", &MenuEffects::effects5Position)
            .Op("InstantiateSurvivalSmoke", &MenuEffects::InstantiateSurvivalSmoke)
            .Op("DestroySurvivalSmoke", &MenuEffects::DestroySurvivalSmoke);
        // The range matches the pages that MenuEffects::Find knows. An operation for page 6 could
        // be registered, but Find would return false and the call would do nothing, so both places
        // have to grow together.
        for (int page = 3; page <= 5; ++page) {
            const std::string n = std::to_string(page);
            // Page 3 gives "InstantiateHero3Effs" here and "DestroyHero3Effs" below, each bound to
            // 3. Creation waits 0.2 s, while removal acts at once.
            t.Op("InstantiateHero" + n + "Effs", &MenuEffects::InstantiateHeroEffs, page);
            t.Op("DestroyHero" + n + "Effs", &MenuEffects::DestroyHeroEffs, page);
        }
        // Single effects: "Instantiateheroes3_1" ... "Destroyheroes5_2", each a fixed (page, which).
        static constexpr struct {
            // The names are string literals, which live as long as the program, so these pointers
            // stay valid after registration.
            const char* make;
            const char* drop;
            // A plain function pointer accepts only lambdas without captures. That is why each row
            // writes its page and effect number out as literals, and why the component comes in as
            // a parameter.
            void (*makeFn)(MenuEffects&);
            void (*dropFn)(MenuEffects&);
        } kSingles[] = {
            {"Instantiateheroes3_1", "Destroyheroes3_1", [](MenuEffects& m) { m.InstantiateOne(3, 1); },
             [](MenuEffects& m) { m.DestroyOne(3, 1); }},
            {"Instantiateheroes3_2", "Destroyheroes3_2", [](MenuEffects& m) { m.InstantiateOne(3, 2); },
             [](MenuEffects& m) { m.DestroyOne(3, 2); }},
            {"Instantiateheroes4_1", "Destroyheroes4_1", [](MenuEffects& m) { m.InstantiateOne(4, 1); },
             [](MenuEffects& m) { m.DestroyOne(4, 1); }},
            {"Instantiateheroes4_2", "Destroyheroes4_2", [](MenuEffects& m) { m.InstantiateOne(4, 2); },
             [](MenuEffects& m) { m.DestroyOne(4, 2); }},
            {"Instantiateheroes5_1", "Destroyheroes5_1", [](MenuEffects& m) { m.InstantiateOne(5, 1); },
             [](MenuEffects& m) { m.DestroyOne(5, 1); }},
            {"Instantiateheroes5_2", "Destroyheroes5_2", [](MenuEffects& m) { m.InstantiateOne(5, 2); },
             [](MenuEffects& m) { m.DestroyOne(5, 2); }},
        };
        // Each row adds two operations, so the six rows give twelve. The first makes
        // "Instantiateheroes3_1" call InstantiateOne(3, 1), which acts at once, without the 0.2 s
        // wait of the page operations.
        for (const auto& s : kSingles) t.Op(s.make, s.makeFn).Op(s.drop, s.dropFn);
    }
    // The key is a field so that each button can have its own flag; controllers left on the
    // default "ParticlePlayed" share one, and pressing any of their buttons ends the effect for
    // all. The click operation may run in addition to the listener added in Start, because a
    // second run just hides the effect and writes 1 again.
    r.Add<ButtonParticleController>("ButtonParticleController")
        .Field("particleEffect", &ButtonParticleController::particleEffect)
        .Field("yourButton", &ButtonParticleController::yourButton)
        .Field("particlePlayedKey", &ButtonParticleController::particlePlayedKey)
        .Op("OnOpenStart", &ButtonParticleController::OnOpenStart)
        .Op("OnThissButtonClick", &ButtonParticleController::OnThissButtonClick);
}

}  // namespace game
