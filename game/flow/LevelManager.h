#pragma once
// Creates level contents and cutscenes, each at most once per short guard period.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class LevelManager : public zs::ComponentT<LevelManager> {
  public:
    static zs::Ref<LevelManager> levelManager;
    /// Index into Levels (the level number; entry 0 is not used by the table).
    static int thisLevel;
    /// 0-based index into Cutscenes.
    static int thisCutscene;

    std::vector<zs::Ref<zs::GameObject>> Levels;
    std::vector<zs::Ref<zs::GameObject>> Cutscenes;
    zs::Ref<zs::GameObject> surv1, surv12, surv13;
    /// A level content was created less than 1.2 s ago.
    bool loadALevel = false;
    /// A cutscene was created less than 1 s ago.
    bool loadACut = false;

    void Start() override;

    void LoadSelectedLevel();
    void LoadSurvLevelOne() { LoadLevel(surv1.get()); }
    void LoadSurvLevelTwo() { LoadLevel(surv12.get()); }
    void LoadSurvLevelThree() { LoadLevel(surv13.get()); }
    void LoadSelectedCutscene();

  private:
    void LoadLevel(const zs::GameObject* levelTemplate);
    zs::Routine LevelLoading();
    zs::Routine CutLoading();
};

}  // namespace game
