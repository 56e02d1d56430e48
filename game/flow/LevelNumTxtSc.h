#pragma once
// The level number label; its static number is also the level being played.
#include "platform/core/Component.h"
#include "platform/ui/UIManager.h"

namespace game {

class LevelNumTxtSc : public zs::ComponentT<LevelNumTxtSc> {
  public:
    static zs::Ref<LevelNumTxtSc> levelNumTxtSc;
    static int levelNumberShow;
    zs::Ref<zs::Text> levelDisplay;

    void Awake() override { levelNumTxtSc = this; }
    void Update() override { UpdateTextLevel(); }
    void UpdateTextLevel() {
        if (levelDisplay) levelDisplay->text = std::to_string(levelNumberShow);
    }
};

}  // namespace game
