#include "game/world/DelayForElements.h"

#include "platform/core/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<DelayForElements> DelayForElements::instance;

void DelayForElements::ContinueToAds() {
    Invoke(
        "ShowPlayerSelect", [this] { engine().ui().Show("PlayerSelect", "VQG"); }, 1.25);
}

}  // namespace game
