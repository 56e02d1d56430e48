#include "game/heroes/CharacterManager.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<CharacterManager> CharacterManager::Instance;

void CharacterManager::Awake() {
    if (Instance) {
        zs::Destroy(gameObject());
        return;
    }
    Instance = this;
}

}  // namespace game
