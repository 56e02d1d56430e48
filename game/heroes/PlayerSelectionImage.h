#pragma once
// The big portrait of the hero selection screen: one picture per hero slot, or the default one.
// A picture is an object under the holder; showing one switches the others off.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PlayerSelectionImage : public zs::ComponentT<PlayerSelectionImage> {
  public:
    zs::Ref<zs::GameObject> playerImageHolder;
    /// Indexed like the screen's hero slots.
    std::vector<zs::Ref<zs::GameObject>> playerSprites;
    zs::Ref<zs::GameObject> defaultSprite;

    void Start() override { SetDefaultImage(); }
    void OnEnable() override { SetDefaultImage(); }
    /// Shows portrait `playerIndex`; an index outside the list changes nothing.
    void SelectPlayer(int playerIndex);
    void SetDefaultImage();
    /// The portrait on show (null before the first).
    const zs::GameObject* shown() const { return shown_.get(); }

  private:
    void ShowOnly(const zs::Ref<zs::GameObject>& picture);
    zs::Ref<zs::GameObject> shown_;
};

}  // namespace game
