#pragma once
// The level select's buttons and the shared confirmation panel: a button selects its level in the
// level table and opens the panel with the level's best stars.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIManager.h"

namespace game {

/// The shared panel that shows the chosen level and its stars; its own controls start the level
/// or close it.
class ConfirmationPanel : public zs::ComponentT<ConfirmationPanel> {
  public:
    zs::Ref<zs::GameObject> oneStar, twoStars, threeStars;
    /// The level number shown.
    int level = 1;
    /// Shows "Level N" (may be absent).
    zs::Ref<zs::Text> levelText;

    void UpdateStarDisplay();
    void SetLevel(int levelNumber);
    /// Closes the panel.
    void Close() { gameObject().SetActive(false); }
};

class LevelButton : public zs::ComponentT<LevelButton> {
  public:
    /// 0-based position: the key of the level table.
    int levelIndex = 0;
    /// The level number, levelIndex + 1.
    int level = 1;
    zs::Ref<zs::GameObject> oneStar, twoStars, threeStars;
    zs::Ref<ConfirmationPanel> confirmationPanel;
    /// Shown while the button's control is not interactable (a locked level); may be absent.
    zs::Ref<zs::GameObject> lockedLook;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnButtonClick();
    /// Shows as many stars as "Level" + level holds (thresholds above 0, 1 and 2).
    void UpdateStarDisplay();
    void SetCutToPlayTrue();
    void SetCutToPlayFalse();

  private:
    void RefreshLock();
    bool listening_ = false;
};

/// Numbers the level buttons by their place in the list and gives each the shared panel.
class LevelButtonAssigner : public zs::ComponentT<LevelButtonAssigner> {
  public:
    std::vector<zs::Ref<zs::GameObject>> levelButtons;
    zs::Ref<zs::GameObject> confirmationPanel;

    void Start() override;
};

/// A stored star rating shown on up to three objects: each is active when the rating is above 0,
/// 1 and 2 in turn.
void ShowStars(const zs::Ref<zs::GameObject>& one, const zs::Ref<zs::GameObject>& two,
               const zs::Ref<zs::GameObject>& three, int stored);

}  // namespace game
