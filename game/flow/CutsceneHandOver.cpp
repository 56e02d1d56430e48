/*
 * Looks up the row for the shown level, loads its stage if it has one, then ends the scene.
 */
#include "game/flow/CutsceneHandOver.h"

#include "game/flow/GameManager.h"
#include "game/flow/Grabber1.h"
#include "game/flow/LevelNumTxtSc.h"
#include "game/flow/StageManager.h"
#include "platform/engine/Engine.h"

namespace game {

// The first matching row wins. With levels {3, 7}, stages {2} and ends {9, 4}, level 7 gives stage
// 0, not defaultStage, and end 4.
void CutsceneHandOver::Choose(int level, int& stage, int& end) const {
    stage = defaultStage;
    end = defaultEnd;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != level) continue;
        stage = i < stages.size() ? stages[i] : 0;
        end = i < ends.size() ? ends[i] : defaultEnd;
        return;
    }
}

void CutsceneHandOver::HandOver() {
    int stage = 0, end = defaultEnd;
    Choose(LevelNumTxtSc::levelNumberShow, stage, end);
    if (stage > 0 && StageManager::stageManager) StageManager::stageManager->LoadSpecificStage(stage);
    if (Grabber1* grabber = GetComponent<Grabber1>())
        grabber->EndGrabScene(end);
    else if (GameManager::gameManager)
        GameManager::gameManager->EndGrabberScene(end);
}

}  // namespace game
