/*
 * Fills the view's follow slot just when it is empty, so a target that is already set stays in
 * place.
 */
#include "game/camera/CameraFollowHero.h"

#include "game/player/VQCharacterController.h"

namespace game {

void CameraFollowHero::LateUpdate() {
    zs::CameraView* view = GetComponent<zs::CameraView>();
    if (!view || view->follow || !VQCharacterController::instance) return;
    view->follow = &VQCharacterController::instance->gameObject();
}

}  // namespace game
