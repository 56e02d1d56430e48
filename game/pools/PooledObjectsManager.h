#pragma once
// The one scene object every pool keeps its copies under, "PooledObjectsManager", and each pool's
// own parent object inside it. Effect pools and zombie pools both make their parent here, so the
// scene holds a single manager object however many pools start.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

inline constexpr const char* kPooledObjectsManager = "PooledObjectsManager";

/// Finds "PooledObjectsManager" (creating it when the scene has none) and creates a new child of
/// it named `parentName`, which the calling pool keeps its copies under.
inline zs::GameObject& MakePoolParent(zs::Scene& scene, const char* parentName) {
    zs::GameObject* manager = scene.Find(kPooledObjectsManager);
    if (!manager) manager = &scene.CreateObject(kPooledObjectsManager);
    return manager->CreateChild(parentName);
}

}  // namespace game
