#pragma once
// The game's physics layers, declared as its content declares them (content/game/layers.json), for
// tests that build scenes in code.
#include <string>

#include "platform/content/Loader.h"
#include "platform/core/Scene.h"

namespace zs::test {

inline void DeclareGameLayers(Scene& scene) {
    ContentLoader::LoadFile(scene, std::string(ZS_CONTENT_DIR) + "/game/layers.json");
}

}  // namespace zs::test
