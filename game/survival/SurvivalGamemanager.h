#pragma once
// The survival screen's controller. (Minimal: the ticket count and its reset.)
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UIManager.h"

namespace game {

class SurvivalGamemanager : public zs::ComponentT<SurvivalGamemanager> {
  public:
    static zs::Ref<SurvivalGamemanager> instance;
    int survivalCount = 0;
    std::vector<zs::Ref<zs::Text>> survivalCountDisplays;

    void Awake() override { instance = this; }
    void Start() override;
    void UpdateSurvivalCountDisplays();
    void ResetSurvivalCount();
};

}  // namespace game
