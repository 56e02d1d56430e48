/*
 * Reveals the current level's intro line on introText, through a single registered instance; a
 * second one that wakes while the first is registered destroys its own object.
 */
#include "game/flow/TextManager.h"

#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"

namespace game {

zs::Ref<TextManager> TextManager::instance;

void TextManager::Awake() {
    if (instance) {
        zs::Destroy(gameObject());
        return;
    }
    instance = this;
}

void TextManager::ShowLevelText() {
    const int i = currentLevel - 1;
    if (i < 0 || i >= static_cast<int>(levelTextLines.size()) || !introText) return;
    // Clearing the text and killing its running tween first keeps an earlier reveal from writing
    // over the new line.
    introText->text.clear();
    engine().tweens().Kill(*introText);
    engine().tweens().TextReveal(*introText, levelTextLines[i], 2.75f).SetEase(zs::Ease::OutQuad);
}

}  // namespace game
