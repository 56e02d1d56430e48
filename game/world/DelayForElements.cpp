/*
 * Opens the hero selection 1.25 seconds after ContinueToAds is called, through a delayed call on
 * this component.
 */
#include "game/world/DelayForElements.h"

#include "game/UiCategory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<DelayForElements> DelayForElements::instance;

void DelayForElements::ContinueToAds() {
    Invoke(
        "ShowPlayerSelect", [this] { engine().ui().Show("PlayerSelect", kUiCategory); }, 1.25);
}

}  // namespace game
