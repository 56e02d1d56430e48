/*
 * Keeps one portrait active at a time: each change goes through ShowOnly, which switches the
 * others off before the chosen one on and records it.
 */
#include "game/heroes/PlayerSelectionImage.h"

namespace game {

void PlayerSelectionImage::SelectPlayer(int playerIndex) {
    if (playerIndex < 0 || playerIndex >= static_cast<int>(playerSprites.size())) return;
    ShowOnly(playerSprites[playerIndex]);
}

void PlayerSelectionImage::SetDefaultImage() { ShowOnly(defaultSprite); }

void PlayerSelectionImage::ShowOnly(const zs::Ref<zs::GameObject>& picture) {
    // The chosen picture is skipped here, so picking it again does not switch it off and on.
    for (const auto& p : playerSprites)
        if (p && p != picture) p->SetActive(false);
    if (defaultSprite && defaultSprite != picture) defaultSprite->SetActive(false);
    if (picture) picture->SetActive(true);
    shown_ = picture;
}

}  // namespace game
