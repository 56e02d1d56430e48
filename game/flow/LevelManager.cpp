/*
 * Creates the level content or cutscene that the static indices select, at this object's position.
 * Each kind has its own flag that blocks further requests until a timed routine clears it, so a
 * repeated call cannot create the content twice.
 */
#include "game/flow/LevelManager.h"

#include <string>

#include "game/UiCategory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<LevelManager> LevelManager::levelManager;
int LevelManager::thisLevel = 0;
int LevelManager::thisCutscene = 0;

namespace {
const zs::GameObject* At(const std::vector<zs::Ref<zs::GameObject>>& list, int i) {
    // Out-of-range indices and empty entries both give null, so callers need a single test.
    return (i >= 0 && i < static_cast<int>(list.size())) ? list[i].get() : nullptr;
}
}  // namespace

void LevelManager::Start() { levelManager = this; }

void LevelManager::LoadSelectedLevel() {
    if (loadALevel) return;
    const zs::GameObject* t = At(Levels, thisLevel);
    if (!t) {
        // An index outside the list is a content fault; say so instead of crashing.
        engine().log().Error("LevelManager: no level content at index " + std::to_string(thisLevel));
        return;
    }
    LoadLevel(t);
}

void LevelManager::LoadLevel(const zs::GameObject* levelTemplate) {
    // Tested again here because the survival loaders call this method directly.
    if (loadALevel) return;
    engine().ui().Hide("BlackCover", kUiCategory);
    if (levelTemplate) engine().Instantiate(*levelTemplate, transform().position(), 0);
    // Set even when the template is null, so an empty survival slot also blocks loading for 1.2 s.
    loadALevel = true;
    StartRoutine(LevelLoading(), "LevelLoading");
}

zs::Routine LevelManager::LevelLoading() {
    co_await zs::Wait(1.2);
    loadALevel = false;
}

void LevelManager::LoadSelectedCutscene() {
    if (loadACut) return;
    if (const zs::GameObject* t = At(Cutscenes, thisCutscene))
        engine().Instantiate(*t, transform().position(), 0);
    else
        engine().log().Error("LevelManager: no cutscene at index " + std::to_string(thisCutscene));
    // The guard starts after a failed lookup too, which limits how often the error is logged.
    loadACut = true;
    StartRoutine(CutLoading(), "CutLoading");
}

zs::Routine LevelManager::CutLoading() {
    co_await zs::Wait(1.0);
    loadACut = false;
}

}  // namespace game
