#pragma once
// Keeps a hero's add-on parts (for heroes that have them unlocked) mirrored with the hero's
// facing, and gives the rig its diamond mouths.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/rig/Character.h"

namespace game {

class MirrorFlip : public zs::ComponentT<MirrorFlip> {
  public:
    zs::Ref<zs::ShapeRenderer> headRenderer;
    std::vector<zs::Ref<zs::GameObject>> mirroredObjects;
    std::vector<zs::Ref<zs::GameObject>> customizationObjects;
    zs::Ref<zs::GameObject> grinDiamond, angryDiamond;
    zs::Ref<zs::Character> character;
    bool requireUnlock = true;
    std::string unlockKey = "HeroRico_HasDiamondExpressions";
    bool lastFlipState = false;

    void Start() override;
    void Update() override;

    static void ToggleObjects(const std::vector<zs::Ref<zs::GameObject>>& list, bool state);
};

}  // namespace game
