#pragma once
// Rates a completed level with one to three stars and plays a celebration timeline.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class GameConditionChecker : public zs::ComponentT<GameConditionChecker> {
  public:
    std::vector<zs::Ref<zs::GameObject>> completionTimelines;
    zs::Ref<zs::GameObject> instantiatedTimeline;

    void OnLevelComplete();
    void PlayARandomTimeline();
    void SelectARanTimeLineInSec();
    void DestroyInstiantedTimeline();
    void CheckConditions();
    void SavePlayerRank(int level, int stars);
    /// Stars for `seconds` of play, `kills` and `stomps`.
    static int Rate(float seconds, int kills, int stomps);
};

}  // namespace game
