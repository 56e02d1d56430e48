/*
 * Connects level buttons to the shared confirmation panel and shows star ratings from the
 * preferences. LevelButtonAssigner numbers the buttons and hands them the panel; a click then
 * selects levelIndex in the level manager, opens the panel and passes it the level number. Button
 * and panel read the same stored rating through ShowStars, so they agree whenever both are
 * refreshed. The lock look is polled from the button's interactable flag.
 */
#include "game/frontend/LevelButton.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

void ShowStars(const zs::Ref<zs::GameObject>& one, const zs::Ref<zs::GameObject>& two,
               const zs::Ref<zs::GameObject>& three, int stored) {
    if (one) one->SetActive(stored > 0);
    if (two) two->SetActive(stored > 1);
    if (three) three->SetActive(stored > 2);
}

void ConfirmationPanel::UpdateStarDisplay() {
    if (!inScene()) return;
    ShowStars(oneStar, twoStars, threeStars, engine().prefs().GetInt(prefkeys::LevelStars(level), 0));
}

void ConfirmationPanel::SetLevel(int levelNumber) {
    level = levelNumber;
    if (levelText) levelText->text = "Level " + std::to_string(levelNumber);
    UpdateStarDisplay();
}

void LevelButton::Start() {
    // Guards against a second listener, which would run OnButtonClick twice per press. The
    // listener holds a Ref and checks it, so it does nothing once this component is gone.
    if (listening_) return;
    if (auto* button = GetComponent<zs::Button>()) {
        listening_ = true;
        zs::Ref<LevelButton> self(this);
        button->AddListener([self] {
            if (self) self->OnButtonClick();
        });
    }
    RefreshLock();
}

void LevelButton::OnEnable() {
    UpdateStarDisplay();
    RefreshLock();
}

// Nothing notifies this class when interactable changes, so it is checked each frame.
void LevelButton::Update() { RefreshLock(); }

void LevelButton::RefreshLock() {
    if (!lockedLook) return;
    const auto* button = GetComponent<zs::Button>();
    // An object without a Button counts as unlocked.
    const bool locked = button && !button->interactable;
    if (lockedLook->activeSelf() != locked) lockedLook->SetActive(locked);
}

void LevelButton::OnButtonClick() {
    if (LevelManagerScript::Instance) LevelManagerScript::Instance->SetLevel(levelIndex);
    if (ConfirmationPanel* panel = confirmationPanel.get()) {
        if (!panel->gameObject().activeInHierarchy()) panel->gameObject().SetActive(true);
        // Runs on every click, even with the panel already open, so choosing another level
        // refreshes its text and stars.
        panel->SetLevel(level);
    }
}

void LevelButton::UpdateStarDisplay() {
    if (!inScene()) return;
    ShowStars(oneStar, twoStars, threeStars, engine().prefs().GetInt(prefkeys::LevelStars(level), 0));
}

void LevelButton::SetCutToPlayTrue() { GameManager::cutsceneToPlay = true; }
void LevelButton::SetCutToPlayFalse() { GameManager::cutsceneToPlay = false; }

void LevelButtonAssigner::Start() {
    // If no panel is found, the buttons get null, and a click then just selects the level.
    ConfirmationPanel* panel =
        confirmationPanel ? confirmationPanel->GetComponent<ConfirmationPanel>() : nullptr;
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        // An empty entry still uses up its number: with entry 1 missing, entry 2 remains level 3.
        if (!levelButtons[i]) continue;
        if (auto* b = levelButtons[i]->GetComponent<LevelButton>()) {
            b->levelIndex = static_cast<int>(i);
            b->level = static_cast<int>(i) + 1;
            b->confirmationPanel = panel;
            // A button enabled before this ran showed the stars of the number it was authored with.
            if (b->isActiveAndEnabled()) b->UpdateStarDisplay();
        }
    }
}

}  // namespace game
