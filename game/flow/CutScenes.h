#pragma once
// Timeline signal receiver on cutscene content: loads the next stage and level or cutscene.
#include "platform/core/Component.h"

namespace game {

class CutScenes : public zs::ComponentT<CutScenes> {
  public:
    void LoadUpAndStartCutscnen() { LoadCutsStage(1); }
    /// LoadCutsStage2 .. LoadCutsStage10 (1 is LoadUpAndStartCutscnen).
    void LoadCutsStage(int number);
};

}  // namespace game
