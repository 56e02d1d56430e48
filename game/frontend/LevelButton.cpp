#include "game/frontend/LevelButton.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/save/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

void LevelButton::Start() {
    if (auto* button = GetComponent<zs::Button>()) {
        zs::Ref<LevelButton> self(this);
        button->AddListener([self] {
            if (self) self->OnButtonClick();
        });
    }
}

void LevelButton::OnButtonClick() {
    if (LevelManagerScript::Instance) LevelManagerScript::Instance->SetLevel(levelIndex);
    if (confirmationPanel && !confirmationPanel->activeInHierarchy()) confirmationPanel->SetActive(true);
}

void LevelButton::UpdateStarDisplay() {
    if (!inScene()) return;
    const int stars = engine().prefs().GetInt(prefkeys::LevelStars(level), 0);
    if (oneStar) oneStar->SetActive(stars > 0);
    if (twoStars) twoStars->SetActive(stars > 1);
    if (threeStars) threeStars->SetActive(stars > 2);
}

void LevelButton::SetCutToPlayTrue() { GameManager::cutsceneToPlay = true; }
void LevelButton::SetCutToPlayFalse() { GameManager::cutsceneToPlay = false; }

}  // namespace game
