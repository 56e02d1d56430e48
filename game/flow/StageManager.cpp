/*
 * Swaps the stage in play, picked by thisStage or at random from a survival round's list, with
 * both routes ending in Replace, which removes the current stage before creating the next.
 */
#include "game/flow/StageManager.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<StageManager> StageManager::stageManager;

void StageManager::Start() { stageManager = this; }

void StageManager::Replace(const zs::GameObject* stageTemplate) {
    if (currentStage) zs::Destroy(*currentStage);
    currentStage.reset();
    // The old stage is already gone here, so a missing template leaves no stage. The log gives
    // thisStage even when the pick came from a survival list.
    if (!stageTemplate) {
        engine().log().Error("StageManager: no stage template for stage " + std::to_string(thisStage));
        return;
    }
    currentStage = &engine().Instantiate(*stageTemplate, transform().position(), 0);
}

void StageManager::SelectThisStage() {
    // With three stages, thisStage 3 reads entry 2, while 0 or 4 gives a null template.
    const int i = thisStage - 1;
    const zs::GameObject* t = (i >= 0 && i < static_cast<int>(stages.size())) ? stages[i].get() : nullptr;
    Replace(t);
}

void StageManager::SelectRandom(const std::vector<zs::Ref<zs::GameObject>>& list) {
    if (list.empty()) {
        Replace(nullptr);
        return;
    }
    Replace(list[engine().random().Range(0, static_cast<int>(list.size()))].get());
}

void StageManager::UnloadCurrentStage() {
    if (!currentStage) return;
    zs::Destroy(*currentStage);
    currentStage.reset();
}

}  // namespace game
