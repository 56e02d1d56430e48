#include "game/camera/CameraShakeManager.h"

namespace game {

zs::Ref<CameraShakeManager> CameraShakeManager::cameraShakeManager;

// A later manager takes the slot over: each game scene brings its own.
void CameraShakeManager::Awake() { cameraShakeManager = this; }

}  // namespace game
