/*
 * Keeps one component on which other code can run its routines, and lets another component bring a
 * further scene into the running engine. The runner is reachable only once its Awake has stored it
 * in the static reference.
 */
#include "game/world/RoutineRunner.h"

#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<RoutineRunner> RoutineRunner::instance;

void RoutineRunner::Awake() {
    if (instance && instance.get() != this) {
        zs::Destroy(gameObject());
        return;
    }
    instance = this;
}

void RoutineRunner::RunRoutine(zs::Routine routine) {
    if (RoutineRunner* r = instance.get()) r->StartRoutine(std::move(routine));
}

void SceneToLoad::Awake() { StartRoutine(Load(), "LoadScene"); }

zs::Routine SceneToLoad::Load() {
    co_await zs::NextFrame();
    zs::Engine& eng = engine();
    const auto& scenes = eng.assets().scenes();
    // The index must lie below the size: with one scene 1 <= 1 holds and the routine ends, with
    // two scenes[1] exists.
    if (static_cast<int>(scenes.size()) <= kBuildIndex) {
        eng.log().Warning("SceneToLoad: no scene with build index 1 to load");
        co_return;
    }
    const std::string name = scenes[kBuildIndex];
    zs::ContentLoader::InstantiateScene(eng, name);
}

}  // namespace game
