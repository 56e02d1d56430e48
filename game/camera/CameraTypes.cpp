// Content names of the camera feedback components: shakes, the follow view and hit stops.
#include "game/GameTypes.h"
#include "game/camera/CameraFollowHero.h"
#include "game/camera/CameraShakeManager.h"
#include "game/camera/HitStop.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterCameraTypes(zs::Registry& r) {
    r.Add<CameraShakeManager>("CameraShakeManager")
        .Field("screenShake1", &CameraShakeManager::screenShake1)
        .Field("screenShake2", &CameraShakeManager::screenShake2)
        .Field("screenShake3", &CameraShakeManager::screenShake3)
        .Field("screenShake4", &CameraShakeManager::screenShake4)
        .Field("screenShake5", &CameraShakeManager::screenShake5)
        .Op("Shake1", &CameraShakeManager::Shake1)
        .Op("Shake2", &CameraShakeManager::Shake2)
        .Op("Shake3", &CameraShakeManager::Shake3)
        .Op("ShootShake", &CameraShakeManager::ShootShake)
        .Op("ZombieHeadJumpShake", &CameraShakeManager::ZombieHeadJumpShake);
    r.Add<CameraFollowHero>("CameraFollowHero");
    r.Add<HitStop>("HitStop").Op("Stop", &HitStop::Stop);
}

}  // namespace game
