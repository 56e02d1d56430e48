#pragma once
// On a cutscene that opens several levels: picks the hand-over for the level it was started for.
// Row i says: for level levels[i], set stage stages[i] first (0: keep the stage) and end through
// EndGrabber<ends[i]>Scene. Levels without a row use defaultStage and defaultEnd.
#include <vector>

#include "platform/core/Component.h"

namespace game {

class CutsceneHandOver : public zs::ComponentT<CutsceneHandOver> {
  public:
    std::vector<int> levels;
    std::vector<int> stages;
    std::vector<int> ends;
    int defaultStage = 0;
    int defaultEnd = 8;

    /// Bound to the cutscene timeline's last signal.
    void HandOver();
    /// The row chosen for `level`: its stage (0 for none) and end number.
    void Choose(int level, int& stage, int& end) const;
};

}  // namespace game
