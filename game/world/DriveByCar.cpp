/*
 * Keeps one drive-by car as its own root object: Awake settles which one stays, and Start detaches
 * it.
 */
#include "game/world/DriveByCar.h"

#include "game/audio/GameMusic.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<DriveByCar> DriveByCar::instance;

void DriveByCar::Awake() {
    if (instance && instance.get() != this) {
        zs::Destroy(gameObject());
        return;
    }
    instance = this;
}

void DriveByCar::Start() {
    if (instance.get() == this && gameObject().parent()) transform().SetParent(nullptr, true);
}

void DriveByCar::DestroyDriveByCar() {
    // A second call in the same frame stops here, so UpSound runs once.
    if (gameObject().destroyPending()) return;
    if (GameMusic::instance) GameMusic::instance->UpSound();
    zs::Destroy(gameObject());
}

}  // namespace game
