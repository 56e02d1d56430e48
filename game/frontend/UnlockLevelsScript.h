#pragma once
// Enables the level buttons up to the unlocked level and records completions.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UIManager.h"

namespace game {

class UnlockLevelsScript : public zs::ComponentT<UnlockLevelsScript> {
  public:
    static zs::Ref<UnlockLevelsScript> instance;
    /// The level buttons' click controls, in level order.
    std::vector<zs::Ref<zs::Button>> lvButtons;

    void Awake() override;
    void CheckLevelUnlocks();
    /// `levelIndex` is the number of the completed level.
    void CompleteLevel(int levelIndex);
};

}  // namespace game
