#pragma once
// A button of the level select. (Minimal: choosing the level and the cutscene flag.)
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class LevelButton : public zs::ComponentT<LevelButton> {
  public:
    int levelIndex = 0;
    int level = 1;
    zs::Ref<zs::GameObject> oneStar, twoStars, threeStars;
    zs::Ref<zs::GameObject> confirmationPanel;

    void Start() override;
    void OnEnable() override { UpdateStarDisplay(); }
    void OnButtonClick();
    void UpdateStarDisplay();
    void SetCutToPlayTrue();
    void SetCutToPlayFalse();
};

}  // namespace game
