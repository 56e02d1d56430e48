#pragma once
// Creates and removes the stage (the background set a level is played on).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class StageManager : public zs::ComponentT<StageManager> {
  public:
    static zs::Ref<StageManager> stageManager;

    /// 1-based number of the stage to create next.
    int thisStage = 1;
    /// Stage number s is entry s - 1.
    std::vector<zs::Ref<zs::GameObject>> stages;
    std::vector<zs::Ref<zs::GameObject>> roundOneStages, roundTwoStages, roundThreeStages;
    zs::Ref<zs::GameObject> currentStage;

    void Start() override;

    void SelectThisStage();
    void UnloadCurrentStage();
    void LoadSpecificStage(int stageInt) { thisStage = stageInt; }
    void SelectSurvivalStageOne() { SelectRandom(roundOneStages); }
    void SelectSurvivalStageTwo() { SelectRandom(roundTwoStages); }
    void SelectSurvivalStageThree() { SelectRandom(roundThreeStages); }
    void UnloadCurrentSurvivalStage() { UnloadCurrentStage(); }

  private:
    void Replace(const zs::GameObject* stageTemplate);
    void SelectRandom(const std::vector<zs::Ref<zs::GameObject>>& list);
};

}  // namespace game
